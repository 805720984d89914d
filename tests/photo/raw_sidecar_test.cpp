/*
 * Tests SidecarPathsFor against the files already in a photo's folder. A raw photo defaults to
 * NAME.xmp and keeps an existing NAME.EXT.xmp. When both exist, both are listed in that order. A
 * JPEG always gets NAME.JPG.xmp.
 */
#include "raw_sidecar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../test_support.h"

namespace quorvane::photo {
namespace {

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
        // Each case gets a fresh folder so files from one case cannot change the next.
        const test::ScratchDir scratch;
        for (const std::string& name : c.existing) {
            test::WriteBytes(scratch / name, "");
        }
        std::vector<std::string> expected;
        for (const std::string& name : c.expected) {
            expected.push_back(scratch / name);
        }
        // The expected value is full paths in order, so a change in ordering also fails.
        EXPECT_EQ(SidecarPathsFor(scratch / c.photo), expected) << c.photo;
    }
}

}  // namespace
}  // namespace quorvane::photo
