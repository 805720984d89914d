#pragma once
// What the engine and a photo worker say to each other over their socket: a job (a photo's
// bytes and what to do with them) one way, the library's messages and the job's result the
// other. Each message is one frame: its length as 8 bytes, then its body. A result names the job
// it answers by the job's id, which the engine draws at random, so a worker cannot answer a job
// before it has it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "file_closer.h"
#include "preset_record.h"
#include "shared_bytes.h"
#include "user_text.h"

namespace quorvane::photo {

enum class JobKind : std::uint8_t {
    WritePhoto,    // WriteFieldsIntoPhoto
    WriteSidecar,  // WriteFieldsIntoSidecar
    ReadFields,    // ReadPhotoFields
};

struct WorkerJob {
    std::uint64_t id = 0;
    JobKind kind = JobKind::ReadFields;
    std::string path;  // for the library's errors only; the worker opens no file
    PresetRecord record;
    std::string bytes;
    // Instead of `bytes`: a read-only descriptor of the photo, opened and locked by the engine
    // and passed beside the frame, whose `fileSize` bytes the worker reads into `bytes`. Saves
    // the engine copying every photo through the socket.
    FileCloser file;
    std::uint64_t fileSize = 0;
    bool describe = false;  // also read the fields of the old and the new bytes
    // Fields the photo already holds a value for keep it; only its empty ones get the record's.
    bool keepExisting = false;
    // WriteSidecar: the photo the sidecar is for, read through `file` into `photoBytes` (none:
    // its embedded values are not needed).
    std::string photoPath;
    std::string photoBytes;  // the worker's own; never sent
};

// How a job the worker ran to its end went wrong.
enum class JobFailure : std::uint8_t {
    None,
    Error,        // a PresetError: `text` and `reason`
    Other,        // any other exception: its what() in `text`
    OutOfMemory,  // the worker's memory limit was reached
};

struct WorkerResult {
    JobFailure failure = JobFailure::None;
    UserText text;  // Error: the error's text and reason
    UserText reason;
    PhotoBytes bytes;                // the new bytes of a write
    bool unchanged = false;          // a write that would change nothing: no new bytes
    std::vector<UserText> cutInIim;  // WriteFieldsIntoPhoto's fields cut short in IIM
    std::vector<UserText> unread;    // ReadFields: what of the photo could not be read
    PresetRecord before;             // ReadFields, or describe: the old bytes' fields
    PresetRecord after;              // describe: the new bytes' fields
};

// A message on its way: a library's message (`log`) or the result of job `job`.
struct WorkerMessage {
    std::optional<std::string> log;
    std::uint64_t job = 0;
    WorkerResult result;
};

// A worker's message that is not one a sound worker sends, and why, as the photo's reason:
// "the photo worker's answer cannot be read".
class ReplyError : public std::runtime_error {
  public:
    explicit ReplyError(UserText reason)
        : std::runtime_error(reason.English()), reason_(std::move(reason)) {}
    const UserText& reason() const { return reason_; }

  private:
    UserText reason_;
};

// What a worker's texts may come to in one message: a reason or the library's words are a line
// or two, so a text that would fill in to more, or more texts than a result holds, is refused
// before it is ever filled in.
inline constexpr std::size_t kLongestWorkerText = std::size_t{64} << 10;
inline constexpr std::size_t kMostWorkerTexts = 256;

// A job's body but for its bytes, which follow it: sent as they are, never copied into it.
std::string EncodeJobHead(const WorkerJob& job);
std::string EncodeLog(std::string_view line);
// With `bytesInFile`, the result's bytes are not in the body: a sealed memory file holding
// them goes beside its frame (SealedFileOf).
std::string EncodeResult(const WorkerResult& result, std::uint64_t job, bool bytesInFile = false);

// Throw on a body that is not one the other side makes: std::runtime_error for a job,
// ReplyError for a worker's message. `file` is the descriptor that came with the frame, if any:
// a job or result that says its bytes are in a file takes it (a result's must be sealed); one
// that does not leaves it. A message's texts are held to kLongestWorkerText and
// kMostWorkerTexts.
WorkerJob DecodeJob(std::string_view body, FileCloser file = {});
WorkerMessage DecodeMessage(std::string_view body, FileCloser* file = nullptr);

// The 8 bytes that start the frame of a body of `length` bytes, and the frame around `body`.
std::string FrameHeader(std::uint64_t length);
std::string Frame(std::string body);
// The length of the body whose frame starts `buffer`, once its 8 bytes have arrived.
std::optional<std::uint64_t> FrameLength(std::string_view buffer);
inline constexpr std::size_t kFrameHeader = 8;

}  // namespace quorvane::photo
