#pragma once
// The standard error report: any std::exception that leaves an event handler ends up in one
// modal box, after which the user carries on or ends the program.

#include <QApplication>
#include <QString>

// "Quorvane" box with the error text (plus a full stop when it has none), an empty line and the
// two choices. True when the user pressed OK (carry on), false for Cancel.
bool ShowErrorReport(const QString& message);

class QuorvaneApplication : public QApplication {
  public:
    QuorvaneApplication(int& argc, char** argv);

    // Delivers the event; an exception thrown by the handler is shown by ShowErrorReport, and
    // Cancel there ends the process on the spot with exit status 1.
    bool notify(QObject* receiver, QEvent* event) override;
};
