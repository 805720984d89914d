// What the engine believes of a worker's result: bytes only where a write made them, no more
// than the photo could become, and of the kind and image data of the old ones.
#include "reply_check.h"

#include <gtest/gtest.h>

#include "../test_support.h"

namespace quorvane::photo {
namespace {

std::string Fixture(const std::string& name) {
    return quorvane::test::ReadBytes(quorvane::test::DataFile("photo/" + name));
}

// RefusedResult gives empty text when the worker's result is accepted, and the refusal reason
// otherwise. The cases cover writes, sidecars and reads.
TEST(ReplyCheck, AResultIsTakenOnlyAsTheJobCouldHaveMadeIt) {
    const std::string jpeg = Fixture("landscape.jpg");
    const std::string xmp = Fixture("template.xmp");
    const std::string script = "#!/bin/sh\nexit 0\n";
    const char* unreadable = "the photo worker's answer cannot be read";
    const struct {
        const char* name;
        JobKind kind;
        std::string before;
        std::string after;
        // With JobFailure::Error, any bytes returned make the answer unreadable, as the failure
        // case shows.
        JobFailure failure;
        const char* refusal;  // nullptr: taken
    } cases[] = {
        {"a photo rewritten", JobKind::WritePhoto, jpeg, jpeg, JobFailure::None, nullptr},
        {"a photo become a script", JobKind::WritePhoto, jpeg, script, JobFailure::None,
         "the photo worker's result changes the image data"},
        {"a photo grown past any metadata", JobKind::WritePhoto, jpeg,
         jpeg + std::string(LargestResult(jpeg.size()) - jpeg.size() + 1, '\0'), JobFailure::None,
         "the photo worker's result is larger than the photo may become"},
        {"a new sidecar", JobKind::WriteSidecar, "", xmp, JobFailure::None, nullptr},
        {"a sidecar become a script", JobKind::WriteSidecar, xmp, script, JobFailure::None,
         "the photo worker's result is not an XMP packet"},
        {"a read", JobKind::ReadFields, jpeg, "", JobFailure::None, nullptr},
        {"a read with bytes", JobKind::ReadFields, jpeg, jpeg, JobFailure::None, unreadable},
        {"a failure with bytes", JobKind::WritePhoto, jpeg, jpeg, JobFailure::Error, unreadable},
        {"a kind never rewritten", JobKind::WritePhoto, "GIF89a", "GIF89a", JobFailure::None,
         "the photo worker's result changes the image data"},
    };
    for (const auto& c : cases) {
        WorkerResult result;
        result.failure = c.failure;
        result.bytes = c.after;
        // ByteSource wraps the bytes the job started from, which are empty for a new sidecar.
        ByteSource before(c.before);
        const UserText refused = RefusedResult(c.kind, before, result);
        EXPECT_EQ(refused.English(), c.refusal == nullptr ? "" : c.refusal) << c.name;
    }
}

}  // namespace
}  // namespace quorvane::photo
