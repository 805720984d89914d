/*
 * Checks that TransliterateToLatin turns UTF-8 letters, symbols and quotation marks, and a stray
 * Latin-1 byte, into plain Latin text, sometimes several letters for one character. It also checks
 * that CleanAllFieldsToAscii transliterates a record's fields and then drops what has no ASCII
 * form.
 */
#include "transliteration.h"

#include <gtest/gtest.h>

namespace quorvane::photo {
namespace {

struct Case {
    const char* in;
    const char* out;
};

// The Strasse input is split into two literals so that e is not read as another hex digit of the
// \x9f escape.
const Case kCases[] = {
    {"Z\xc3\xbcrich", "Zurich"},
    {"Dupr\xc3\xa9", "Dupre"},
    {"Stra\xc3\x9f"
     "e",
     "Strasse"},
    {"Krak\xc3\xb3w", "Krakow"},
    {"\xe2\x80\x93", "-"},    // en dash
    {"\xe2\x82\xac", "EUR"},  // euro sign
    {"\xc2\xa3 5", "GBP 5"},  // pound sign
    {"\xc3\x86r\xc3\xb8", "AEro"},
    {"\xd0\x9c\xd0\xbe\xd1\x81\xd0\xba\xd0\xb2\xd0\xb0", "Moskva"},
    {"\xe2\x80\x9cq\xe2\x80\x9d", "\"q\""},  // curly quotation marks
    {"line\r\nnext", "line\r\nnext"},        // breaks stay
    {"plain ASCII 0-9", "plain ASCII 0-9"},
    {"caf\xe9", "cafe"},  // a stray Latin-1 byte
};

TEST(Transliteration, EachCharacterBecomesItsPlainLatinForm) {
    for (const Case& c : kCases) {
        EXPECT_EQ(TransliterateToLatin(c.in), c.out) << c.in;
    }
}

TEST(Transliteration, CleanToAsciiFiltersAfterwardsAndLeavesTheCategory) {
    PresetRecord record;
    record.Set(PresetField::City, "Krak\xc3\xb3w \xe2\x98\x85");  // the star has no Latin form
    record.Set(PresetField::Credit, "O\xe2\x80\x99Neil");
    // Split for the same reason, since C is a hex digit. Category comes back unchanged, accent and
    // all.
    record.Set(PresetField::Category,
               "\xc3\x89"
               "CO");
    CleanAllFieldsToAscii(record);
    // The star is dropped only after transliteration, so the space before it stays.
    EXPECT_EQ(record.Get(PresetField::City), "Krakow ");
    EXPECT_EQ(record.Get(PresetField::Credit), "ONeil");
    EXPECT_EQ(record.Get(PresetField::Category),
              "\xc3\x89"
              "CO");
}

}  // namespace
}  // namespace quorvane::photo
