#pragma once
// What the engine and a photo worker say to each other over their socket: a job (a photo's
// bytes and what to do with them) one way, the library's messages and the job's result the
// other. Each message is one frame: its length as 8 bytes, then its body.

#include <cstddef>
#include <cstdint>
#include <optional>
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

// A message on its way: a library's message (`log`) or a job's result.
struct WorkerMessage {
    std::optional<std::string> log;
    WorkerResult result;
};

// A job's body but for its bytes, which follow it: sent as they are, never copied into it.
std::string EncodeJobHead(const WorkerJob& job);
std::string EncodeLog(std::string_view line);
// With `bytesInFile`, the result's bytes are not in the body: a sealed memory file holding
// them goes beside its frame (SealedFileOf).
std::string EncodeResult(const WorkerResult& result, bool bytesInFile = false);

// Throw std::runtime_error on a body that is not one the other side makes. `file` is the
// descriptor that came with the frame, if any: a job or result that says its bytes are in a
// file takes it (a result's must be sealed, and is mapped); one that does not leaves it.
WorkerJob DecodeJob(std::string_view body, FileCloser file = {});
WorkerMessage DecodeMessage(std::string_view body, FileCloser* file = nullptr);

// The 8 bytes that start the frame of a body of `length` bytes, and the frame around `body`.
std::string FrameHeader(std::uint64_t length);
std::string Frame(std::string body);
// The length of the body whose frame starts `buffer`, once its 8 bytes have arrived.
std::optional<std::uint64_t> FrameLength(std::string_view buffer);
inline constexpr std::size_t kFrameHeader = 8;

}  // namespace quorvane::photo
