/*
 * Tests reading and refreshing the MD5 digest that a photo's image resources keep of its IIM data.
 * The state cases compare stored and current digests in JPEG, TIFF and sidecar fixtures. The
 * refresh cases check that exactly 16 bytes change, at the stored digest's offset, into the
 * expected value. Photos with no digest, JPEGs cut inside their resources, and a Photoshop
 * document built in memory check when a digest is read and when it is left alone.
 */
#include "iptc_digest.h"

#include <gtest/gtest.h>

#include "../test_support.h"

namespace quorvane::photo {
namespace {

using quorvane::test::DataFile;
using quorvane::test::ReadBytes;

std::string Photo(const std::string& name) {
    return ReadBytes(DataFile("photo/" + name));
}

// Turns two hex digits into each byte; a non-hex pair makes std::stoi throw.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

struct StateCase {
    const char* fixture;
    IptcDigestState state;
};

// The fixtures' states as ExifTool sees them (IPTCDigest against CurrentIPTCDigest), but for
// the TIFF whose digest ExifTool took before padding: written together, so in step.
const StateCase kStateCases[] = {
    {"landscape.jpg", IptcDigestState::Absent},
    {"digest.jpg", IptcDigestState::Matching},
    {"stale_digest.jpg", IptcDigestState::Stale},
    {"scan.tif", IptcDigestState::Absent},
    {"digest.tif", IptcDigestState::Matching},
    {"digest_unpadded.tif", IptcDigestState::Matching},
    {"template.xmp", IptcDigestState::Absent},
};

TEST(IptcDigest, StateOfTheStoredDigestAgainstTheIim) {
    for (const StateCase& c : kStateCases) {
        EXPECT_EQ(ReadIptcDigestState(Photo(c.fixture)), c.state) << c.fixture;
    }
}

struct RefreshCase {
    const char* fixture;
    const char* storedDigest;   // ExifTool's IPTCDigest of the fixture
    const char* currentDigest;  // ExifTool's CurrentIPTCDigest of the fixture
};

// Each row pairs the digest the fixture stores with the digest its IIM bytes give now, so a
// refresh must turn the first into the second.
const RefreshCase kRefreshCases[] = {
    {"stale_digest.jpg", "d4d09f3514d6cb543a9ab76cc4fc8a09", "d292373b40770551cbe16c442a1abdfa"},
    {"digest_unpadded.tif", "839e1b436807817c884d0eaf21bb4657", "ee1f81edd043c5f79a7dfd6ccc29ff1c"},
};

TEST(IptcDigest, RefreshSetsTheDigestExifToolComputesAndNothingElse) {
    for (const RefreshCase& c : kRefreshCases) {
        const std::string before = Photo(c.fixture);
        // Finds the stored digest's bytes in the file, so the test knows which 16 bytes a refresh
        // may touch.
        const std::size_t at = before.find(FromHex(c.storedDigest));
        ASSERT_NE(at, std::string::npos) << c.fixture;
        std::string after = before;
        RefreshIptcDigest(after);
        EXPECT_EQ(after.substr(at, 16), FromHex(c.currentDigest)) << c.fixture;
        // Everything outside those 16 bytes must be unchanged: a refresh overwrites in place and
        // moves no data.
        EXPECT_EQ(after.substr(0, at) + after.substr(at + 16),
                  before.substr(0, at) + before.substr(at + 16))
            << c.fixture;
        EXPECT_EQ(ReadIptcDigestState(after), IptcDigestState::Matching) << c.fixture;
    }
}

TEST(IptcDigest, PhotoWithoutADigestIsLeftAsItIs) {
    for (const char* fixture : {"landscape.jpg", "scan.tif", "template.xmp"}) {
        const std::string before = Photo(fixture);
        std::string after = before;
        RefreshIptcDigest(after);
        EXPECT_EQ(after, before) << fixture;
    }
}

// A JPEG cut inside its image resources holds no digest that could be trusted or set.
TEST(IptcDigest, CutPhotoHasNoDigest) {
    const std::string whole = Photo("digest.jpg");
    const std::size_t resources = whole.find("Photoshop 3.0");
    ASSERT_NE(resources, std::string::npos);
    // The cut points run from just before the signature to 80 bytes past it. Each leaves the
    // resources incomplete, so nothing is read or written.
    for (const std::size_t keep : {resources - 2, resources + 20, resources + 60, resources + 80}) {
        std::string cut = whole.substr(0, keep);
        EXPECT_EQ(ReadIptcDigestState(cut), IptcDigestState::Absent) << keep;
        const std::string before = cut;
        RefreshIptcDigest(cut);
        EXPECT_EQ(cut, before) << keep;
    }
}

// A Photoshop document's image resources follow its 26-byte header and its colour mode data.
TEST(IptcDigest, PhotoshopDocumentsDigestIsReadAndKeptInStep) {
    // Builds one image resource: the signature, a big-endian id, an empty name padded to two
    // bytes, and a four-byte size with only its low byte set. The data must therefore be under 256
    // bytes, and odd-sized data gets one pad byte.
    auto resource = [](std::uint16_t id, const std::string& data) {
        std::string block = "8BIM" + std::string{static_cast<char>(id >> 8), static_cast<char>(id)};
        block += std::string(2, '\0');
        block += FromHex("000000") + static_cast<char>(data.size()) + data;
        return data.size() % 2 != 0 ? block + '\0' : block;
    };
    const std::string iim("\x1c\x02\x5a\x00\x04Lyon", 9);
    // Sixteen placeholder bytes, MD5's length, stand where a digest belongs. They do not match the
    // IIM, so the first state read is Stale.
    const std::string md5OfIim(16, 'x');
    const std::string resources = resource(0x0404, iim) + resource(0x0425, md5OfIim);
    // A 26-byte header (the signature plus 22 zero bytes), then 3 bytes of colour mode data with
    // their length, then the resource section with its length, then 8 zero bytes after it.
    std::string psd = "8BPS" + std::string(22, '\0') + FromHex("00000003") + "rgb" +
                      FromHex("000000") + static_cast<char>(resources.size()) + resources +
                      std::string(8, '\0');
    EXPECT_EQ(ReadIptcDigestState(psd), IptcDigestState::Stale);
    RefreshIptcDigest(psd);
    EXPECT_EQ(ReadIptcDigestState(psd), IptcDigestState::Matching);
    // The refresh overwrote the placeholder, since it no longer appears anywhere.
    EXPECT_EQ(psd.find(md5OfIim), std::string::npos);
    ASSERT_NE(psd.find("Lyon"), std::string::npos);
    // Changing one byte of the IIM value makes the stored digest stale again, so the digest covers
    // the IIM's bytes.
    psd[psd.find("Lyon")] = 'T';
    EXPECT_EQ(ReadIptcDigestState(psd), IptcDigestState::Stale);
}

}  // namespace
}  // namespace quorvane::photo
