#pragma once
// Where each preset field lives in a photo's metadata: its XMP property and its IIM dataset.
// Import, export and apply all go through this one table.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "preset_record.h"

namespace quorvane::photo {

// The shape of an XMP property: one text, a language alternative (its x-default is the value),
// or an ordered or unordered list.
enum class XmpForm { Text, LangAlt, Seq, Bag };

// An XMP schema: its namespace, by which properties are found, and the prefix given to it where
// the packet does not declare it yet.
struct XmpSchema {
    std::string_view uri;
    std::string_view prefix;
};

inline constexpr XmpSchema kDublinCore{"http://purl.org/dc/elements/1.1/", "dc"};
inline constexpr XmpSchema kPhotoshop{"http://ns.adobe.com/photoshop/1.0/", "photoshop"};
inline constexpr XmpSchema kIptcExtension{"http://iptc.org/std/Iptc4xmpExt/2008-02-29/",
                                          "Iptc4xmpExt"};

struct FieldMapping {
    PresetField field;
    XmpForm form;
    std::size_t iimMaxBytes;  // the dataset's limit, per item for repeatable datasets
    XmpSchema schema;
    std::string_view xmpName;  // the property's name within its schema
    unsigned char iimDataset;  // its number in the application record (2), 0 where none
};

inline constexpr std::array<FieldMapping, 14> kFieldMappings{{
    {PresetField::Caption, XmpForm::LangAlt, 2000, kDublinCore, "description", 120},
    {PresetField::EventID, XmpForm::LangAlt, 0, kIptcExtension, "Event", 0},
    {PresetField::Headline, XmpForm::Text, 256, kPhotoshop, "Headline", 105},
    {PresetField::ObjectName, XmpForm::LangAlt, 64, kDublinCore, "title", 5},
    {PresetField::City, XmpForm::Text, 32, kPhotoshop, "City", 90},
    {PresetField::State, XmpForm::Text, 32, kPhotoshop, "State", 95},
    {PresetField::Country, XmpForm::Text, 64, kPhotoshop, "Country", 101},
    {PresetField::Category, XmpForm::Text, 3, kPhotoshop, "Category", 15},
    {PresetField::SuppCat, XmpForm::Bag, 32, kPhotoshop, "SupplementalCategories", 20},
    {PresetField::Byline, XmpForm::Seq, 32, kDublinCore, "creator", 80},
    {PresetField::BylineTitle, XmpForm::Text, 32, kPhotoshop, "AuthorsPosition", 85},
    {PresetField::WriterEditor, XmpForm::Text, 32, kPhotoshop, "CaptionWriter", 122},
    {PresetField::Credit, XmpForm::Text, 32, kPhotoshop, "Credit", 110},
    {PresetField::Source, XmpForm::Text, 32, kPhotoshop, "Source", 115},
}};

// Between the items of a list field in its one preset value.
inline constexpr std::string_view kListSeparator = "; ";

constexpr bool IsList(XmpForm form) {
    return form == XmpForm::Seq || form == XmpForm::Bag;
}

// The non-empty items of a list field's value, split at every "; ": "Ann; ; Bob; " has two.
// An empty value has no items.
std::vector<std::string> SplitListValue(std::string_view value);

// The items joined with "; ", each as given (empty ones too).
std::string JoinListValue(const std::vector<std::string>& items);

}  // namespace quorvane::photo
