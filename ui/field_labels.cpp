// The fields' labels for translation: the core's table has no Qt, so the window marks its
// English labels here and looks them up under one context.

#include "field_labels.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <array>

namespace {

constexpr const char* kContext = "Field";

// In the order of the core's field table; FieldLabel checks each against it.
constexpr std::array<const char*, quorvane::kFieldCount> kLabels{
    //: The name under which the preset is listed on the camera.
    QT_TRANSLATE_NOOP("Field", "Profile name:"),
    //: A note on the preset itself, not written into photos.
    QT_TRANSLATE_NOOP("Field", "Description:"),
    //: IPTC Caption/Abstract (Description), the text that describes the photo.
    QT_TRANSLATE_NOOP("Field", "Caption:"),
    //: IPTC Event: an identifier of the event the photo shows.
    QT_TRANSLATE_NOOP("Field", "Event ID:"),
    //: IPTC Headline: a short synopsis of the photo.
    QT_TRANSLATE_NOOP("Field", "Headline:"),
    //: IPTC Object Name (Title): a short name of the photo.
    QT_TRANSLATE_NOOP("Field", "Object name:"),
    //: IPTC City where the photo was taken.
    QT_TRANSLATE_NOOP("Field", "City:"),
    //: IPTC Province/State where the photo was taken.
    QT_TRANSLATE_NOOP("Field", "State:"),
    //: IPTC Country where the photo was taken.
    QT_TRANSLATE_NOOP("Field", "Country:"),
    //: IPTC Category: a three-letter subject code.
    QT_TRANSLATE_NOOP("Field", "Category:"),
    //: IPTC Supplemental Categories, abbreviated: the label must stay short.
    QT_TRANSLATE_NOOP("Field", "Supp. Cat:"),
    //: IPTC By-line (Creator): the photographer's name.
    QT_TRANSLATE_NOOP("Field", "Byline:"),
    //: IPTC By-line Title (Creator's Job Title).
    QT_TRANSLATE_NOOP("Field", "Byline title:"),
    //: IPTC Writer/Editor (Description Writer): who wrote the caption.
    QT_TRANSLATE_NOOP("Field", "Writer/editor:"),
    //: IPTC Credit (Credit Line): the provider to be credited.
    QT_TRANSLATE_NOOP("Field", "Credit:"),
    //: IPTC Source: the original owner of the photo's rights.
    QT_TRANSLATE_NOOP("Field", "Source:"),
};

}  // namespace

QString FieldLabel(quorvane::PresetField field) {
    const auto index = static_cast<std::size_t>(field);
    Q_ASSERT(quorvane::kFieldTable[index].label == kLabels[index]);
    return QCoreApplication::translate(kContext, kLabels[index]);
}

QString FieldName(quorvane::PresetField field) {
    QString label = FieldLabel(field);
    // A French label ends in " :", a Japanese one in a full-width colon.
    while (!label.isEmpty() &&
           (label.back() == u':' || label.back() == u'\uff1a' || label.back().isSpace())) {
        label.chop(1);
    }
    return label;
}
