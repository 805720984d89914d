#include "metadata_fields.h"

#include <algorithm>

#include "camera_check.h"
#include "display_text.h"
#include "field_mapping.h"
#include "field_values.h"
#include "iim_text.h"

namespace quorvane::photo {
namespace {

constexpr std::string_view kCharacterSetKey = "Iptc.Envelope.CharacterSet";
constexpr std::string_view kDefaultLanguage = "x-default";

// The envelope's coded character set (1:90), "" when it declares none.
std::string CharacterSetOf(const Exiv2::IptcData& iim) {
    const auto it = iim.findKey(Exiv2::IptcKey(std::string(kCharacterSetKey)));
    return it != iim.end() ? it->toString() : std::string();
}

bool IsUtf8Iim(const Exiv2::IptcData& iim) {
    return CharacterSetOf(iim) == kIimUtf8CharacterSet;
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

// A list field takes every non-empty dataset of its key; any other field its first. `utf8`
// says the envelope declares UTF-8, which spares looking the set up again.
std::string IimValueOf(const Exiv2::IptcData& iim, const FieldMapping& mapping, bool utf8) {
    const std::string characterSet = utf8 ? std::string(kIimUtf8CharacterSet) : CharacterSetOf(iim);
    std::vector<std::string> items;
    for (const Exiv2::Iptcdatum& datum : iim) {
        if (datum.key() != mapping.iimKey) {
            continue;
        }
        std::string text = IimTextToUtf8(datum.toString(), characterSet);
        if (!IsList(mapping.form)) {
            return text;
        }
        if (!text.empty()) {
            items.push_back(std::move(text));
        }
    }
    return JoinListValue(items);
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

// Switching the set to UTF-8 must not change what the datasets already there say: each is
// read as ReadFields reads it.
void MarkIimUtf8(Exiv2::IptcData& iim) {
    const std::string characterSet = CharacterSetOf(iim);
    if (characterSet == kIimUtf8CharacterSet) {
        return;
    }
    for (Exiv2::Iptcdatum& datum : iim) {
        const Exiv2::TypeId type = datum.typeId();
        if (datum.record() == Exiv2::IptcDataSets::application2 && type == Exiv2::string) {
            const std::string utf8 = IimTextToUtf8(datum.toString(), characterSet);
            Exiv2::StringValue value(utf8);
            datum.setValue(&value);
        }
    }
    EraseIimKey(iim, kCharacterSetKey);
    AddIimText(iim, kCharacterSetKey, std::string(kIimUtf8CharacterSet));
}

// Each item as its dataset holds it, cut where it is too long; true when any was cut. An item
// cut to nothing (a character longer than the whole limit) is left out.
bool AddIimItems(Exiv2::IptcData& iim, const FieldMapping& mapping,
                 const std::vector<std::string>& items) {
    bool cut = false;
    for (const std::string& item : items) {
        const std::string_view fitting = CutAtCharacter(item, mapping.iimMaxBytes);
        cut = cut || fitting.size() < item.size();
        if (!fitting.empty()) {
            AddIimText(iim, mapping.iimKey, std::string(fitting));
        }
    }
    return cut;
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
        const std::vector<std::string> items = PhotoItems(record, mapping);
        if (items.empty()) {
            continue;
        }
        const std::string& value = items.front();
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
            Exiv2::XmpArrayValue array(mapping.form == XmpForm::Seq ? Exiv2::xmpSeq
                                                                    : Exiv2::xmpBag);
            for (const std::string& item : items) {
                array.read(item);
            }
            xmp[key.key()].setValue(&array);
        } else {
            Exiv2::XmpTextValue text;
            text.value_ = value;
            xmp[key.key()].setValue(&text);
        }
    }
}

// A photo that gets no IIM value is left without IIM, or with its IIM as it was.
void WriteIimFields(const PresetRecord& record, Exiv2::IptcData& iim,
                    std::vector<UserText>& tooLong) {
    if (!HasIimValues(record)) {
        return;
    }
    MarkIimUtf8(iim);
    for (const FieldMapping& mapping : kFieldMappings) {
        const std::vector<std::string> items =
            mapping.iimKey.empty() ? std::vector<std::string>{} : PhotoItems(record, mapping);
        if (items.empty()) {
            continue;
        }
        EraseIimKey(iim, mapping.iimKey);
        if (AddIimItems(iim, mapping, items)) {
            //: %1 is a field's name.
            tooLong.push_back(UserText::Counted(
                TranslatableCount("PhotoWarning", "%1 (%n bytes at most)", "%1 (%n byte at most)"),
                static_cast<long long>(mapping.iimMaxBytes), {FieldNameText(mapping.field)}));
        }
    }
}

}  // namespace quorvane::photo
