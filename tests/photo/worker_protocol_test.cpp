// What the engine and a worker send each other comes back as it was sent, and a message cut
// short or padded is refused rather than read as something else.
#include "worker_protocol.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "socket_descriptors.h"

namespace quorvane::photo {
namespace {

// Fills a failure kind, a translatable text with one argument, a verbatim reason, bytes with an
// embedded NUL, a counted plural text and two preset records. A round trip that loses any of them
// fails the checks below.
WorkerResult FullResult() {
    WorkerResult result;
    result.failure = JobFailure::Error;
    result.text = {Translatable("FileError", "Unable to open file \"%1\""),
                   {UserText::Verbatim("a.jpg")}};
    result.reason = UserText::Verbatim("Failed to read image data");
    result.bytes = std::string("\xFF\xD8\0\x01 bytes", 10);
    result.cutInIim.push_back(UserText::Counted(
        TranslatableCount("PhotoWarning", "%1 (%n bytes at most)", "%1 (%n byte at most)"), 2000,
        {UserText::Verbatim("Caption")}));
    result.before.Set(PresetField::City, "Kraków");
    result.after.Set(PresetField::Caption, "two\nlines");
    return result;
}

TEST(WorkerProtocol, JobsAndResultsComeBackAsSent) {
    WorkerJob job;
    // With the top bit set, the id shows it survives as a full unsigned 64-bit value, neither cut
    // short nor turned negative.
    job.id = 0x8000'0000'0000'0001;
    job.kind = JobKind::WriteSidecar;
    job.path = "DSC_5.NEF.xmp";
    job.record.Set(PresetField::Byline, "Anna; Jan");
    job.describe = true;
    // The embedded NUL shows the bytes are carried by length, not as a C string.
    job.bytes = std::string("<x\0y>", 5);
    // The head is encoded apart from the bytes. DecodeJob takes both joined in one body.
    const WorkerJob back = DecodeJob(EncodeJobHead(job) + job.bytes);
    EXPECT_EQ(back.id, job.id);
    EXPECT_EQ(back.kind, job.kind);
    EXPECT_EQ(back.path, job.path);
    EXPECT_TRUE(back.record == job.record);
    EXPECT_TRUE(back.describe);
    EXPECT_EQ(back.bytes, job.bytes);

    const WorkerResult sent = FullResult();
    const WorkerMessage message = DecodeMessage(EncodeResult(sent, job.id));
    ASSERT_FALSE(message.log);
    EXPECT_EQ(message.job, job.id);
    const WorkerResult& got = message.result;
    EXPECT_EQ(got.failure, sent.failure);
    EXPECT_EQ(got.text.English(), "Unable to open file \"a.jpg\"");
    EXPECT_EQ(got.text.context(), "FileError");
    EXPECT_EQ(got.reason.English(), sent.reason.English());
    EXPECT_TRUE(got.reason.verbatim());
    EXPECT_EQ(got.bytes.inMemory(), sent.bytes.inMemory());
    ASSERT_EQ(got.cutInIim.size(), 1u);
    EXPECT_EQ(got.cutInIim[0].English(), "Caption (2000 bytes at most)");
    EXPECT_TRUE(got.cutInIim[0].counted());  // so the window finds its plural forms
    EXPECT_TRUE(got.before == sent.before);
    EXPECT_TRUE(got.after == sent.after);

    // A log message decodes to its text in the log member rather than to a result.
    EXPECT_EQ(DecodeMessage(EncodeLog("Directory IFD0 is damaged")).log,
              "Directory IFD0 is damaged");
}

TEST(WorkerProtocol, CutOrPaddedMessagesAreRefused) {
    const std::string result = EncodeResult(FullResult(), 1);
    // Every prefix, from empty up to one byte short, must throw. A decoder that read a cut body as
    // a shorter valid message would fail here.
    for (std::size_t length = 0; length < result.size(); ++length) {
        EXPECT_THROW(DecodeMessage(result.substr(0, length)), std::runtime_error) << length;
    }
    // One byte past the end is refused too, so the decoder must end exactly where the message
    // does.
    EXPECT_THROW(DecodeMessage(result + "x"), std::runtime_error);
    WorkerJob job;
    job.bytes = "photo";
    const std::string body = EncodeJobHead(job) + job.bytes;
    // Cutting off the last photo byte, or adding one, is refused in a job just as in a result.
    EXPECT_THROW(DecodeJob(body.substr(0, body.size() - 1)), std::runtime_error);
    EXPECT_THROW(DecodeJob(body + "x"), std::runtime_error);
}

// A worker's reason that would fill in to more than a reason is refused before it is filled in:
// a few hundred bytes of "%1%1%1..." nested eight deep would come to petabytes.
TEST(WorkerProtocol, TextsBeyondTheirBudgetAreRefusedUnfilled) {
    // Wraps a verbatim "x" in depth layers. In each layer every %1 is filled with the whole layer
    // below, so the length is multiplied by the number of %1 in the pattern.
    auto nested = [](const std::string& pattern, int depth) {
        UserText text = UserText::Verbatim("x");
        for (int i = 0; i < depth; ++i) {
            text = UserText::Looked("PhotoReason", pattern, {text});
        }
        return text;
    };
    // 60 copies of %1 in 120 bytes. Two deep gives 60 × 60 = 3,600 bytes; eight deep gives 60^8,
    // about 1.7e14.
    std::string bomb;
    for (int i = 0; i < 60; ++i) {
        bomb += "%1";
    }
    const struct {
        const char* name;
        UserText reason;
        bool refused;
    } cases[] = {
        {"placeholders filling in without end", nested(bomb, 8), true},
        {"the same, two deep: 3,600 bytes", nested(bomb, 2), false},
        {"one text too long", UserText::Verbatim(std::string(kLongestWorkerText + 1, 'a')), true},
        {"a long reason", UserText::Verbatim(std::string(kLongestWorkerText, 'a')), false},
    };
    for (const auto& c : cases) {
        WorkerResult result;
        result.failure = JobFailure::Error;
        result.text = Translatable("PhotoError", "Unable to read \"%1\"");
        result.reason = c.reason;
        // EncodeResult runs outside the try and must take the oversized reason. Only DecodeMessage
        // is expected to throw, and with a ReplyError whose reason is user text.
        const std::string body = EncodeResult(result, 1);
        if (!c.refused) {
            EXPECT_EQ(DecodeMessage(body).result.reason.English(), c.reason.English()) << c.name;
            continue;
        }
        try {
            DecodeMessage(body);
            ADD_FAILURE() << c.name << ": taken";
        } catch (const ReplyError& error) {
            EXPECT_EQ(error.reason().English(),
                      "the photo worker's answer holds more text than it may")
                << c.name;
        }
    }
    // Each copy is "%1 and %1" eight deep. Each layer doubles the text and adds 5 bytes, so a copy
    // fills to 6 × 2^8 − 5 = 1,531 bytes. kFieldCount copies go into each of two lists.
    std::vector<UserText> many(kFieldCount, nested("%1 and %1", 8));
    WorkerResult result;
    result.cutInIim = many;
    result.unread = many;
    EXPECT_THROW(DecodeMessage(EncodeResult(result, 1)), ReplyError);  // too many texts
}

// A job's photo and a result's new bytes can travel as descriptors beside their frames; a
// result whose memory file the worker could still change is refused.
TEST(WorkerProtocol, DescriptorsGoBesideTheFrameAndOnlySealedBytesAreTaken) {
    int ends[2];
    // FileCloser closes both ends when the test returns.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    const FileCloser engine(ends[0]), worker(ends[1]);
    const std::string photo(100 * 1024, 'p');
    FileCloser sealed = SealedFileOf(photo);
    ASSERT_TRUE(sealed);
    // Only the four bytes of "head" travel in the frame; the 100 KiB photo goes through the
    // descriptor.
    ASSERT_EQ(SendWithDescriptor(engine.get(), "head", sealed.get()), 4);
    char got[8];
    FileCloser passed;
    ASSERT_EQ(ReceiveWithDescriptor(worker.get(), got, sizeof got, passed), 4);
    ASSERT_TRUE(passed);
    // The receiving side gets its own descriptor number for the file, not the one that was sent.
    EXPECT_NE(passed.get(), sealed.get());

    WorkerResult result;
    result.bytes = photo;
    // With true, the body leaves the bytes to a descriptor. Decoding with an empty FileCloser
    // throws, as the next check shows.
    const std::string body = EncodeResult(result, 1, true);
    FileCloser unused;
    EXPECT_THROW(DecodeMessage(body, &unused), std::runtime_error);  // no descriptor came
    // DecodeMessage takes the descriptor out of passed. The result's bytes are then in the file,
    // with the photo's size.
    const WorkerMessage message = DecodeMessage(body, &passed);
    ASSERT_TRUE(message.result.bytes.inFile());
    EXPECT_EQ(message.result.bytes.size(), photo.size());
    EXPECT_FALSE(passed);  // taken by the result

    // Same size and content as the sealed file but written without seals, so only the missing
    // seals can cause the refusal.
    FileCloser open(::memfd_create("unsealed", MFD_CLOEXEC));
    ASSERT_EQ(::write(open.get(), photo.data(), photo.size()), static_cast<ssize_t>(photo.size()));
    EXPECT_THROW(DecodeMessage(body, &open), std::runtime_error);

    // Two descriptors on one read are not one frame's.
    FileCloser first = SealedFileOf("a"), second = SealedFileOf("b");
    ASSERT_EQ(SendWithDescriptor(engine.get(), "x", first.get()), 1);
    ASSERT_EQ(SendWithDescriptor(engine.get(), "y", second.get()), 1);
    FileCloser one;
    // The first receive takes one byte and a descriptor. The second, reusing the same FileCloser,
    // must fail with errno EPROTO instead of returning a byte.
    ASSERT_EQ(ReceiveWithDescriptor(worker.get(), got, 1, one), 1);
    EXPECT_EQ(ReceiveWithDescriptor(worker.get(), got, 1, one), -1);
    EXPECT_EQ(errno, EPROTO);
}

}  // namespace
}  // namespace quorvane::photo
