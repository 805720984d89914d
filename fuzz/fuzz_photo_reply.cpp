// A photo worker's answers as the engine reads them: frames cut out of arbitrary bytes, each
// decoded as a message, and each result checked against the old photo, held in memory and read
// through a descriptor alike. No answer may crash the engine, and both readings must agree.
//
// Input: one byte for the job's kind, the old photo's length (4 bytes, little-endian), the old
// photo, then the worker's frames.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "file_closer.h"
#include "fuzz_checks.h"
#include "reply_check.h"
#include "whole_file.h"
#include "worker_protocol.h"

namespace quorvane::fuzz {
namespace {

constexpr std::size_t kMostFrames = 16;

std::uint32_t LittleEndian32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
    return value;
}

void CheckResult(photo::JobKind kind, std::string_view old, int oldFile,
                 const photo::WorkerResult& result) {
    photo::ByteSource inMemory(old);
    photo::ByteSource inFile(oldFile, old.size());
    const UserText fromMemory = photo::RefusedResult(kind, inMemory, result);
    const UserText fromFile = photo::RefusedResult(kind, inFile, result);
    Require(fromMemory.English() == fromFile.English(),
            "the old photo checks the same in memory and through its descriptor");
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvane;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() < 5) {
        return 0;
    }
    const auto kind = static_cast<photo::JobKind>(static_cast<unsigned char>(input[0]) % 3);
    const std::size_t oldSize = fuzz::LittleEndian32(input.substr(1, 4));
    input.remove_prefix(5);
    if (oldSize > input.size()) {
        return 0;
    }
    const std::string_view old = input.substr(0, oldSize);
    std::string_view stream = input.substr(oldSize);
    const FileCloser oldFile(::memfd_create("old", MFD_CLOEXEC));
    fuzz::Require(oldFile && WriteAll(oldFile.get(), old), "the old photo goes in a memory file");

    for (std::size_t frames = 0; frames < fuzz::kMostFrames; ++frames) {
        const std::optional<std::uint64_t> length = photo::FrameLength(stream);
        if (!length || *length > stream.size() - photo::kFrameHeader) {
            break;
        }
        const std::string_view body = stream.substr(photo::kFrameHeader, *length);
        stream.remove_prefix(photo::kFrameHeader + *length);
        photo::WorkerMessage message;
        try {
            message = photo::DecodeMessage(body);
        } catch (const photo::ReplyError&) {
            continue;  // refused, as the engine refuses it: the worker is killed
        }
        if (!message.log) {
            fuzz::CheckResult(kind, old, oldFile.get(), message.result);
        }
    }
    return 0;
}
