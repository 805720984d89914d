// Other programs' presets told by their first bytes, and what stays a preset or plain text.

#include "foreign_head.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvane {
namespace {

// One head of bytes and the format it should be told as, with nullopt where no foreign format may
// be reported; `what` names the case in failures.
struct HeadCase {
    const char* what;
    std::string head;
    std::optional<ForeignFormat> format;
};

// Besides one positive case or more per format, the list holds near-misses that must give nullopt:
// an NMS comment line, options with no tag assignment, a dash list in text, an XMP root, other XML
// roots, a Lua assignment of a number, and a root name cut short by the head's end.
const HeadCase kHeadCases[] = {
    {"Lightroom", "s = {\n\tid = \"1\",", ForeignFormat::Lightroom},
    {"Lightroom after a byte order mark and comments", "\xEF\xBB\xBF-- preset\n--\ns={",
     ForeignFormat::Lightroom},
    {"Capture One", "<?xml version=\"1.0\"?>\n<SL Engine=\"1300\">", ForeignFormat::CaptureOne},
    {"digiKam after its document type",
     "<!DOCTYPE XMLTemplateList>\n<templatelist version=\"2.0\">", ForeignFormat::Digikam},
    {"darktable after a comment",
     "<?xml version=\"1.0\"?><!-- x --><darktable_preset version=\"1.0\">",
     ForeignFormat::Darktable},
    {"ExifTool after comments and an option",
     "# mine\n\n  -overwrite_original\n-XMP-dc:Creator+=Ann\n", ForeignFormat::ExifTool},
    {"ExifTool by a C string line", "#[CSTR]-Description=a\\nb\n", ForeignFormat::ExifTool},
    {"an NMS preset with its comment line", "#Trip\n0,nikon,profile,Trip\n", std::nullopt},
    {"options without a tag", "-overwrite_original\n-r\n", std::nullopt},
    {"text with a list", "Notes\n-City=Oslo\n", std::nullopt},
    {"an XMP sidecar", "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">", std::nullopt},
    {"another XML root", "<?xml version=\"1.0\"?><html>", std::nullopt},
    {"Lua that is no assignment of a table", "s = 1\n", std::nullopt},
    {"a root cut off by the head's end", "<?xml version=\"1.0\"?><templateli", std::nullopt},
};

// Only the head string is passed, and each failure is tagged with the case's label.
TEST(ForeignHead, TellsEachFormatByItsBeginningAndNothingElse) {
    for (const HeadCase& c : kHeadCases) {
        EXPECT_EQ(ForeignFormatOfHead(c.head), c.format) << c.what;
    }
}

}  // namespace
}  // namespace quorvane
