/*
 * Builds an ICU transliterator from rules that chain Any-Latin and Latin-ASCII and then spell out
 * the euro, pound and trademark signs, and runs UTF-8 text through it after ToDisplayUtf8.
 * CleanAllFieldsToAscii builds one transliterator, converts each field that IsCleanedField
 * accepts, then passes the record to CleanAllFields.
 */
#include "transliteration.h"

#include <unicode/parseerr.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>

#include "camera_filter.h"
#include "display_text.h"
#include "preset_error.h"

namespace quorvane::photo {
namespace {

// ICU's own chain, then signs it keeps that a camera would lose outright.
constexpr std::string_view kRules =
    "::Any-Latin; ::Latin-ASCII;"
    "\\u20AC > EUR; \\u00A3 > GBP; \\u2122 > TM;";

std::unique_ptr<icu::Transliterator> CreateTransliterator() {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    std::unique_ptr<icu::Transliterator> transliterator(icu::Transliterator::createFromRules(
        "Quorvane-Camera", icu::UnicodeString::fromUTF8(kRules), UTRANS_FORWARD, where, status));
    // A failed status or a null result both become a PresetError whose reason is ICU's error name.
    if (U_FAILURE(status) || !transliterator) {
        throw PresetError(Translatable("PhotoError", "Unable to transliterate"),
                          UserText::Verbatim(u_errorName(status)));
    }
    return transliterator;
}

std::string Transliterate(const icu::Transliterator& transliterator, std::string_view text) {
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(ToDisplayUtf8(text));
    transliterator.transliterate(unicode);
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

}  // namespace

std::string TransliterateToLatin(std::string_view text) {
    // A new transliterator is built on every call.
    return Transliterate(*CreateTransliterator(), text);
}

// The transliterator is built once for the record: building it takes far longer than using it.
void CleanAllFieldsToAscii(PresetRecord& record) {
    const std::unique_ptr<icu::Transliterator> transliterator = CreateTransliterator();
    for (const FieldInfo& info : kFieldTable) {
        if (IsCleanedField(info.field)) {
            record.Set(info.field, Transliterate(*transliterator, record.Get(info.field)));
        }
    }
    // Runs after transliteration, so CleanAllFields removes whatever the rules leave outside the
    // camera's set.
    CleanAllFields(record);
}

}  // namespace quorvane::photo
