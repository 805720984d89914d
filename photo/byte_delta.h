#pragma once
// How to turn a file's new bytes back into its old ones when a rewrite changed only a few places
// in it: the old bytes as a list of pieces, each a stretch of the new bytes or bytes of its own.
// An apply keeps this for undo instead of a copy of the photo.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::photo {

using Digest = std::array<unsigned char, 32>;  // SHA-256

Digest DigestOf(std::string_view bytes);

struct DeltaPiece {
    bool fromNew = false;      // a stretch of the new bytes, else `bytes` themselves
    std::uint64_t from = 0;    // where the stretch starts in the new bytes
    std::uint64_t length = 0;  // the stretch's length
    std::string bytes;
};

struct ByteDelta {
    std::vector<DeltaPiece> pieces;
    // How many of the old bytes the delta holds itself.
    std::size_t OwnBytes() const;
};

// The delta that turns `newBytes` into `oldBytes`: their common start and end taken from the new
// bytes, and between them the differing runs of bytes that stayed in place (a rewrite that
// repoints entries and appends their values), then the old bytes that are left.
ByteDelta DeltaBetween(std::string_view newBytes, std::string_view oldBytes);

// True when `delta` turns `newBytes` into exactly `oldBytes`, compared without a copy.
bool DeltaGives(const ByteDelta& delta, std::string_view newBytes, std::string_view oldBytes);

// The old bytes `delta` makes from `newBytes`; nothing when a stretch reaches past them.
std::optional<std::string> ApplyDelta(const ByteDelta& delta, std::string_view newBytes);

}  // namespace quorvane::photo
