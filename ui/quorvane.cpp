// Start-up of the editor: the application with its title and icon, the one window, the file it
// was given, the loop.

#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QApplication>
#include <QTimer>

#include "application_icon.h"
#include "command_line.h"
#include "main.h"
#include "safe_file.h"
#include "start_file.h"
#include "translation.h"

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerInfoOption(argc, argv)) {
        return *answered;
    }
    quorvane::ReportOversizeWritesAsErrors();
    QCoreApplication::setApplicationName("Quorvane");
    QApplication application(argc, argv);
    InstallTranslations(application, QLocale::system(), TranslationsFolder());
    const StartArguments arguments = ParseStartArguments(QCoreApplication::arguments());
    if (!arguments.refusal.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(arguments.refusal));
        return kExitUsage;
    }
    QGuiApplication::setDesktopFileName("invalid.quorvane.Quorvane");
    QApplication::setWindowIcon(ApplicationIcon());
    TForm1 window;
    window.show();
    // After the show, which names a new preset: the file's own name must win. From the loop, so
    // that closing the window while a photo is read ends the program as any close does.
    if (arguments.file) {
        QTimer::singleShot(0, &window, [&window, file = *arguments.file] {
            if (!OpenStartFile(window, file)) {
                QCoreApplication::exit(EXIT_FAILURE);
            }
        });
    }
    return QApplication::exec();
}
