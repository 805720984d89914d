// Writing values into a photo held in memory: only JPEG, TIFF and XMP are rewritten; every other
// kind is refused aloud, never handed to the photo library to write.

#include "photo_metadata.h"

#include <gtest/gtest.h>

#include "../made_photos.h"
#include "preset_error.h"

namespace quorvane::photo {
namespace {

using namespace quorvane::test;

TEST(PhotoMetadata, KindsNotRewrittenHereAreRefusedWithTheirReason) {
    PresetRecord record;
    record.Set(PresetField::City, "Lyon");
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"PNG", MadePng()},
        {"HEIF", MadeHeif()},
        {"WebP", std::string("RIFF\x1A\0\0\0WEBPVP8X", 16) + std::string(18, '\0')},
        {"GIF", "GIF89a" + std::string(7, '\0')},
        {"PDF", MadePdf()},
        {"nothing", ""},
    };
    for (const auto& c : cases) {
        std::vector<UserText> cut;
        try {
            (void)WriteFieldsIntoPhoto(c.bytes, record, "photo", cut);
            ADD_FAILURE() << c.name << " was rewritten";
        } catch (const FileWriteError& error) {
            EXPECT_STREQ(error.what(), "Unable to write file \"photo\"") << c.name;
            EXPECT_EQ(error.reason(), "Photos of this kind are not rewritten; use --sidecar")
                << c.name;
        }
        EXPECT_TRUE(cut.empty()) << c.name;
    }
}

}  // namespace
}  // namespace quorvane::photo
