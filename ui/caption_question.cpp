#include "caption_question.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "byte_text.h"
#include "camera_check.h"
#include "field_labels.h"
#include "nms_reader.h"
#include "translated_text.h"

namespace {

using quorvane::CaptionHazard;
using quorvane::CaptionHazardKind;
using quorvane::PresetField;

constexpr const char* kContext = "CaptionQuestion";
constexpr const char* kTitle = QT_TRANSLATE_NOOP("CaptionQuestion", "Caption will not read back");
constexpr const char* kIntro = QT_TRANSLATE_NOOP(
    "CaptionQuestion", "The caption will not read back from the file as it is now:");
// Longer caption lines are shown cut short, so that the box stays readable.
constexpr qsizetype kShownLine = 40;

// A caption line as the box names it: cut short when long, so that the box stays readable.
QString ShownLine(const std::string& line) {
    QString text = ToQString(line);
    if (text.size() > kShownLine) {
        text = text.left(kShownLine) + QChar(0x2026);
    }
    return text;
}

// What a continuation line that begins with a key does to the next Open, as one sentence with
// the line's number (%1) and text (%2), and the other field's name (%3) where there is one.
QString KeyConsequence(const quorvane::FieldInfo& info) {
    switch (info.field) {
        case PresetField::ObjectName:
            return QCoreApplication::translate(
                "CaptionQuestion",
                "Line %1 (\"%2\") begins with the key of Object name, so the next Open would end "
                "the caption before that line.");
        case PresetField::Caption:
            return QCoreApplication::translate(
                "CaptionQuestion",
                "Line %1 (\"%2\") begins with the key of Caption, so the next Open would start the "
                "caption again from that line.");
        case PresetField::ProfileComment:
            //: The Description is the preset's own note (the field "Description:"), not the
            //: IPTC Description, which is the Caption.
            return QCoreApplication::translate(
                "CaptionQuestion",
                "Line %1 (\"%2\") begins with \"#\", so the next Open would also read that line "
                "as the Description.");
        default:
            //: %1 is the caption line's number, %2 its text, %3 a field's name as its label
            //: shows it without the colon.
            return QCoreApplication::translate(
                       "CaptionQuestion",
                       "Line %1 (\"%2\") begins with the key of %3, so the next Open would also "
                       "read that line as %3.")
                .arg(QStringLiteral("%1"), QStringLiteral("%2"), FieldName(info.field));
    }
}

QString DescribeHazard(const CaptionHazard& hazard, const std::vector<std::string>& lines) {
    const std::string& line = lines[hazard.line];
    QString sentence;
    switch (hazard.kind) {
        case CaptionHazardKind::EmptyFirstLine:
            return QCoreApplication::translate("CaptionQuestion",
                                               "Line 1 is empty, so the next Open would show an "
                                               "empty caption.");
        case CaptionHazardKind::EndsWithQuote:
            if (hazard.line == 0) {
                //: %1 is the caption line's number, %2 its text.
                sentence = QCoreApplication::translate(
                    "CaptionQuestion",
                    "Line %1 (\"%2\") ends with a quotation mark, so the next Open would show "
                    "only that line, without the mark.");
            } else {
                //: %1 is the caption line's number, %2 its text.
                sentence = QCoreApplication::translate(
                    "CaptionQuestion",
                    "Line %1 (\"%2\") ends with a quotation mark, so the next Open would show that "
                    "line without it.");
            }
            break;
        case CaptionHazardKind::StartsWithKey:
            // The core reports this hazard only for a line that begins with a key.
            sentence = KeyConsequence(*quorvane::KeyAtStartOf(line));
            break;
    }
    // One pass, so that a "%" in the caption's text is never taken for a placeholder.
    return sentence.arg(QString::number(hazard.line + 1), ShownLine(line));
}

// The first few hazards one by one and then how many more, so that the box and its buttons
// stay on the screen whatever the caption holds.
QString QuestionText(const std::vector<CaptionHazard>& hazards,
                     const std::vector<std::string>& lines) {
    QStringList text{QCoreApplication::translate(kContext, kIntro), QString()};
    const std::size_t listed = std::min(hazards.size(), quorvane::kListedLines);
    for (std::size_t i = 0; i < listed; ++i) {
        text << DescribeHazard(hazards[i], lines);
    }
    if (const auto more = static_cast<qsizetype>(hazards.size() - listed); more > 0) {
        text << CountedText("CaptionQuestion",
                            "%n more places in the caption would not read back either.",
                            "%n more place in the caption would not read back either.", more);
    }
    return text.join(u'\n');
}

}  // namespace

bool CaptionMayBeSaved(QWidget* window, const quorvane::PresetRecord& record) {
    const std::vector<CaptionHazard> hazards = quorvane::FindCaptionHazards(record);
    if (hazards.empty()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate(kContext, kTitle),
                    QuestionText(hazards, record.CaptionLines()), QMessageBox::Cancel, window);
    box.setObjectName("CaptionQuestion");
    box.setTextFormat(Qt::PlainText);
    QPushButton* saveAnyway = box.addButton(
        QCoreApplication::translate("CaptionQuestion", "Save anyway"), QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == saveAnyway;
}
