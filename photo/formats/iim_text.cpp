#include "iim_text.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <array>
#include <optional>

#include "display_text.h"

namespace quorvane::photo {
namespace {

// ESC I F designates a set of 96 characters when I is one of these (to G0, G1, G2 or G3);
// which of them a writer names makes no difference to 8-bit text.
constexpr std::string_view kDesignationsOf96 = ",-./";
constexpr std::string_view kAsciiDesignation = "\x1b(B";
constexpr char kLatin1Final = 'A';

struct IcuSet {
    char finalByte;  // of the designation
    const char* converter;
};

constexpr std::array<IcuSet, 9> kIcuSets{{
    {'B', "ISO-8859-2"},
    {'C', "ISO-8859-3"},
    {'D', "ISO-8859-4"},
    {'L', "ISO-8859-5"},
    {'G', "ISO-8859-6"},
    {'F', "ISO-8859-7"},
    {'H', "ISO-8859-8"},
    {'M', "ISO-8859-9"},
    {'b', "ISO-8859-15"},
}};

// Windows-1252's 0x80-0x9F; its five undefined bytes keep their Latin-1 values.
constexpr std::array<char16_t, 32> kWindows1252From80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        AppendUtf8(utf8, byte >= 0x80 && byte < 0xA0 ? kWindows1252From80[byte - 0x80] : byte);
    }
    return utf8;
}

bool IsValidUtf8(std::string_view bytes) {
    return ToDisplayUtf8(bytes) == bytes;
}

std::string UndeclaredToUtf8(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

// The final byte of the one set of 96 characters that `characterSet` designates ("ESC - b"
// gives 'b'), or 0 when it designates none, several or something else. A designation of ASCII
// beside it changes nothing.
char DesignatedSetOf96(std::string_view characterSet) {
    char designated = 0;
    while (characterSet.size() >= 3 && characterSet[0] == '\x1b') {
        const std::string_view sequence = characterSet.substr(0, 3);
        characterSet.remove_prefix(3);
        if (sequence == kAsciiDesignation) {
            continue;
        }
        if (designated != 0 || kDesignationsOf96.find(sequence[1]) == std::string_view::npos) {
            return 0;
        }
        designated = sequence[2];
    }
    return characterSet.empty() ? designated : 0;
}

const char* IcuConverterFor(char finalByte) {
    for (const IcuSet& set : kIcuSets) {
        if (set.finalByte == finalByte) {
            return set.converter;
        }
    }
    return nullptr;
}

// ICU's callback for bytes a set does not define: each becomes the Latin-1 character of its
// value instead of U+FFFD, so the text can be read back to the bytes it came from.
void ReadUndefinedAsLatin1(const void* /*context*/, UConverterToUnicodeArgs* args,
                           const char* codeUnits, int32_t length, UConverterCallbackReason reason,
                           UErrorCode* error) {
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR) {
        return;
    }
    *error = U_ZERO_ERROR;
    for (int32_t i = 0; i < length && U_SUCCESS(*error); ++i) {
        const auto c = static_cast<UChar>(static_cast<unsigned char>(codeUnits[i]));
        ucnv_cbToUWriteUChars(args, &c, 1, 0, error);
    }
}

// Nothing when ICU lacks the converter or fails, so the caller can fall back.
std::optional<std::string> ConvertWithIcu(std::string_view bytes, const char* converterName) {
    UErrorCode error = U_ZERO_ERROR;
    icu::LocalUConverterPointer converter(ucnv_open(converterName, &error));
    if (U_FAILURE(error)) {
        return std::nullopt;
    }
    ucnv_setToUCallBack(converter.getAlias(), ReadUndefinedAsLatin1, nullptr, nullptr, nullptr,
                        &error);
    const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(bytes.size()),
                                  converter.getAlias(), error);
    if (U_FAILURE(error)) {
        return std::nullopt;
    }
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string IimTextToUtf8(std::string_view bytes, std::string_view characterSet) {
    if (characterSet == kIimUtf8CharacterSet) {
        return std::string(bytes);
    }
    const char designated = DesignatedSetOf96(characterSet);
    if (designated == kLatin1Final) {
        return Windows1252ToUtf8(bytes);
    }
    if (const char* converter = IcuConverterFor(designated)) {
        if (std::optional<std::string> utf8 = ConvertWithIcu(bytes, converter)) {
            return *utf8;
        }
    }
    return UndeclaredToUtf8(bytes);
}

std::string_view CutAtCharacter(std::string_view utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) {
        return utf8;
    }
    std::size_t end = maxBytes;
    while (end > 0 && IsContinuation(utf8[end])) {
        --end;
    }
    return utf8.substr(0, end);
}

}  // namespace quorvane::photo
