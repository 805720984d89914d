#include "raw_sidecar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "../test_support.h"

namespace quorvane::photo {
namespace {

constexpr const char* kRawExtensions[] = {
    "3fr", "ari", "arw", "cr2", "cr3", "crw", "dcr", "dng", "erf", "iiq", "k25", "kdc",
    "mef", "mos", "mrw", "nef", "nrw", "orf", "pef", "raf", "rw2", "rwl", "srw", "x3f",
};

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

TEST(RawSidecar, EveryRawExtensionInEitherCaseIsRaw) {
    for (const std::string extension : kRawExtensions) {
        EXPECT_TRUE(IsRawPhotoName("/card/DSC_0001." + extension)) << extension;
        EXPECT_TRUE(IsRawPhotoName("DSC_0001." + UpperCase(extension))) << extension;
    }
    for (const char* name : {"DSC_0001.JPG", "scan.tif", "DSC_0001.NEF.xmp", "nef", ".nef",
                             "photos.nef/DSC_0001", "DSC_0001.NEF.jpg"}) {
        EXPECT_FALSE(IsRawPhotoName(name)) << name;
    }
}

struct SidecarCase {
    const char* photo;
    std::vector<std::string> existing;
    std::vector<std::string> expected;
};

const SidecarCase kSidecarCases[] = {
    {"DSC_5.NEF", {}, {"DSC_5.xmp"}},
    {"DSC_5.NEF", {"DSC_5.NEF.xmp"}, {"DSC_5.NEF.xmp"}},
    {"DSC_5.NEF", {"DSC_5.xmp", "DSC_5.NEF.xmp"}, {"DSC_5.xmp", "DSC_5.NEF.xmp"}},
    // A JPEG never takes NAME.xmp, which may be its raw twin's.
    {"DSC_5.JPG", {"DSC_5.xmp"}, {"DSC_5.JPG.xmp"}},
    {"DSC_5.JPG", {}, {"DSC_5.JPG.xmp"}},
};

TEST(RawSidecar, SidecarsOfRawAndOtherPhotos) {
    for (const SidecarCase& c : kSidecarCases) {
        const test::ScratchDir scratch;
        for (const std::string& name : c.existing) {
            test::WriteBytes(scratch / name, "");
        }
        std::vector<std::string> expected;
        for (const std::string& name : c.expected) {
            expected.push_back(scratch / name);
        }
        EXPECT_EQ(SidecarPathsFor(scratch / c.photo), expected) << c.photo;
    }
}

}  // namespace
}  // namespace quorvane::photo
