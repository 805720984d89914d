#include "error_report.h"

#include <QMessageBox>
#include <cstdlib>
#include <exception>

#include "byte_text.h"

namespace {

constexpr const char* kReportTitle = "Quorvane";
constexpr const char* kChoices =
    "Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

QString WithFullStop(QString text) {
    if (!text.endsWith(u'.')) {
        text += u'.';
    }
    return text;
}

}  // namespace

bool ShowErrorReport(const QString& message) {
    QMessageBox box(QMessageBox::Critical, kReportTitle, WithFullStop(message) + "\n\n" + kChoices,
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName("ErrorReport");
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

QuorvaneApplication::QuorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QuorvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        if (!ShowErrorReport(ToQString(error.what()))) {
            // "Kill the program": no further handler may run, not even the event loop's exit.
            std::_Exit(EXIT_FAILURE);
        }
        // The report has dealt with the event; the window stays as the handler left it.
        return true;
    }
}
