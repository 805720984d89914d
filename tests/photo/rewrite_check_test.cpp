// The check before the rename: a rewrite that changed anything but the preset's values, or lost
// one of them, is caught.

#include "rewrite_check.h"

#include <gtest/gtest.h>

#include "../test_support.h"
#include "photo_metadata.h"

namespace quorvane::photo {
namespace {

using quorvane::test::DataFile;
using quorvane::test::ReadBytes;

// The byline is one string with "; " between names, while the intended IIM lists below expect it
// as two separate values.
PresetRecord Preset() {
    PresetRecord record;
    record.Set(PresetField::City, "Lyon");
    record.Set(PresetField::Byline, "Ann; Bob");
    return record;
}

// `change` is applied to a correct rewrite. `reason` is a substring the check's message must
// contain.
struct Tamper {
    const char* name;
    std::string (*change)(std::string);
    const char* reason;
};

// A missing marker is reported as a test failure and the bytes come back unchanged. The ASSERT_NE
// in the loop then stops that tamper instead of passing silently.
std::string ReplaceFirst(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

const Tamper kTampers[] = {
    {"a quantisation table byte",
     [](std::string b) {
         // Finds the first quantisation-table marker and flips the low bit of the byte 10 past it.
         // XOR 1 always changes the byte.
         const std::size_t at = b.find("\xFF\xDB");
         b[at + 10] = static_cast<char>(b[at + 10] ^ 1);
         return b;
     },
     "other segments"},
    {"an EXIF value", [](std::string b) { return ReplaceFirst(b, "Nikon", "Nikom"); }, "EXIF"},
    {"an XMP property the preset does not write",
     [](std::string b) { return ReplaceFirst(b, ">lake<", ">Lake<"); }, "XMP properties"},
    {"an IIM dataset the preset does not write",
     [](std::string b) { return ReplaceFirst(b, "Gletscher", "Gletschar"); }, "IIM datasets"},
    {"a written value", [](std::string b) { return ReplaceFirst(b, ">Lyon<", ">Lyom<"); },
     "read back"},
};

TEST(RewriteCheck, CatchesEveryChangeBesideThePresetsValues) {
    const MetadataSession session;
    const std::string before = ReadBytes(DataFile("photo/landscape.jpg"));
    std::vector<UserText> cut;
    const std::string after = WriteFieldsIntoPhoto(before, Preset(), "landscape.jpg", cut);
    IntendedChanges intended;
    // These are the IIM datasets and EXIF artist flag the preset is expected to write. Anything
    // else that changed must be caught.
    intended.iim = {{2, 90, {"Lyon"}}, {2, 80, {"Ann", "Bob"}}};
    intended.exifArtist = true;
    // An empty string means the untampered rewrite passes, so each later message is caused by its
    // tamper alone.
    EXPECT_EQ(CheckJpegRewrite(before, after, Preset(), intended), "");
    for (const Tamper& tamper : kTampers) {
        // Each tamper starts from the correct rewrite rather than from the last tampered copy.
        const std::string wrong = tamper.change(after);
        ASSERT_NE(wrong, after) << tamper.name;
        EXPECT_NE(CheckJpegRewrite(before, wrong, Preset(), intended).find(tamper.reason),
                  std::string::npos)
            << tamper.name << ": " << CheckJpegRewrite(before, wrong, Preset(), intended);
    }
}

// A TIFF rewritten in place: a byte changed anywhere but the entries it meant to change, the
// header's directory offset and the digest is caught before any value is read back.
TEST(RewriteCheck, CatchesAnyOtherByteOfATiffChanged) {
    const MetadataSession session;
    const std::string before = ReadBytes(DataFile("photo/scan.tif"));
    std::vector<UserText> cut;
    const std::string after = WriteFieldsIntoPhoto(before, Preset(), "scan.tif", cut);
    IntendedChanges intended;
    intended.iim = {{2, 90, {"Lyon"}}, {2, 80, {"Ann", "Bob"}}, {2, 0, {}}};
    const std::vector<std::uint16_t> changed{700, 33723};
    // Asserted first so that every tampered byte below is judged against a rewrite that passes.
    ASSERT_EQ(CheckTiffRewrite(before, after, Preset(), intended, changed), "");
    const struct {
        const char* name;
        std::size_t at;
    } kBytes[] = {
        {"a pixel", before.size() / 2},
        {"the Make entry's text", before.find("Nikon")},
        {"the byte order", 0},
    };
    for (const auto& change : kBytes) {
        ASSERT_NE(change.at, std::string::npos) << change.name;
        std::string wrong = after;
        // Flipping one bit is the smallest change and must still give the same fixed reason.
        wrong[change.at] = static_cast<char>(wrong[change.at] ^ 1);
        EXPECT_EQ(CheckTiffRewrite(before, wrong, Preset(), intended, changed),
                  "its other entries or its image data would change")
            << change.name;
    }
}

}  // namespace
}  // namespace quorvane::photo
