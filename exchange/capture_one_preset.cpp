/*
 * Reads and writes Capture One metadata presets. Reading parses the XML, requires an SL or
 * MDPreset root, and walks the element tree, taking each E element's K and V attributes as one
 * entry. Name becomes the title, keys in the table fill preset fields, and every other key except
 * UUID is noted as unmapped. Writing emits an SL root with the profile as Name, a fresh random
 * UUID, and one entry for each non-empty field.
 */
#include "capture_one_preset.h"

#include <array>
#include <random>

#include "xml_document.h"

namespace quorvane::exchange {
namespace {

// The entries' keys for our fields. The Contact_ entries are the creator's own address, never
// the photo's location.
constexpr std::array<ForeignKey, 15> kCaptureOneKeys{{
    {"IPTC_Caption", PresetField::Caption},
    {"IPTC_Event", PresetField::EventID},
    {"IPTC_Headline", PresetField::Headline},
    {"IPTC_ObjectName", PresetField::ObjectName},
    {"IPTC_Title", PresetField::ObjectName},
    {"IPTC_City", PresetField::City},
    {"IPTC_ProvinceState", PresetField::State},
    {"IPTC_Country", PresetField::Country},
    {"IPTC_Category", PresetField::Category},
    {"IPTC_SupplementalCategories", PresetField::SuppCat},
    {"IPTC_Byline", PresetField::Byline},
    {"IPTC_BylineTitle", PresetField::BylineTitle},
    {"IPTC_CaptionWriter", PresetField::WriterEditor},
    {"IPTC_Credit", PresetField::Credit},
    {"IPTC_Source", PresetField::Source},
}};

// Entries that describe the preset itself rather than a photo.
bool IsPresetEntry(std::string_view key) {
    return key == "Name" || key == "UUID";
}

void CollectEntries(const xmlNode* node, ForeignPreset& preset, std::size_t depth) {
    // libxml2 stops a document nested deeper than 256; this walk follows no further.
    if (depth > 256) {
        return;
    }
    for (const xmlNode* child : Elements(node)) {
        // An element not named E is no entry, so the walk descends into it; the children of an E
        // element are never searched.
        if (!IsNamed(child, "E")) {
            CollectEntries(child, preset, depth + 1);
            continue;
        }
        const std::string key = Attribute(child, "K");
        const std::string value = Attribute(child, "V");
        // Name is tested before the table, so the preset's own name never lands in a field.
        if (key == "Name") {
            preset.title = value;
        } else if (const ForeignKey* mapped = FindKey(kCaptureOneKeys, key)) {
            SetMapped(preset, mapped->field, value);
        } else if (!IsPresetEntry(key)) {
            NoteUnmapped(preset, key, value);
        }
    }
}

std::string NewUuid() {
    std::random_device device;
    // Each of the 32 hex digits is drawn straight from random_device, uniform over 0 to 15.
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    // Groups of 8, 4, 4, 4 and 12 digits are joined by hyphens, giving a 36-character id of the
    // form XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX.
    for (const int group : {8, 4, 4, 4, 12}) {
        id += id.empty() ? "" : "-";
        for (int i = 0; i < group; ++i) {
            id += "0123456789ABCDEF"[digit(device)];
        }
    }
    return id;
}

void AddEntry(std::string& text, std::string_view key, std::string_view value) {
    // Only the value is XML-escaped, because keys come from the fixed table or the literals Name
    // and UUID.
    text += "\t<E K=\"" + std::string(key) + "\" V=\"" + EscapeXml(value) + "\" />\n";
}

}  // namespace

std::vector<ForeignPreset> ReadCaptureOnePreset(std::string_view bytes) {
    try {
        const XmlDocument document(bytes);
        // Either root name is accepted; any other well-formed XML is refused as not a Capture One
        // preset.
        if (!IsNamed(document.Root(), "SL") && !IsNamed(document.Root(), "MDPreset")) {
            throw UnreadablePreset(Translatable("ExchangeReason", "it is no Capture One preset"));
        }
        ForeignPreset preset;
        CollectEntries(document.Root(), preset, 0);
        return {std::move(preset)};
    } catch (const XmlUnreadable& error) {
        throw UnreadablePreset(error.reason());
    }
}

std::string FormatCaptureOnePreset(const PresetRecord& record) {
    std::string text = "<?xml version=\"1.0\"?>\n<SL Engine=\"1300\">\n";
    AddEntry(text, "Name", record.Get(PresetField::Profile));
    AddEntry(text, "UUID", NewUuid());
    for (const ForeignKey& key : kCaptureOneKeys) {
        // IPTC_Title and IPTC_ObjectName both map to ObjectName; skipping IPTC_Title writes that
        // value once, under IPTC_ObjectName.
        if (key.key == "IPTC_Title") {
            continue;
        }
        // The caption comes from CaptionWithLineFeeds instead of Get; any empty value, the caption
        // included, writes no entry.
        const std::string value = key.field == PresetField::Caption ? CaptionWithLineFeeds(record)
                                                                    : record.Get(key.field);
        if (!value.empty()) {
            AddEntry(text, key.key, value);
        }
    }
    return text + "</SL>\n";
}

}  // namespace quorvane::exchange
