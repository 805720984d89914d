// Start-up of the editor: the application with its title and icon, the one window, the loop.

#include <QIcon>
#include <array>

#include "error_report.h"
#include "main.h"

namespace {

constexpr std::array<int, 9> kIconSizes{16, 24, 32, 48, 64, 72, 96, 128, 256};

QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        icon.addFile(QString(":/icons/quorvane-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("Quorvane");
    QuorvaneApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("quorvane");
    QApplication::setWindowIcon(ApplicationIcon());
    TForm1 window;
    window.show();
    return QApplication::exec();
}
