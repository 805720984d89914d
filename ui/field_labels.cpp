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
    //: Not an IPTC field: the preset's own name, under which the camera lists it.
    QT_TRANSLATE_NOOP("Field", "Profile name:"),
    //: Not an IPTC field: a note on the preset itself, never written into photos; not the
    //: IPTC Description (that is the Caption). Do not use the word your language's photo
    //: tools use for the IPTC Description or caption: a note or comment, not a description.
    QT_TRANSLATE_NOOP("Field", "Description:"),
    //: IPTC Caption/Abstract (IPTC Core: Description, IIM 2:120): the text about the photo.
    QT_TRANSLATE_NOOP("Field", "Caption:"),
    //: IPTC Event (IPTC Extension): an identifier of the event the photo shows.
    QT_TRANSLATE_NOOP("Field", "Event ID:"),
    //: IPTC Headline (IIM 2:105): a short synopsis of the photo.
    QT_TRANSLATE_NOOP("Field", "Headline:"),
    //: IPTC Object Name (IPTC Core: Title, IIM 2:05): a short name of the photo.
    QT_TRANSLATE_NOOP("Field", "Object name:"),
    //: IPTC City (IIM 2:90) where the photo was taken.
    QT_TRANSLATE_NOOP("Field", "City:"),
    //: IPTC Province/State (IIM 2:95) where the photo was taken.
    QT_TRANSLATE_NOOP("Field", "State:"),
    //: IPTC Country (Country/Primary Location Name, IIM 2:101) where the photo was taken.
    QT_TRANSLATE_NOOP("Field", "Country:"),
    //: IPTC Category (IIM 2:15): a three-letter subject code.
    QT_TRANSLATE_NOOP("Field", "Category:"),
    //: IPTC Supplemental Categories (Supplemental Category, IIM 2:20): further subject words.
    //: In full words: the label column widens to the longest label.
    QT_TRANSLATE_NOOP("Field", "Supp. Cat:"),
    //: IPTC By-line (IPTC Core: Creator, IIM 2:80): the photographer's name.
    QT_TRANSLATE_NOOP("Field", "Byline:"),
    //: IPTC By-line Title (IPTC Core: Creator's Jobtitle, IIM 2:85): the photographer's
    //: position, not an academic title.
    QT_TRANSLATE_NOOP("Field", "Byline title:"),
    //: IPTC Writer/Editor (IPTC Core: Description Writer, IIM 2:122): who wrote the caption.
    QT_TRANSLATE_NOOP("Field", "Writer/editor:"),
    //: IPTC Credit (IPTC Core: Credit Line, IIM 2:110): the provider to be credited.
    QT_TRANSLATE_NOOP("Field", "Credit:"),
    //: IPTC Source (IIM 2:115): the original owner of the photo's rights.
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
