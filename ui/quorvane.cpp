// Start-up of the editor: the application with its title and icon, the one window, the loop.

#include <QApplication>

#include "application_icon.h"
#include "main.h"

int main(int argc, char** argv) {
    QCoreApplication::setApplicationName("Quorvane");
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("quorvane");
    QApplication::setWindowIcon(ApplicationIcon());
    TForm1 window;
    window.show();
    return QApplication::exec();
}
