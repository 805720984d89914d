/*
 * Tests FillIn, which fills numbered placeholders in a single pass, and UserText, which builds
 * nested texts and renders each one through a caller's lookup. A counted text also hands the
 * lookup its count and its English for one.
 */
#include "user_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

TEST(FillIn, FillsEachPlaceholderOnceInOnePass) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    };
    // Placeholders without an argument, such as %3 given two arguments, stay as written. So does a
    // lone % and any surplus argument.
    const Case cases[] = {
        {"Unable to open file \"%1\"", {"a.NMS"}, "Unable to open file \"a.NMS\""},
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"x"}, "x and x"},
        // An argument's own "%2" is text, not a placeholder filled afterwards.
        {"%1: %2", {"50%2off", "b"}, "50%2off: b"},
        {"%1 of %3", {"a", "b"}, "a of %3"},
        {"100% sure, %", {}, "100% sure, %"},
        {"", {"unused"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillIn(c.pattern, c.args), c.filled) << c.pattern;
    }
}

TEST(UserText, RendersEachSourceThroughTheLookupButVerbatimTextsNever) {
    const UserText line(
        Translatable("T", "%1: %2"),
        {UserText(Translatable("T", "Unable to open \"%1\""), {UserText::Verbatim("%1 file")}),
         UserText::Looked("Other", "denied")});
    EXPECT_EQ(line.English(), "Unable to open \"%1 file\": denied");
    std::vector<std::string> looked;
    // The lookup sees the arguments before the text holding them, as `looked` records. The
    // verbatim "%1 file" never reaches it, and its own %1 is never filled.
    const std::string rendered = line.Rendered([&looked](const UserText& text) {
        looked.push_back(text.context() + "|" + text.source());
        return text.source() == "%1: %2" ? std::string("%2 <- %1") : "[" + text.source() + "]";
    });
    // The outer lookup gives "%2 <- %1". Then %2 becomes "[denied]" and %1 becomes the bracketed
    // inner text.
    EXPECT_EQ(rendered, "[denied] <- [Unable to open \"%1 file\"]");
    EXPECT_EQ(looked,
              (std::vector<std::string>{"T|Unable to open \"%1\"", "Other|denied", "T|%1: %2"}));
    EXPECT_TRUE(UserText().empty());
    EXPECT_EQ(UserText().English(), "");
}

TEST(UserText, CountedTextsTakeTheirCountAndTheEnglishForOne) {
    constexpr TextSource source = TranslatableCount("T", "%1: %n bytes", "%1: %n byte");
    const UserText name = UserText::Verbatim("Caption");
    EXPECT_EQ(UserText::Counted(source, 1, {name}).English(), "Caption: 1 byte");
    EXPECT_EQ(UserText::Counted(source, 0, {name}).English(), "Caption: 0 bytes");
    EXPECT_EQ(UserText::Counted(source, 2000, {name}).English(), "Caption: 2000 bytes");
    // The lookup gets the count and the English for one; a %n it leaves is filled after it.
    const UserText counted = UserText::Counted(source, 22, {name});
    // The lookup returns "%1: %n byte|22 %n B". Filling turns %1 into "Caption" and each %n into
    // 22.
    EXPECT_EQ(counted.Rendered([](const UserText& t) {
        return t.verbatim() ? t.source() : t.one() + "|" + std::to_string(t.count()) + " %n B";
    }),
              "Caption: 22 byte|22 22 B");
    // A plain Translatable is not counted, so its %n stays as text.
    EXPECT_FALSE(UserText(Translatable("T", "%n")).counted());
    EXPECT_EQ(UserText(Translatable("T", "%n")).English(), "%n");
}

}  // namespace
}  // namespace quorvane
