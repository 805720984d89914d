#pragma once
// The error report: an error that ends a command is shown in one modal box that says what
// failed, why, and whether the fields were kept; the user goes back to the window or quits.

#include <QString>
#include <exception>

class QWidget;

struct ErrorReport {
    QString text;          // the error's own text, exactly as raised
    QString reason;        // why, in plain words; empty when nothing is known
    bool fieldsUnchanged;  // the failed command left every field as it was
};

// The report for `error`: a file error's reason as the system gave it, a plain explanation for
// the list error, nothing more for any other error.
ErrorReport DescribeError(const std::exception& error, bool fieldsUnchanged);

// Shows `report` over `window`. True when the user goes back to the window (OK, Return,
// Escape or closing the box), false for Quit.
bool ShowErrorReport(QWidget* window, const ErrorReport& report);
