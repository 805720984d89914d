/*
 * Checks that ToDisplayUtf8 keeps valid UTF-8, embedded NUL included, and shows each byte outside
 * a valid sequence as the Latin-1 character of that value, so no byte is dropped.
 */
#include "display_text.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ToDisplayUtf8, KeepsValidUtf8AndShowsStrayBytesAsLatin1) {
    // An invalid sequence is not kept whole: ED A0 80 becomes three characters, U+00ED, U+00A0 and
    // U+0080.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"plain", "plain"},
        {"Café ✓ 😀", "Café ✓ 😀"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"Caf\xE9", "Café"},                                // Latin-1 é
        {"\xC3", "Ã"},                                      // truncated sequence
        {"\xC0\xAF", "À¯"},                                 // overlong slash
        {"\xED\xA0\x80", "í\xC2\xA0\xC2\x80"},              // surrogate half
        {"\xF4\x90\x80\x80", "ô\xC2\x90\xC2\x80\xC2\x80"},  // above U+10FFFF
        {"\xFF\xFE", "ÿþ"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(ToDisplayUtf8(in), out);
    }
}

}  // namespace
}  // namespace quorvane
