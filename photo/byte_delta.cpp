/*
 * Builds, checks and replays the pieces that turn a rewritten file back into its earlier bytes,
 * and hashes bytes with Nettle's SHA-256. DeltaBetween takes the shared start and end as stretches
 * of the new bytes. It walks the middle, keeping equal runs at the same position as stretches and
 * short differing runs as old bytes, and keeps the rest of the old middle as its own bytes.
 * DeltaGives checks a delta against both byte strings, and ApplyDelta rebuilds the old bytes.
 */
#include "byte_delta.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <cstring>

namespace quorvane::photo {
namespace {

// A differing run longer than this, or one followed by fewer equal bytes than that, ends the
// bytes that stayed in place: what follows has moved, and is kept as old bytes.
constexpr std::size_t kLongestInPlaceRun = 64;
constexpr std::size_t kShortestEqualRun = 8;
constexpr std::size_t kBlock = 4096;

// How many bytes `a` and `b` share from their starts, compared a block at a time.
std::size_t CommonStart(const char* a, const char* b, std::size_t limit) {
    std::size_t at = 0;
    // Whole blocks go through memcmp first, then single bytes find the exact point within the last
    // block or the tail.
    while (at + kBlock <= limit && std::memcmp(a + at, b + at, kBlock) == 0) {
        at += kBlock;
    }
    while (at < limit && a[at] == b[at]) {
        ++at;
    }
    return at;
}

std::size_t CommonEnd(std::string_view a, std::string_view b, std::size_t limit) {
    std::size_t length = 0;
    while (length + kBlock <= limit &&
           std::memcmp(a.data() + a.size() - length - kBlock, b.data() + b.size() - length - kBlock,
                       kBlock) == 0) {
        length += kBlock;
    }
    while (length < limit && a[a.size() - 1 - length] == b[b.size() - 1 - length]) {
        ++length;
    }
    return length;
}

void AddStretch(ByteDelta& delta, std::uint64_t from, std::uint64_t length) {
    if (length > 0) {
        delta.pieces.push_back({true, from, length, {}});
    }
}

void AddOwn(ByteDelta& delta, std::string_view bytes) {
    if (bytes.empty()) {
        return;
    }
    // Consecutive own runs merge, so a delta never holds two own pieces in a row.
    if (!delta.pieces.empty() && !delta.pieces.back().fromNew) {
        delta.pieces.back().bytes.append(bytes);
    } else {
        delta.pieces.push_back({false, 0, 0, std::string(bytes)});
    }
}

}  // namespace

Digest DigestOf(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    Digest digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

std::size_t ByteDelta::OwnBytes() const {
    std::size_t own = 0;
    for (const DeltaPiece& piece : pieces) {
        own += piece.bytes.size();
    }
    return own;
}

ByteDelta DeltaBetween(std::string_view newBytes, std::string_view oldBytes) {
    ByteDelta delta;
    const std::size_t shorter = std::min(newBytes.size(), oldBytes.size());
    const std::size_t start = CommonStart(newBytes.data(), oldBytes.data(), shorter);
    // The end is limited to what is left after the common start, so the two never overlap: new
    // "AAA" and old "AAAA" give start 3 and end 0, not end 3.
    const std::size_t end = CommonEnd(newBytes, oldBytes, shorter - start);
    AddStretch(delta, 0, start);
    const std::string_view oldMiddle = oldBytes.substr(start, oldBytes.size() - start - end);
    const std::string_view newMiddle = newBytes.substr(start, newBytes.size() - start - end);
    const std::size_t inPlace = std::min(oldMiddle.size(), newMiddle.size());
    std::size_t at = 0;
    while (at < inPlace) {
        const std::size_t equal =
            CommonStart(newMiddle.data() + at, oldMiddle.data() + at, inPlace - at);
        // Until a break, the middles line up, so old position start + at is the same position in
        // the new bytes.
        AddStretch(delta, start + at, equal);
        at += equal;
        if (at == inPlace) {
            break;
        }
        std::size_t differing = 0;
        // The count can reach kLongestInPlaceRun + 1, which is how a run that is too long is told
        // apart below.
        while (at + differing < inPlace && differing <= kLongestInPlaceRun &&
               newMiddle[at + differing] != oldMiddle[at + differing]) {
            ++differing;
        }
        const std::size_t after = at + differing;
        const std::size_t followed = CommonStart(newMiddle.data() + after, oldMiddle.data() + after,
                                                 std::min(inPlace - after, kShortestEqualRun));
        // Example: new "ABCxDEF" and old "ABCyDEF" give start 3 and end 3. The single differing
        // byte ends the middle, so nothing breaks, and the pieces are a stretch of 3 from 0, own
        // "y", and a stretch of 3 from 4.
        if (differing > kLongestInPlaceRun || (after < inPlace && followed < kShortestEqualRun)) {
            break;
        }
        AddOwn(delta, oldMiddle.substr(at, differing));
        at = after;
    }
    AddOwn(delta, oldMiddle.substr(at));
    AddStretch(delta, newBytes.size() - end, end);
    return delta;
}

bool DeltaGives(const ByteDelta& delta, std::string_view newBytes, std::string_view oldBytes) {
    std::size_t at = 0;
    for (const DeltaPiece& piece : delta.pieces) {
        const std::size_t length = piece.fromNew ? piece.length : piece.bytes.size();
        // Both bounds are tested by subtracting from sizes already known to be no smaller, so no
        // sum can overflow.
        if (length > oldBytes.size() - at ||
            (piece.fromNew &&
             (piece.from > newBytes.size() || piece.length > newBytes.size() - piece.from))) {
            return false;
        }
        const char* source = piece.fromNew ? newBytes.data() + piece.from : piece.bytes.data();
        if (std::memcmp(source, oldBytes.data() + at, length) != 0) {
            return false;
        }
        at += length;
    }
    // Matching every piece is not enough, since the pieces must also cover all of the old bytes.
    return at == oldBytes.size();
}

std::optional<std::string> ApplyDelta(const ByteDelta& delta, std::string_view newBytes) {
    std::size_t total = 0;
    for (const DeltaPiece& piece : delta.pieces) {
        // Every stretch is checked before anything is built, so a bad delta gives nothing rather
        // than partial bytes.
        if (piece.fromNew &&
            (piece.from > newBytes.size() || piece.length > newBytes.size() - piece.from)) {
            return std::nullopt;
        }
        total += piece.fromNew ? piece.length : piece.bytes.size();
    }
    std::string old;
    old.reserve(total);
    for (const DeltaPiece& piece : delta.pieces) {
        if (piece.fromNew) {
            old.append(newBytes.substr(piece.from, piece.length));
        } else {
            old.append(piece.bytes);
        }
    }
    return old;
}

}  // namespace quorvane::photo
