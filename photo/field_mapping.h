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

struct FieldMapping {
    PresetField field;
    std::string_view xmpKey;
    XmpForm form;
    std::string_view iimKey;  // empty where IIM has no dataset for the field
    std::size_t iimMaxBytes;  // the dataset's limit, per item for repeatable datasets
};

inline constexpr std::array<FieldMapping, 14> kFieldMappings{{
    {PresetField::Caption, "Xmp.dc.description", XmpForm::LangAlt, "Iptc.Application2.Caption",
     2000},
    {PresetField::EventID, "Xmp.iptcExt.Event", XmpForm::LangAlt, "", 0},
    {PresetField::Headline, "Xmp.photoshop.Headline", XmpForm::Text, "Iptc.Application2.Headline",
     256},
    {PresetField::ObjectName, "Xmp.dc.title", XmpForm::LangAlt, "Iptc.Application2.ObjectName", 64},
    {PresetField::City, "Xmp.photoshop.City", XmpForm::Text, "Iptc.Application2.City", 32},
    {PresetField::State, "Xmp.photoshop.State", XmpForm::Text, "Iptc.Application2.ProvinceState",
     32},
    {PresetField::Country, "Xmp.photoshop.Country", XmpForm::Text, "Iptc.Application2.CountryName",
     64},
    {PresetField::Category, "Xmp.photoshop.Category", XmpForm::Text, "Iptc.Application2.Category",
     3},
    {PresetField::SuppCat, "Xmp.photoshop.SupplementalCategories", XmpForm::Bag,
     "Iptc.Application2.SuppCategory", 32},
    {PresetField::Byline, "Xmp.dc.creator", XmpForm::Seq, "Iptc.Application2.Byline", 32},
    {PresetField::BylineTitle, "Xmp.photoshop.AuthorsPosition", XmpForm::Text,
     "Iptc.Application2.BylineTitle", 32},
    {PresetField::WriterEditor, "Xmp.photoshop.CaptionWriter", XmpForm::Text,
     "Iptc.Application2.Writer", 32},
    {PresetField::Credit, "Xmp.photoshop.Credit", XmpForm::Text, "Iptc.Application2.Credit", 32},
    {PresetField::Source, "Xmp.photoshop.Source", XmpForm::Text, "Iptc.Application2.Source", 32},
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
