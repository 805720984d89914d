// The undo journal's parts: read back as written, and refused with a reason when any byte of
// them cannot be trusted.

#include "apply_journal.h"

#include <gtest/gtest.h>

namespace quorvane::photo {
namespace {

// Builds two entries. The first replaces a photo in place: it keeps a delta from the new bytes
// back to the old ones, with the size and digest of both. The second is a sidecar the apply
// created: it is marked created and has only its new size and digest.
std::vector<JournalEntry> SampleEntries() {
    JournalEntry replaced;
    replaced.photo = "/card/DCIM/100NCZ_6/DSC_0001.JPG";
    replaced.path = replaced.photo;
    const std::string oldBytes = "old head, the same image";
    const std::string newBytes = "new head with more, the same image";
    // The new bytes come first, so applying the delta to the new bytes gives back the old ones, as
    // the test below checks.
    replaced.delta = DeltaBetween(newBytes, oldBytes);
    replaced.newSize = newBytes.size();
    replaced.newDigest = DigestOf(newBytes);
    replaced.oldSize = oldBytes.size();
    replaced.oldDigest = DigestOf(oldBytes);
    JournalEntry created;
    created.photo = "/card/DCIM/100NCZ_6/DSC_0002.NEF";
    created.path = "/card/DCIM/100NCZ_6/DSC_0002.xmp";
    created.created = true;
    created.newSize = 3;
    created.newDigest = DigestOf("xmp");
    return {replaced, created};
}

TEST(ApplyJournalTest, ReadsBackWhatWasWritten) {
    const std::vector<JournalEntry> written = SampleEntries();
    // The encoded part is decoded straight back. The name passed to DecodeJournalPart is used only
    // in error messages.
    const std::vector<JournalEntry> read =
        DecodeJournalPart(EncodeJournalPart(1766016000, written), "part");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].path, written[0].path);
    EXPECT_FALSE(read[0].created);
    EXPECT_EQ(read[0].oldDigest, written[0].oldDigest);
    EXPECT_EQ(read[0].newSize, written[0].newSize);
    EXPECT_EQ(ApplyDelta(read[0].delta, "new head with more, the same image"),
              "old head, the same image");
    EXPECT_EQ(read[1].path, "/card/DCIM/100NCZ_6/DSC_0002.xmp");
    EXPECT_EQ(read[1].photo, "/card/DCIM/100NCZ_6/DSC_0002.NEF");
    EXPECT_TRUE(read[1].created);
    EXPECT_EQ(read[1].newDigest, DigestOf("xmp"));
}

// A part whose checksum is made again after a change, as a careless edit would not, still
// has to be refused by its structure.
std::string Resealed(std::string bytes) {
    // Takes it that the part ends with a 32-byte digest of everything before it. The trailing 32
    // bytes are dropped, the rest is hashed again and the new digest is appended, so only the
    // structure checks can catch the change.
    bytes.resize(bytes.size() - 32);
    const Digest digest = DigestOf(bytes);
    return bytes + std::string(reinterpret_cast<const char*>(digest.data()), digest.size());
}

TEST(ApplyJournalTest, RefusesADamagedPartWithItsReason) {
    const std::string good = EncodeJournalPart(1766016000, SampleEntries());
    std::string flipped = good;
    // Flipping one bit in the middle is enough to break the checksum.
    flipped[good.size() / 2] ^= 0x20;
    std::string newer = good;
    newer[14] = 2;  // the format's version
    std::string overlong = good;
    // Size minus 36 is the 4 bytes just before the 32-byte checksum. Setting the count to 0x7F
    // claims far more pieces than the bytes that follow can hold.
    overlong[good.size() - 36] = '\x7F';  // the last entry's count of pieces
    const struct {
        const char* name;
        std::string bytes;
        // The 20-byte prefix is expected to be refused as incomplete, not as a checksum mismatch.
        // The resealed cases get past the checksum and are refused for their magic, their version
        // or their lengths.
        const char* reason;
    } cases[] = {
        {"a byte changed", flipped, "Its checksum does not match: it was changed or cut short"},
        {"cut short", good.substr(0, good.size() - 100),
         "Its checksum does not match: it was changed or cut short"},
        {"empty of all but a few bytes", good.substr(0, 20),
         "It ends before what it holds is complete"},
        {"not a journal", Resealed("PK\x03\x04" + good.substr(4)), "It is not an undo journal"},
        {"a newer format", Resealed(newer),
         "It was written in format 2, which this version cannot read"},
        {"a length past its end", Resealed(overlong), "It ends before what it holds is complete"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        try {
            DecodeJournalPart(item.bytes, "/state/part-0001");
            ADD_FAILURE() << "read";
        } catch (const JournalDamagedError& error) {
            // Every case gets the same message naming the part's path. Only reason() says what was
            // wrong.
            EXPECT_STREQ(error.what(),
                         "The undo journal \"/state/part-0001\" is damaged; nothing was taken "
                         "back");
            EXPECT_EQ(error.reason(), item.reason);
        }
    }
}

}  // namespace
}  // namespace quorvane::photo
