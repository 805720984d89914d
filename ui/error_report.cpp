/*
 * Turns an exception into a report and shows it. DescribeError starts from the exception's what()
 * text; for a PresetError it replaces text and reason with their translations, and a
 * ListIndexError gets a fixed reason. ShowErrorReport puts the parts one per line in a plain-text
 * critical box that offers OK and Quit.
 */
#include "error_report.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "byte_text.h"
#include "preset_error.h"
#include "translated_text.h"

namespace {

constexpr const char* kReportTitle = "Quorvane";
constexpr const char* kContext = "ErrorReport";
constexpr const char* kListReason = QT_TRANSLATE_NOOP(
    "ErrorReport", "The caption has no closing line; the fields show what was read before it.");
constexpr const char* kFieldsKept =
    QT_TRANSLATE_NOOP("ErrorReport", "Your fields are as they were.");

// Each part goes on its own line and ends with a full stop; an empty reason adds no line.
QString ReportText(const ErrorReport& report) {
    QString text = WithFullStop(report.text);
    if (!report.reason.isEmpty()) {
        text += u'\n' + WithFullStop(report.reason);
    }
    if (report.fieldsUnchanged) {
        text += u'\n' + QCoreApplication::translate(kContext, kFieldsKept);
    }
    return text;
}

}  // namespace

ErrorReport DescribeError(const std::exception& error, bool fieldsUnchanged) {
    // The reason starts empty, so any other exception reports its what() text alone.
    ErrorReport report{ToQString(error.what()), {}, fieldsUnchanged};
    if (const auto* preset = dynamic_cast<const quorvane::PresetError*>(&error)) {
        report.text = Translated(preset->text());
        report.reason = Translated(preset->reasonText());
    }
    // Checked after the PresetError branch, so this reason wins for an error that is both kinds.
    if (dynamic_cast<const quorvane::ListIndexError*>(&error) != nullptr) {
        report.reason = QCoreApplication::translate(kContext, kListReason);
    }
    return report;
}

bool ShowErrorReport(QWidget* window, const ErrorReport& report) {
    QMessageBox box(QMessageBox::Critical, kReportTitle, ReportText(report), QMessageBox::Ok,
                    window);
    box.setObjectName("ErrorReport");
    box.setTextFormat(Qt::PlainText);
    QPushButton* quit =  //: Button: ends the program.
        box.addButton(QCoreApplication::translate("ErrorReport", "Quit"),
                      QMessageBox::DestructiveRole);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape and the window's close button both mean OK: nothing typed is lost by a reflex.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // Any way out other than Quit counts as going back to the window.
    return box.clickedButton() != quit;
}
