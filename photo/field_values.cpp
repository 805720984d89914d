/*
 * Builds a preset from a photo's EXIF, XMP and IIM texts, and turns a preset back into IIM
 * datasets; both directions walk kFieldMappings in order. ReadFieldValues tries EXIF first, then
 * XMP with IIM as fallback, and lets NewerOf prefer IIM over XMP when the digest is Stale. IIM
 * text is decoded in the character set read once from the envelope record. IimReplacementsFor goes
 * the other way through PhotoItems and cuts each item to its dataset's limit. When new non-ASCII
 * text meets a block that is not UTF-8, it also re-encodes the block's other text and switches the
 * block to UTF-8.
 */
#include "field_values.h"

#include <algorithm>
#include <array>

#include "camera_check.h"
#include "display_text.h"
#include "iim_text.h"

namespace quorvane::photo {
namespace {

// These are the record and dataset numbers this file reads directly: the envelope record's dataset
// 90 holds the character set, and the application record holds the field datasets.
constexpr unsigned char kEnvelopeRecord = 1;
constexpr unsigned char kApplicationRecord = 2;
constexpr unsigned char kCharacterSetDataset = 90;

// Application datasets that hold numbers or binary data, never text to re-encode.
constexpr std::array<unsigned char, 6> kBinaryDatasets{0, 125, 150, 200, 201, 202};

// Gives the raw value of the first envelope 1:90 dataset, or "" when the block has none. The
// result is passed unchanged to IimTextToUtf8 and compared against kIimUtf8CharacterSet.
std::string CharacterSetOf(const IimBlock& iim) {
    for (const IimDataset& dataset : iim.datasets) {
        if (dataset.record == kEnvelopeRecord && dataset.number == kCharacterSetDataset) {
            return std::string(dataset.value);
        }
    }
    return {};
}

// An empty text is ASCII too, since all_of holds on an empty range; any byte 0x80 or above makes
// it false.
bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A list field takes every non-empty dataset of its number; any other field its first.
std::string IimValueOf(const IimBlock* iim, const FieldMapping& mapping,
                       const std::string& characterSet) {
    // A missing block, or a field without an IIM dataset such as EventID, gives an empty value.
    if (iim == nullptr || mapping.iimDataset == 0) {
        return {};
    }
    std::vector<std::string> items;
    for (const IimDataset& dataset : iim->datasets) {
        if (dataset.record != kApplicationRecord || dataset.number != mapping.iimDataset) {
            continue;
        }
        std::string text = IimTextToUtf8(dataset.value, characterSet);
        // A non-list field stops at its first matching dataset, even when that dataset decodes to
        // empty text; later repeats are ignored.
        if (!IsList(mapping.form)) {
            return text;
        }
        // Empty list items are dropped, so datasets "Ann", "", "Bob" give "Ann; Bob".
        if (!text.empty()) {
            items.push_back(std::move(text));
        }
    }
    return JoinListValue(items);
}

// Only City, State and Country have a location-shown counterpart; every other field gets an empty
// view, which XmpValueOf takes as no location to check.
std::string_view LocationFieldOf(PresetField field) {
    switch (field) {
        case PresetField::City:
            return kLocationCity;
        case PresetField::State:
            return kLocationState;
        case PresetField::Country:
            return kLocationCountry;
        default:
            return {};
    }
}

std::string XmpValueOf(const XmpPacket* xmp, const FieldMapping& mapping,
                       const std::string& iimValue) {
    if (xmp == nullptr) {
        return {};
    }
    // A non-empty location-shown field wins over the photoshop property, so a photo with a shown
    // city set ignores photoshop:City.
    const std::string_view location = LocationFieldOf(mapping.field);
    if (!location.empty()) {
        std::string shown = xmp->LocationShownField(location);
        if (!shown.empty()) {
            return shown;
        }
    }
    const XmpValue value = xmp->Get(mapping.schema, mapping.xmpName);
    if (!value.present) {
        return {};
    }
    // A language alternative lacking x-default prefers the IIM value and falls back to its first
    // language only when IIM is empty. This is why ReadFieldValues reads IIM before calling
    // XmpValueOf.
    if (mapping.form == XmpForm::LangAlt && !value.hasDefault) {
        return !iimValue.empty() ? iimValue : value.firstLanguage;
    }
    return IsList(mapping.form) ? JoinListValue(value.items) : value.text;
}

// Blank as MWG readers see it: nothing but spaces.
bool IsBlankExifText(const std::string& text) {
    // An empty text is blank too, since find_first_not_of finds nothing in it; a tab or a zero
    // byte makes a text not blank.
    return text.find_first_not_of(' ') == std::string::npos;
}

// Only Caption reads ImageDescription and only Byline reads Artist. Every other field gets an
// empty string, which counts as blank and yields "". Stored EXIF bytes are decoded with an empty
// character set name.
std::string ExifValueOf(const PhotoTexts& texts, PresetField field) {
    const std::string& stored = field == PresetField::Caption  ? texts.imageDescription
                                : field == PresetField::Byline ? texts.artist
                                                               : std::string();
    return IsBlankExifText(stored) ? std::string() : IimTextToUtf8(stored, "");
}

// Every dataset outside the application record counts as binary as well, so re-encoding never
// touches envelope datasets such as the character set itself.
bool IsBinaryDataset(const IimDataset& dataset) {
    return dataset.record != kApplicationRecord ||
           std::find(kBinaryDatasets.begin(), kBinaryDatasets.end(), dataset.number) !=
               kBinaryDatasets.end();
}

// True when `cut` is `whole` cut at the dataset's limit (to within a UTF-8 character).
bool IsCutOf(const std::string& cut, const std::string& whole, std::size_t limit) {
    // A cut on a whole UTF-8 character can stop up to three bytes short of the limit, so
    // cut.size() must exceed the limit minus 4. With limit 32 and a 40-byte whole, a 30-byte
    // prefix counts as its cut, but a 28-byte one does not.
    constexpr std::size_t kLongestCharacter = 4;
    return !cut.empty() && whole.size() > limit && cut.size() <= limit &&
           cut.size() + kLongestCharacter > limit && whole.compare(0, cut.size(), cut) == 0;
}

}  // namespace

// A caption is split into lines by SplitCaptionText before it is stored; other fields are stored
// as given, empty ones included.
void SetFieldValue(PresetRecord& record, PresetField field, const std::string& value) {
    if (field == PresetField::Caption) {
        record.SetCaptionLines(SplitCaptionText(value));
    } else {
        record.Set(field, value);
    }
}

std::string NewerOf(const std::string& iimValue, const std::string& xmpValue,
                    const FieldMapping& mapping) {
    // Example for Category, limit 3: IIM "Spo" against XMP "Sports" (6 bytes, over the limit,
    // prefix matches) returns "Sports". IIM "Spt" returns "Spt".
    if (iimValue.empty()) {
        return xmpValue;
    }
    if (!IsList(mapping.form)) {
        return IsCutOf(iimValue, xmpValue, mapping.iimMaxBytes) ? xmpValue : iimValue;
    }
    // Items are paired by position up to the shorter list: extra IIM items stay, and extra XMP
    // items are dropped.
    std::vector<std::string> items = SplitListValue(iimValue);
    const std::vector<std::string> xmpItems = SplitListValue(xmpValue);
    for (std::size_t i = 0; i < items.size() && i < xmpItems.size(); ++i) {
        if (IsCutOf(items[i], xmpItems[i], mapping.iimMaxBytes)) {
            items[i] = xmpItems[i];
        }
    }
    return JoinListValue(items);
}

std::vector<std::string> PhotoItems(const PresetRecord& record, const FieldMapping& mapping) {
    // The raw stored value decides emptiness. Only then does it go through CameraValueOf and
    // ToDisplayUtf8, and a list is split again, dropping empty items.
    if (record.Get(mapping.field).empty()) {
        return {};
    }
    std::string value = ToDisplayUtf8(CameraValueOf(record, mapping.field));
    return IsList(mapping.form) ? SplitListValue(value)
                                : std::vector<std::string>{std::move(value)};
}

PresetRecord ReadFieldValues(const PhotoTexts& texts) {
    // The character set is looked up once and used for every field's IIM text.
    const std::string characterSet = texts.iim != nullptr ? CharacterSetOf(*texts.iim) : "";
    PresetRecord record;
    for (const FieldMapping& mapping : kFieldMappings) {
        std::string value = ExifValueOf(texts, mapping.field);
        // EXIF wins outright when it holds non-blank text; IIM and XMP are then not read for that
        // field.
        if (value.empty()) {
            const std::string iimValue = IimValueOf(texts.iim, mapping, characterSet);
            value = XmpValueOf(texts.xmp, mapping, iimValue);
            // An empty XMP value, including an absent property, falls back to IIM. IIM overrides a
            // non-empty XMP value only when the digest is Stale and NewerOf judges IIM more than a
            // cut copy.
            if (value.empty()) {
                value = iimValue;
            } else if (texts.digest == IptcDigestState::Stale) {
                value = NewerOf(iimValue, value, mapping);
            }
        }
        // Every mapped field is set, so a field found nowhere ends up with an empty value.
        SetFieldValue(record, mapping.field, value);
    }
    return record;
}

bool HasIimValues(const PresetRecord& record) {
    return std::any_of(kFieldMappings.begin(), kFieldMappings.end(), [&record](const auto& m) {
        // Fields without an IIM dataset never count, whatever their value.
        return m.iimDataset != 0 && !PhotoItems(record, m).empty();
    });
}

std::vector<IimReplacement> IimReplacementsFor(const PresetRecord& record, const IimBlock& iim,
                                               std::vector<UserText>& tooLong) {
    std::vector<IimReplacement> replacements;
    // Tracks every cut written across all fields; one non-ASCII byte anywhere makes the whole
    // block need UTF-8.
    bool ascii = true;
    for (const FieldMapping& mapping : kFieldMappings) {
        // Fields without a dataset, or with no items, produce no replacement, so their existing
        // datasets keep their bytes.
        const std::vector<std::string> items =
            mapping.iimDataset == 0 ? std::vector<std::string>{} : PhotoItems(record, mapping);
        if (items.empty()) {
            continue;
        }
        IimReplacement replacement{kApplicationRecord, mapping.iimDataset, {}};
        bool cut = false;
        for (const std::string& item : items) {
            // Each item is cut on a whole UTF-8 character to the per-item limit; a cut item is
            // still written in its shortened form.
            const std::string_view fitting = CutAtCharacter(item, mapping.iimMaxBytes);
            cut = cut || fitting.size() < item.size();
            ascii = ascii && IsAscii(fitting);
            // A cut that comes out empty is not written, though the field's replacement is still
            // pushed.
            if (!fitting.empty()) {
                replacement.values.emplace_back(fitting);
            }
        }
        // One warning per field, however many of its items were cut, with the limit as the count.
        if (cut) {
            //: %1 is a field's name.
            tooLong.push_back(UserText::Counted(
                TranslatableCount("PhotoWarning", "%1 (%n bytes at most)", "%1 (%n byte at most)"),
                static_cast<long long>(mapping.iimMaxBytes), {FieldNameText(mapping.field)}));
        }
        replacements.push_back(std::move(replacement));
    }
    const std::string characterSet = CharacterSetOf(iim);
    // No conversion is needed when every new byte is ASCII or the block already declares UTF-8.
    if (ascii || characterSet == kIimUtf8CharacterSet) {
        return replacements;
    }
    // Text already there must read the same once the record says UTF-8.
    for (const IimDataset& dataset : iim.datasets) {
        // The check also sees keys pushed by earlier rounds of this loop, so a key repeated in the
        // block is converted only once, at its first dataset.
        const bool replaced = std::any_of(
            replacements.begin(), replacements.end(), [&dataset](const IimReplacement& r) {
                return r.record == dataset.record && r.number == dataset.number;
            });
        // ASCII text reads the same in either character set, so only non-ASCII text datasets are
        // re-encoded.
        if (replaced || IsBinaryDataset(dataset) || IsAscii(dataset.value)) {
            continue;
        }
        IimReplacement again{dataset.record, dataset.number, {}};
        // Every dataset of the key is converted in block order, so the repeats of a list field are
        // kept.
        for (const IimDataset& same : iim.datasets) {
            if (same.record == dataset.record && same.number == dataset.number) {
                again.values.push_back(IimTextToUtf8(same.value, characterSet));
            }
        }
        replacements.push_back(std::move(again));
    }
    // The new character-set dataset is added last; ReplaceIimDatasets writes it in place of any
    // existing 1:90 dataset.
    replacements.push_back(
        {kEnvelopeRecord, kCharacterSetDataset, {std::string(kIimUtf8CharacterSet)}});
    return replacements;
}

}  // namespace quorvane::photo
