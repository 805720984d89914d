#include "metadata_fields.h"

#include <algorithm>

#include "camera_check.h"
#include "display_text.h"
#include "field_mapping.h"

namespace quorvane::photo {
namespace {

// ESC % G: the coded character set (1:90) that says IIM text is UTF-8.
constexpr std::string_view kUtf8CharacterSet = "\x1b%G";
constexpr std::string_view kCharacterSetKey = "Iptc.Envelope.CharacterSet";
constexpr std::string_view kDefaultLanguage = "x-default";

std::string Latin1ToUtf8(std::string_view latin1) {
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

bool IsUtf8Iim(const Exiv2::IptcData& iim) {
    const auto it = iim.findKey(Exiv2::IptcKey(std::string(kCharacterSetKey)));
    return it != iim.end() && it->toString() == kUtf8CharacterSet;
}

// Without an x-default, the IIM value is the one meant for every language, where there is one.
std::string LanguageAlternative(const Exiv2::Xmpdatum& datum, const std::string& iimValue) {
    const auto* alternatives = dynamic_cast<const Exiv2::LangAltValue*>(&datum.value());
    if (alternatives == nullptr || alternatives->value_.empty()) {
        return datum.toString();
    }
    const auto it = alternatives->value_.find(std::string(kDefaultLanguage));
    if (it != alternatives->value_.end()) {
        return it->second;
    }
    return !iimValue.empty() ? iimValue : alternatives->value_.begin()->second;
}

std::string XmpValueOf(const Exiv2::XmpData& xmp, const FieldMapping& mapping,
                       const std::string& iimValue) {
    const auto it = xmp.findKey(Exiv2::XmpKey(std::string(mapping.xmpKey)));
    if (it == xmp.end()) {
        return {};
    }
    if (mapping.form == XmpForm::LangAlt) {
        return LanguageAlternative(*it, iimValue);
    }
    if (!IsList(mapping.form)) {
        return it->toString();
    }
    std::vector<std::string> items;
    for (long i = 0; i < it->count(); ++i) {
        items.push_back(it->toString(i));
    }
    return JoinListValue(items);
}

// True when `cut` is `whole` cut at the dataset's limit (to within a UTF-8 character).
bool IsCutOf(const std::string& cut, const std::string& whole, std::size_t limit) {
    constexpr std::size_t kLongestCharacter = 4;
    return !cut.empty() && whole.size() > limit && cut.size() <= limit &&
           cut.size() + kLongestCharacter > limit && whole.compare(0, cut.size(), cut) == 0;
}

// IIM changed after XMP wins where it holds a value, but an IIM value that is only the XMP
// value cut to fit its dataset is no change: there XMP keeps its whole value.
std::string NewerOf(const std::string& iimValue, const std::string& xmpValue,
                    const FieldMapping& mapping) {
    if (iimValue.empty()) {
        return xmpValue;
    }
    if (!IsList(mapping.form)) {
        return IsCutOf(iimValue, xmpValue, mapping.iimMaxBytes) ? xmpValue : iimValue;
    }
    std::vector<std::string> items = SplitListValue(iimValue);
    const std::vector<std::string> xmpItems = SplitListValue(xmpValue);
    for (std::size_t i = 0; i < items.size() && i < xmpItems.size(); ++i) {
        if (IsCutOf(items[i], xmpItems[i], mapping.iimMaxBytes)) {
            items[i] = xmpItems[i];
        }
    }
    return JoinListValue(items);
}

// A list field takes every dataset of its key; any other field its first.
std::string IimValueOf(const Exiv2::IptcData& iim, const FieldMapping& mapping, bool utf8) {
    std::vector<std::string> items;
    for (const Exiv2::Iptcdatum& datum : iim) {
        if (datum.key() == mapping.iimKey) {
            const std::string text = datum.toString();
            items.push_back(utf8 ? text : Latin1ToUtf8(text));
            if (!IsList(mapping.form)) {
                break;
            }
        }
    }
    return JoinListValue(items);
}

// What photos hold as one text with LF, the preset holds with CR LF between caption lines.
void SetFieldValue(PresetRecord& record, PresetField field, const std::string& value) {
    if (field == PresetField::Caption) {
        record.SetCaptionLines(SplitCaptionText(value));
    } else {
        record.Set(field, value);
    }
}

// XMP must be valid UTF-8: stray bytes go in as the Latin-1 characters they show as. The
// caption's lines are joined with LF, as photo tools write them.
std::string PhotoValue(const PresetRecord& record, PresetField field) {
    return ToDisplayUtf8(CameraValueOf(record, field));
}

void EraseIimKey(Exiv2::IptcData& iim, std::string_view key) {
    for (auto it = iim.begin(); it != iim.end();) {
        it = it->key() == key ? iim.erase(it) : it + 1;
    }
}

void AddIimText(Exiv2::IptcData& iim, std::string_view key, const std::string& text) {
    Exiv2::StringValue value(text);
    iim.add(Exiv2::IptcKey(std::string(key)), &value);
}

// Switching the set to UTF-8 must not change what the datasets already there say.
void MarkIimUtf8(Exiv2::IptcData& iim) {
    if (IsUtf8Iim(iim)) {
        return;
    }
    for (Exiv2::Iptcdatum& datum : iim) {
        const Exiv2::TypeId type = datum.typeId();
        if (datum.record() == Exiv2::IptcDataSets::application2 && type == Exiv2::string) {
            const std::string utf8 = Latin1ToUtf8(datum.toString());
            Exiv2::StringValue value(utf8);
            datum.setValue(&value);
        }
    }
    EraseIimKey(iim, kCharacterSetKey);
    AddIimText(iim, kCharacterSetKey, std::string(kUtf8CharacterSet));
}

bool FitsIim(const std::vector<std::string>& items, std::size_t maxBytes) {
    return std::all_of(items.begin(), items.end(),
                       [maxBytes](const std::string& item) { return item.size() <= maxBytes; });
}

bool HasIimValues(const PresetRecord& record) {
    return std::any_of(kFieldMappings.begin(), kFieldMappings.end(), [&record](const auto& m) {
        return !m.iimKey.empty() && !record.Get(m.field).empty();
    });
}

}  // namespace

PresetRecord ReadFields(const Exiv2::XmpData& xmp, const Exiv2::IptcData& iim,
                        IptcDigestState digest) {
    const bool utf8 = IsUtf8Iim(iim);
    PresetRecord record;
    for (const FieldMapping& mapping : kFieldMappings) {
        const std::string iimValue =
            mapping.iimKey.empty() ? std::string() : IimValueOf(iim, mapping, utf8);
        std::string value = XmpValueOf(xmp, mapping, iimValue);
        if (value.empty()) {
            value = iimValue;
        } else if (digest == IptcDigestState::Stale) {
            value = NewerOf(iimValue, value, mapping);
        }
        SetFieldValue(record, mapping.field, value);
    }
    return record;
}

void WriteXmpFields(const PresetRecord& record, Exiv2::XmpData& xmp) {
    for (const FieldMapping& mapping : kFieldMappings) {
        if (record.Get(mapping.field).empty()) {
            continue;
        }
        const std::string value = PhotoValue(record, mapping.field);
        const Exiv2::XmpKey key{std::string(mapping.xmpKey)};
        const auto it = xmp.findKey(key);
        if (mapping.form == XmpForm::LangAlt) {
            Exiv2::LangAltValue alternatives;
            if (it != xmp.end()) {
                if (const auto* old = dynamic_cast<const Exiv2::LangAltValue*>(&it->value())) {
                    alternatives.value_ = old->value_;
                }
            }
            alternatives.value_[std::string(kDefaultLanguage)] = value;
            xmp[key.key()].setValue(&alternatives);
        } else if (IsList(mapping.form)) {
            Exiv2::XmpArrayValue items(mapping.form == XmpForm::Seq ? Exiv2::xmpSeq
                                                                    : Exiv2::xmpBag);
            for (const std::string& item : SplitListValue(value)) {
                items.read(item);
            }
            xmp[key.key()].setValue(&items);
        } else {
            Exiv2::XmpTextValue text;
            text.value_ = value;
            xmp[key.key()].setValue(&text);
        }
    }
}

// A photo that gets no IIM value is left without IIM, or with its IIM as it was.
void WriteIimFields(const PresetRecord& record, Exiv2::IptcData& iim,
                    std::vector<std::string>& tooLong) {
    if (!HasIimValues(record)) {
        return;
    }
    MarkIimUtf8(iim);
    for (const FieldMapping& mapping : kFieldMappings) {
        if (mapping.iimKey.empty() || record.Get(mapping.field).empty()) {
            continue;
        }
        const std::string value = PhotoValue(record, mapping.field);
        const std::vector<std::string> items =
            IsList(mapping.form) ? SplitListValue(value) : std::vector<std::string>{value};
        EraseIimKey(iim, mapping.iimKey);
        if (!FitsIim(items, mapping.iimMaxBytes)) {
            tooLong.push_back(std::string(InfoOf(mapping.field).name) + " (" +
                              std::to_string(mapping.iimMaxBytes) + " bytes at most)");
            continue;
        }
        for (const std::string& item : items) {
            AddIimText(iim, mapping.iimKey, item);
        }
    }
}

}  // namespace quorvane::photo
