#include "camera_cue.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringList>
#include <string>

#include "byte_text.h"
#include "translated_text.h"

namespace {

using quorvane::CameraValueCheck;

constexpr int kFrameWidth = 2;

// Characters that would not show in the sentence (tab, no-break space, control bytes) are named
// by their code point.
QString Shown(const QString& characters) {
    QStringList shown;
    for (const char32_t c : characters.toUcs4()) {
        const QString text = QString::fromUcs4(&c, 1);
        const bool visible = QChar::isPrint(c) && !QChar::isSpace(c);
        shown << (visible
                      ? text
                      : QString("U+%1").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper());
    }
    return shown.join(u' ');
}

QString Capitalised(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// The category box takes focus in its edit part, so that is told as well. The pointer gets the
// same sentence as a tooltip; the box's edit part passes the tooltip request on to the box.
void SetDescription(QWidget* widget, const QString& description) {
    widget->setAccessibleDescription(description);
    widget->setToolTip(description);
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        box->lineEdit()->setAccessibleDescription(description);
    }
}

// Sentences follow each other as the language writes them: after a space in most, directly
// after "。" in Japanese and Chinese.
QString JoinSentences(const QStringList& sentences) {
    QString text = sentences.value(0);
    for (qsizetype i = 1; i < sentences.size(); ++i) {
        //: Two sentences of a tooltip, the second following the first.
        text = QCoreApplication::translate("CameraCue", "%1 %2").arg(text, sentences[i]);
    }
    return text;
}

void PaintFrame(QWidget* widget) {
    QPainter painter(widget);
    QPen pen{QColor(kCameraCueColour), kFrameWidth};
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal inset = kFrameWidth / 2.0;
    painter.drawRect(QRectF(widget->rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace

QString DescribeCameraCheck(const CameraValueCheck& check) {
    QStringList sentences;
    // Named first: the translation tools read a call only when its arguments are plain.
    const auto characters = static_cast<qsizetype>(check.characters);
    const auto uneditable = static_cast<qsizetype>(check.uneditable);
    if (check.TooLong()) {
        //: %n is the value's length in characters, %1 the camera's limit, a number of characters.
        sentences << CountedText("CameraCue", "%n characters; the camera keeps %1.",
                                 "%n character; the camera keeps %1.", characters)
                         .arg(check.limit);
    }
    if (check.uneditable > 0) {
        //: %1 is the characters themselves, each once, or U+00A0 for one that does not show.
        sentences << CountedText("CameraCue", "%n characters the camera cannot edit: %1",
                                 "%n character the camera cannot edit: %1", uneditable)
                         .arg(Shown(ToQString(check.uneditableSeen)));
    }
    if (!check.hazards.empty()) {
        sentences << WithFullStop(
            Capitalised(Translated(quorvane::DescribeCaptionHazard(check.hazards.front()))));
    }
    return JoinSentences(sentences);
}

CameraCue::CameraCue(QObject* owner, std::vector<CuedField> fields, FieldReader read)
    : QObject(owner), fields_(std::move(fields)), read_(std::move(read)) {
    for (const CuedField& cued : fields_) {
        QWidget* widget = cued.widget;
        const auto recheck = [this, cued] { Recheck(cued); };
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            connect(edit, &QLineEdit::textChanged, this, recheck);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            connect(memo, &QPlainTextEdit::textChanged, this, recheck);
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            connect(box, &QComboBox::editTextChanged, this, recheck);
        }
        widget->installEventFilter(this);
    }
}

void CameraCue::Recheck(const CuedField& cued) {
    quorvane::PresetRecord record;
    read_(cued.field, record);
    const std::string value = quorvane::CameraValueOf(record, cued.field);
    const QString description = DescribeCameraCheck(quorvane::CheckCameraValue(cued.field, value));
    QWidget* widget = cued.widget;
    if (widget->accessibleDescription() == description) {
        return;
    }
    SetDescription(widget, description);
    widget->update();
}

// A cued field paints itself as always, then gets the frame on top of its own.
bool CameraCue::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() != QEvent::Paint || widget->accessibleDescription().isEmpty()) {
        return false;
    }
    watched->event(event);
    PaintFrame(widget);
    return true;
}
