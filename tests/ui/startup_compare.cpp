// Start-up time of the editor against a bare window built from the same description.
//
//   startup_compare editor   starts as the quorvane executable does (application object,
//                            icon, TForm1 with its dialogs) and ends once the window is on
//                            screen
//   startup_compare bare     a plain QWidget with the same widgets from resources/main.ui,
//                            no handlers, dialogs or icon, ending at the same point
//
// startup_compare.sh times the two, started in turns.

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstring>

#include "application_icon.h"
#include "main.h"
#include "ui_main.h"

namespace {

int ShowEditor(int argc, char** argv) {
    QCoreApplication::setApplicationName("Quorvane");
    QApplication application(argc, argv);
    QApplication::setWindowIcon(ApplicationIcon());
    TForm1 window;
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}

int ShowBare(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    Ui::TForm1 widgets;
    widgets.setupUi(&window);
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "editor") == 0) {
        return ShowEditor(argc, argv);
    }
    if (argc == 2 && std::strcmp(argv[1], "bare") == 0) {
        return ShowBare(argc, argv);
    }
    std::fputs("usage: startup_compare editor|bare\n", stderr);
    return 2;
}
