/*
 * Finds an AFCP trailer at the end of a JPEG and rewrites the absolute offsets in its end record
 * and directory entries when the bytes before the trailer change length. FindTrailer checks the
 * trailer's position and entry count. TailWithAfcpMoved copies the tail from a given point and
 * patches offsets in it. MendAfcpTrailer measures how far the first scan moved between the
 * original and the rewritten JPEG, then splices the patched tail in at the new scan start.
 */
#include "afcp_trailer.h"

#include <limits>

#include "jpeg_segments.h"
#include "preset_error.h"

namespace quorvane::photo {
namespace {

constexpr std::size_t kRecordSize = 12;  // the header, the end record and each entry
constexpr std::size_t kStartField = 4;   // in the end record
constexpr std::size_t kCountField = 6;   // in the header
constexpr std::size_t kOffsetField = 8;  // in an entry

// Holds the absolute positions in the JPEG of the header and the end record, the entry count, and
// whether numbers are big-endian.
struct Trailer {
    std::size_t header;
    std::size_t endRecord;
    std::size_t entries;
    bool bigEndian;
};

// Reads `width` bytes as an unsigned number, most significant first when `big`; bytes 01 02 read
// little-endian give 0x0201. The caller keeps at + width within bytes.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t at, std::size_t width, bool big) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (big ? i : width - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

// Writes all four bytes of `value`: byte i (counting from the low byte) goes to at+3-i when
// big-endian and to at+i otherwise.
void WriteNumber(std::string& bytes, std::size_t at, std::uint32_t value, bool big) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + (big ? 3 - i : i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::optional<Trailer> FindTrailer(std::string_view jpeg, std::size_t from) {
    // The bytes past `from` must hold at least a header and an end record. Testing size < from
    // first keeps the subtraction from wrapping.
    if (jpeg.size() < from || jpeg.size() - from < 2 * kRecordSize) {
        return std::nullopt;
    }
    const std::size_t endRecord = jpeg.size() - kRecordSize;
    const std::string_view mark = jpeg.substr(endRecord, 4);
    if (mark != "AXS!" && mark != "AXS*") {
        return std::nullopt;
    }
    const bool big = mark.back() == '!';
    const std::size_t header = ReadNumber(jpeg, endRecord + kStartField, 4, big);
    // The header must lie at or past `from`, leave room for the end record, and repeat the end
    // record's mark, so a stray mark at the very end is not taken for a trailer.
    if (header < from || header > endRecord - kRecordSize || jpeg.substr(header, 4) != mark) {
        return std::nullopt;
    }
    const std::size_t entries = ReadNumber(jpeg, header + kCountField, 2, big);
    // Entries sit between the header and the end record. With the header at 900 and the end record
    // at 988, at most (988 - 900 - 12) / 12 = 6 entries fit.
    if (entries > (endRecord - header - kRecordSize) / kRecordSize) {
        return std::nullopt;
    }
    return Trailer{header, endRecord, entries, big};
}

}  // namespace

std::optional<std::string> TailWithAfcpMoved(std::string_view jpeg, std::size_t from,
                                             std::int64_t shift) {
    std::string tail(jpeg.substr(std::min(from, jpeg.size())));
    const std::optional<Trailer> trailer = FindTrailer(jpeg, from);
    // With no trailer or no shift, the tail comes back as an unchanged copy.
    if (!trailer || shift == 0) {
        return tail;
    }
    // `at` is where an offset lies in `jpeg`; only offsets into what moves are moved.
    const auto move = [&](std::size_t at) {
        const std::uint32_t old = ReadNumber(jpeg, at, 4, trailer->bigEndian);
        const std::int64_t moved = static_cast<std::int64_t>(old) + shift;
        // An offset pointing before `from` points into bytes that do not move, so it is left as it
        // is.
        if (old < from) {
            return true;
        }
        if (moved < 0 || moved > std::numeric_limits<std::uint32_t>::max()) {
            return false;
        }
        // Since the header lies at or past `from`, every patched position is inside the tail. For
        // example, with from 500 and shift +20, a header offset of 900 becomes 920, written at
        // tail position at - 500.
        WriteNumber(tail, at - from, static_cast<std::uint32_t>(moved), trailer->bigEndian);
        return true;
    };
    if (!move(trailer->endRecord + kStartField)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < trailer->entries; ++i) {
        // Entry i's offset sits in the (i+1)th record after the header, at byte 8.
        if (!move(trailer->header + kRecordSize * (i + 1) + kOffsetField)) {
            return std::nullopt;
        }
    }
    return tail;
}

void MendAfcpTrailer(std::string_view original, std::string& written, const std::string& path) {
    const std::optional<std::size_t> oldScan = ReadJpegLayout(original).scanStart;
    const std::optional<std::size_t> newScan = ReadJpegLayout(written).scanStart;
    if (!oldScan || !newScan || !FindTrailer(original, *oldScan)) {
        return;
    }
    // Positive when the rewrite grew the bytes before the scan, negative when it shrank them.
    const std::int64_t shift =
        static_cast<std::int64_t>(*newScan) - static_cast<std::int64_t>(*oldScan);
    const std::optional<std::string> tail = TailWithAfcpMoved(original, *oldScan, shift);
    if (!tail) {
        throw FileWriteError(
            path, Translatable("PhotoReason", "Rewriting it would break its AFCP trailer"));
    }
    // Everything in `written` from its scan on is replaced by the original's patched tail, relying
    // on the rewrite leaving those bytes otherwise unchanged.
    written.replace(*newScan, std::string::npos, *tail);
}

}  // namespace quorvane::photo
