/*
 * Tests two text helpers for IIM datasets. IimTextToUtf8 turns a dataset's bytes into UTF-8, given
 * the record's 1:90 character-set declaration. CutAtCharacter shortens UTF-8 to a byte limit. Each
 * helper is driven by a table of named cases in one loop, and the row's name is streamed into any
 * failure. The decode rows cover undeclared text, several declared sets, and declarations that are
 * unknown, doubled or followed by extra bytes.
 */
#include "iim_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::photo {
namespace {

// One decode row: the 1:90 value as the record would hold it, the dataset's raw bytes, and the
// UTF-8 the decoder must return for them.
struct DecodeCase {
    const char* name;
    std::string characterSet;  // the record's 1:90, "" when none
    std::string bytes;
    std::string utf8;
};

const std::string kNone;
const std::string kUtf8 = "\x1b%G";
const std::string kLatin1 = "\x1b.A";

// A usable declaration wins even over bytes that are valid UTF-8: the declared Latin-1 row turns
// two bytes into four. Without one, valid UTF-8 passes unchanged. Any sequence that is cut short
// or overlong makes the whole value read byte by byte as Windows-1252. For example, "caf" followed
// by a lone lead byte gives "caf" plus that byte as a two-byte UTF-8 character. A declaration with
// trailing bytes gets the undeclared treatment.
const DecodeCase kDecodeCases[] = {
    {"undeclared ASCII", kNone, "Lake at dawn", "Lake at dawn"},
    {"undeclared UTF-8", kNone,
     "Stra\xc3\x9f"
     "e",
     "Stra\xc3\x9f"
     "e"},
    {"undeclared UTF-8, 3 and 4 bytes", kNone, "\xe2\x82\xac \xf0\x9f\x93\xb7",
     "\xe2\x82\xac \xf0\x9f\x93\xb7"},
    {"undeclared Latin-1", kNone,
     "Stra\xdf"
     "e Z\xfcrich",
     "Stra\xc3\x9f"
     "e Z\xc3\xbcrich"},
    {"undeclared Windows-1252 signs", kNone, "\x80 5 \x96 \x97 \x93q\x94 \x8c",
     "\xe2\x82\xac 5 \xe2\x80\x93 \xe2\x80\x94 \xe2\x80\x9cq\xe2\x80\x9d \xc5\x92"},
    {"Windows-1252's undefined bytes read as Latin-1", kNone, "\x81\x8d\x8f\x90\x9d",
     "\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"},
    {"UTF-8 cut short is not UTF-8", kNone, "caf\xc3", "caf\xc3\x83"},
    {"overlong form is not UTF-8", kNone, "\xc0\xaf", "\xc3\x80\xc2\xaf"},
    {"declared UTF-8 taken as it is", kUtf8, "Krak\xc3\xb3w", "Krak\xc3\xb3w"},
    {"declared Latin-1", kLatin1, "caf\xe9", "caf\xc3\xa9"},
    {"declared Latin-1 with Windows-1252 signs", kLatin1, "\x80\x93", "\xe2\x82\xac\xe2\x80\x9c"},
    {"declared Latin-1 bytes that would be UTF-8", kLatin1, "\xc3\xa9", "\xc3\x83\xc2\xa9"},
    {"Latin-1 designated to G1", "\x1b-A", "\xe9", "\xc3\xa9"},
    {"ASCII and Latin-1 designated", "\x1b(B\x1b-A", "\xe9", "\xc3\xa9"},
    {"declared ISO 8859-15", "\x1b-b", "\xa4 \xbc \xe9", "\xe2\x82\xac \xc5\x92 \xc3\xa9"},
    {"declared ISO 8859-2", "\x1b-B",
     "\xa3\xf3"
     "d\xbc",
     "\xc5\x81\xc3\xb3"
     "d\xc5\xba"},
    {"declared ISO 8859-5", "\x1b-L", "\xbc\xde\xe1\xda\xd2\xd0",
     "\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0"},
    {"byte ISO 8859-7 leaves undefined reads as Latin-1", "\x1b-F", "\xe1\xae", "\xce\xb1\xc2\xae"},
    {"unknown declaration, UTF-8", "\x1b$B",
     "Stra\xc3\x9f"
     "e",
     "Stra\xc3\x9f"
     "e"},
    {"unknown declaration, Windows-1252", "\x1b$B", "\x80", "\xe2\x82\xac"},
    {"two sets declared", "\x1b-A\x1b-b", "\x80", "\xe2\x82\xac"},
    {"declaration with trailing bytes", "\x1b-bX", "\xa4", "\xc2\xa4"},
};

TEST(IimText, DatasetsReadInTheDeclaredSetElseAsUtf8OrWindows1252) {
    for (const DecodeCase& c : kDecodeCases) {
        EXPECT_EQ(IimTextToUtf8(c.bytes, c.characterSet), c.utf8) << c.name;
    }
}

// One cut row: a UTF-8 value, the byte limit, and the longest whole-character prefix expected
// within it.
struct CutCase {
    const char* name;
    std::string value;
    std::size_t maxBytes;
    std::string cut;
};

// The rows shorten this prefix so that a wider character ends exactly at 32 bytes: 29 + 3 = 32 and
// 28 + 4 = 32. With the full 30 bytes, the same character straddles the limit.
const std::string k30(30, 'a');

// A character that crosses the limit is dropped whole, never split. For example, 30 bytes plus a
// 3-byte character is 33 bytes, so the cut keeps only the 30. A limit below the first character's
// width gives an empty string, and a line break counts as one byte.
const CutCase kCutCases[] = {
    {"fits", "Lyon", 32, "Lyon"},
    {"exactly at the limit", std::string(32, 'a'), 32, std::string(32, 'a')},
    {"one byte over", std::string(33, 'a'), 32, std::string(32, 'a')},
    {"2-byte character ending at the limit", k30 + "\xc3\xa9", 32, k30 + "\xc3\xa9"},
    {"2-byte character across the limit", k30 + "a\xc3\xa9", 32, k30 + "a"},
    {"3-byte character ending at the limit", k30.substr(1) + "\xe2\x82\xac", 32,
     k30.substr(1) + "\xe2\x82\xac"},
    {"3-byte character across the limit, 1 byte in", k30 + "a\xe2\x82\xac", 32, k30 + "a"},
    {"3-byte character across the limit, 2 bytes in", k30 + "\xe2\x82\xac", 32, k30},
    {"4-byte character ending at the limit", k30.substr(2) + "\xf0\x9f\x93\xb7", 32,
     k30.substr(2) + "\xf0\x9f\x93\xb7"},
    {"4-byte character across the limit, 3 bytes in", k30.substr(1) + "\xf0\x9f\x93\xb7", 32,
     k30.substr(1)},
    {"4-byte character across the limit, 1 byte in",
     k30 + "a\xf0\x9f\x93\xb7"
           "b",
     32, k30 + "a"},
    {"first character longer than the limit", "\xf0\x9f\x93\xb7", 3, ""},
    {"line break counts one byte", "ab\ncd", 3, "ab\n"},
};

TEST(IimText, CutEndsOnAWholeCharacterAtMostAtTheLimit) {
    for (const CutCase& c : kCutCases) {
        EXPECT_EQ(CutAtCharacter(c.value, c.maxBytes), c.cut) << c.name;
    }
}

}  // namespace
}  // namespace quorvane::photo
