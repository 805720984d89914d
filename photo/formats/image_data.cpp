/*
 * Decides whether a rewritten JPEG or TIFF still holds the old file's image bytes by walking both
 * files side by side through ByteSource views. For JPEG, NextKeptSegment skips application
 * segments. The remaining segments are paired in order and compared. The scan is then compared up
 * to any AFCP trailer. For TIFF, TiffHeaderOf yields the byte order and first directory,
 * TiffReader decodes directories and entries, and TiffComparison walks both directory chains in
 * step, recursing into sub-directories. Counters on the comparison cap directories visited and
 * image bytes compared over the whole walk, so loops and overlaps end in false.
 */
#include "image_data.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "jpeg_segments.h"

namespace quorvane::photo {
namespace {

using Size = std::uint64_t;

// Markers 0xE0 to 0xEF are APP0 to APP15, the segments a metadata rewrite may change.
bool IsApplication(unsigned char marker) {
    return marker >= 0xE0 && marker <= 0xEF;
}

// The same `length` bytes at `at` in `a` and at `bAt` in `b`, compared a window at a time.
bool SameRange(ByteSource& a, Size aAt, ByteSource& b, Size bAt, Size length) {
    while (length > 0) {
        // A range longer than one view is split into windows of at most kLongestView bytes. A view
        // that cannot be had on either side counts as a difference.
        const auto step =
            static_cast<std::size_t>(std::min<Size>(length, ByteSource::kLongestView));
        const std::optional<std::string_view> x = a.View(aAt, step);
        const std::optional<std::string_view> y = b.View(bAt, step);
        if (!x || !y || *x != *y) {
            return false;
        }
        aAt += step;
        bAt += step;
        length -= step;
    }
    return true;
}

// The next segment from `at` on that is not an application segment, or the scan; Broken also
// once more than kMostJpegSegments were passed.
JpegStep NextKeptSegment(ByteSource& bytes, std::size_t& at, std::size_t& passed) {
    for (;;) {
        const JpegStep step = NextJpegSegment(bytes, at);
        if (step.kind != JpegStep::Kind::Segment) {
            return step;
        }
        // `passed` counts every segment, application ones too, and is owned by the caller, so the
        // limit holds across calls for one file.
        if (++passed > kMostJpegSegments) {
            return {};
        }
        // The next search starts past this segment's data whether or not the segment is kept.
        at = step.segment.dataStart + step.segment.dataSize;
        if (!IsApplication(step.segment.marker)) {
            return step;
        }
    }
}

// Four bytes as a number in the given order: 01 02 03 04 reads 0x01020304 big-endian and
// 0x04030201 little-endian.
std::uint32_t Number32(std::string_view bytes, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[bigEndian ? i : 3 - i]);
    }
    return value;
}

std::uint16_t Number16(std::string_view bytes, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    return static_cast<std::uint16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

// Where an AFCP trailer starts when `bytes` end with one: its last 12 bytes are "AXS!" or "AXS*"
// (the byte order) and its start, where the same four bytes begin it.
std::optional<Size> AfcpTrailerStart(ByteSource& bytes) {
    if (bytes.size() < 12) {
        return std::nullopt;
    }
    const std::optional<std::string_view> end = bytes.View(bytes.size() - 12, 12);
    if (!end || end->substr(0, 3) != "AXS" || ((*end)[3] != '!' && (*end)[3] != '*')) {
        return std::nullopt;
    }
    const std::string signature(end->substr(0, 4));
    // The fourth signature byte gives the order of the start offset: '!' big-endian, '*'
    // little-endian.
    const Size start = Number32(end->substr(4, 4), signature[3] == '!');
    const std::optional<std::string_view> head = bytes.View(start, 4);
    // A start inside the last 12 bytes, or one not opening with the same four signature bytes, is
    // not taken as a trailer.
    if (start >= bytes.size() - 12 || !head || *head != signature) {
        return std::nullopt;
    }
    return start;
}

}  // namespace

bool SameJpegImageData(ByteSource& before, ByteSource& after) {
    for (ByteSource* bytes : {&before, &after}) {
        // Both files must open with the start-of-image marker FF D8; segments are read from byte 2
        // on.
        if (bytes->ByteAt(0) != 0xFF || bytes->ByteAt(1) != 0xD8) {
            return false;
        }
    }
    std::size_t oldAt = 2;
    std::size_t newAt = 2;
    // Positions and counts are kept per file, since the skipped application segments may differ in
    // number and size.
    std::size_t oldPassed = 0;
    std::size_t newPassed = 0;
    for (;;) {
        const JpegStep old = NextKeptSegment(before, oldAt, oldPassed);
        const JpegStep now = NextKeptSegment(after, newAt, newPassed);
        // Any Broken step gives false: on the old side directly, on the new side because its kind
        // then differs.
        if (old.kind == JpegStep::Kind::Broken || old.kind != now.kind) {
            return false;
        }
        // The whole segment, marker and length field included, from its start to the end of its
        // data.
        const Size oldLength = old.segment.dataStart + old.segment.dataSize - old.segment.start;
        const Size newLength = now.segment.dataStart + now.segment.dataSize - now.segment.start;
        if (old.kind == JpegStep::Kind::Scan) {
            // The trailer is looked for in `before` only. The image runs from the scan's start to
            // the trailer, or to the end of the file when there is none.
            const Size oldEnd = AfcpTrailerStart(before).value_or(before.size());
            const Size imageLength = oldEnd - old.segment.start;
            // Both files must hold equally many bytes from the scan on, but the trailer bytes are
            // not compared. E.g. scan at 600, trailer at 9900, file of 10000: `after` with its
            // scan at s must be s+9400 long, and 9300 bytes must match.
            return after.size() - now.segment.start == before.size() - old.segment.start &&
                   SameRange(before, old.segment.start, after, now.segment.start, imageLength);
        }
        // Kept segments must match in length and every byte, though their positions may shift with
        // the application segments before them.
        if (oldLength != newLength ||
            !SameRange(before, old.segment.start, after, now.segment.start, oldLength)) {
            return false;
        }
    }
}

namespace {

// A directory entry is 12 bytes: tag, type, count, then four bytes holding the values or their
// offset.
constexpr std::size_t kEntrySize = 12;
// TIFF field types SHORT, LONG and IFD, the only ones Value reads.
constexpr std::uint16_t kShort = 3;
constexpr std::uint16_t kLong = 4;
constexpr std::uint16_t kDirectory = 13;
// SubIFDs: its values are offsets of further directory chains.
constexpr std::uint16_t kSubDirectoriesTag = 330;
// Where each image lies and how long it is: strips, tiles, and an embedded JPEG thumbnail.
constexpr std::array<std::pair<std::uint16_t, std::uint16_t>, 3> kImageTags{
    {{273, 279}, {324, 325}, {513, 514}}};
// Far more than a real TIFF has (a page, its thumbnail, a few previews in sub-directories); a
// chain that loops ends the walk there.
constexpr std::size_t kMostDirectories = 256;
// A directory at this depth that has sub-directories fails the comparison. The main chain is depth
// 0.
constexpr int kDeepestSubDirectory = 4;

// valuesAt is where the values begin: inside the entry when they fit in four bytes, else at the
// offset stored there.
struct Entry {
    std::uint16_t type = 0;
    std::uint32_t count = 0;
    Size valuesAt = 0;
};

class TiffReader {
  public:
    TiffReader(ByteSource& bytes, bool bigEndian) : bytes_(bytes), bigEndian_(bigEndian) {}

    std::optional<std::uint16_t> EntryCount(Size directory) {
        const auto count = bytes_.View(directory, 2);
        if (!count) {
            return std::nullopt;
        }
        const std::uint16_t entries = Number16(*count, bigEndian_);
        // The count is given only when all entries and the four-byte next pointer after them can
        // be viewed, so later reads in this directory succeed.
        if (!bytes_.View(directory + 2, entries * kEntrySize + 4)) {
            return std::nullopt;
        }
        return entries;
    }

    // The entry `tag` of the directory at `directory`, of `count` entries.
    std::optional<Entry> Find(Size directory, std::uint16_t count, std::uint16_t tag) {
        // The first entry with the tag wins. A missing tag gives nothing.
        for (std::uint16_t i = 0; i < count; ++i) {
            const auto raw = bytes_.View(directory + 2 + i * kEntrySize, kEntrySize);
            if (!raw) {
                return std::nullopt;
            }
            if (Number16(*raw, bigEndian_) != tag) {
                continue;
            }
            Entry entry{Number16(raw->substr(2), bigEndian_), Number32(raw->substr(4), bigEndian_),
                        directory + 2 + i * kEntrySize + 8};
            // Types other than SHORT count four bytes wide. Two SHORTs fit in the entry, but three
            // need 6 bytes and so lie at the stored offset.
            const Size width = entry.type == kShort ? 2 : 4;
            if (Size{entry.count} * width > 4) {
                entry.valuesAt = Number32(raw->substr(8), bigEndian_);
            }
            return entry;
        }
        return std::nullopt;
    }

    // Value `index` of an entry of SHORT, LONG or IFD numbers.
    std::optional<std::uint32_t> Value(const Entry& entry, std::uint32_t index) {
        if (entry.type == kShort) {
            const auto value = bytes_.View(entry.valuesAt + Size{index} * 2, 2);
            return value ? std::optional<std::uint32_t>(Number16(*value, bigEndian_))
                         : std::nullopt;
        }
        if (entry.type == kLong || entry.type == kDirectory) {
            const auto value = bytes_.View(entry.valuesAt + Size{index} * 4, 4);
            return value ? std::optional<std::uint32_t>(Number32(*value, bigEndian_))
                         : std::nullopt;
        }
        // Other types give nothing, which every caller treats as a difference.
        return std::nullopt;
    }

    // The next directory's offset follows the entries; SameChain stops at 0.
    std::optional<std::uint32_t> NextDirectory(Size directory, std::uint16_t count) {
        const auto next = bytes_.View(directory + 2 + Size{count} * kEntrySize, 4);
        return next ? std::optional<std::uint32_t>(Number32(*next, bigEndian_)) : std::nullopt;
    }

    ByteSource& bytes() { return bytes_; }

  private:
    ByteSource& bytes_;
    bool bigEndian_;
};

// The counters are shared by every chain and sub-chain, so one object serves a single top-level
// SameChain.
class TiffComparison {
  public:
    TiffComparison(TiffReader& before, TiffReader& after) : before_(before), after_(after) {}

    // The chain of directories from `oldFirst` and `newFirst`, each with its sub-directories.
    bool SameChain(Size oldFirst, Size newFirst, int depth) {
        Size old = oldFirst;
        Size now = newFirst;
        // Both chains must reach offset 0 at the same step; one ending first is a difference.
        while (old != 0 || now != 0) {
            if (old == 0 || now == 0 || ++directories_ > kMostDirectories) {
                return false;
            }
            const auto oldCount = before_.EntryCount(old);
            const auto newCount = after_.EntryCount(now);
            if (!oldCount || !newCount) {
                // A chain that ends in bytes that are no directory ends the same in both.
                return !oldCount && !newCount && old == now;
            }
            if (!SameImages(old, *oldCount, now, *newCount) ||
                !SameSubDirectories(old, *oldCount, now, *newCount, depth)) {
                return false;
            }
            const auto oldNext = before_.NextDirectory(old, *oldCount);
            const auto newNext = after_.NextDirectory(now, *newCount);
            if (!oldNext || !newNext) {
                return false;
            }
            old = *oldNext;
            now = *newNext;
        }
        return true;
    }

  private:
    bool SameImages(Size old, std::uint16_t oldCount, Size now, std::uint16_t newCount) {
        // For strips, tiles and thumbnail, each tag must be present in both directories or in
        // neither.
        for (const auto& [offsetsTag, lengthsTag] : kImageTags) {
            const auto oldOffsets = before_.Find(old, oldCount, offsetsTag);
            const auto newOffsets = after_.Find(now, newCount, offsetsTag);
            const auto oldLengths = before_.Find(old, oldCount, lengthsTag);
            const auto newLengths = after_.Find(now, newCount, lengthsTag);
            if (oldOffsets.has_value() != newOffsets.has_value() ||
                oldLengths.has_value() != newLengths.has_value()) {
                return false;
            }
            // Offsets or lengths missing in the old directory, and thus in the new, leave this
            // layout nothing to compare.
            if (!oldOffsets || !oldLengths) {
                continue;
            }
            if (oldOffsets->count != newOffsets->count || oldLengths->count != oldOffsets->count ||
                newLengths->count != oldOffsets->count) {
                return false;
            }
            // Pieces are paired by index. Their offsets may differ between the files, but byte
            // counts must be equal and the bytes at the two offsets the same.
            for (std::uint32_t i = 0; i < oldOffsets->count; ++i) {
                const auto oldAt = before_.Value(*oldOffsets, i);
                const auto newAt = after_.Value(*newOffsets, i);
                const auto oldLength = before_.Value(*oldLengths, i);
                const auto newLength = after_.Value(*newLengths, i);
                if (!oldAt || !newAt || !oldLength || oldLength != newLength) {
                    return false;
                }
                // Images that overlap could make the comparison as long as the file many times.
                compared_ += *oldLength;
                // The running total over all directories may not pass the old file's size: in a
                // 1000-byte file, two 600-byte strips stop at the second.
                if (compared_ > before_.bytes().size() ||
                    !SameRange(before_.bytes(), *oldAt, after_.bytes(), *newAt, *oldLength)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool SameSubDirectories(Size old, std::uint16_t oldCount, Size now, std::uint16_t newCount,
                            int depth) {
        const auto oldSubs = before_.Find(old, oldCount, kSubDirectoriesTag);
        const auto newSubs = after_.Find(now, newCount, kSubDirectoriesTag);
        if (oldSubs.has_value() != newSubs.has_value()) {
            return false;
        }
        if (!oldSubs) {
            return true;
        }
        if (oldSubs->count != newSubs->count || depth >= kDeepestSubDirectory) {
            return false;
        }
        for (std::uint32_t i = 0; i < oldSubs->count; ++i) {
            const auto oldSub = before_.Value(*oldSubs, i);
            const auto newSub = after_.Value(*newSubs, i);
            // Each SubIFD value starts a chain of its own, compared one level deeper.
            if (!oldSub || !newSub || !SameChain(*oldSub, *newSub, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    TiffReader& before_;
    TiffReader& after_;
    std::size_t directories_ = 0;
    Size compared_ = 0;
};

// The byte order of a TIFF header, and its first directory.
std::optional<std::pair<bool, std::uint32_t>> TiffHeaderOf(ByteSource& bytes) {
    // Eight-byte header: "II" little-endian or "MM" big-endian, the number 42, then the first
    // directory's offset.
    const auto header = bytes.View(0, 8);
    if (!header || (header->substr(0, 2) != "II" && header->substr(0, 2) != "MM")) {
        return std::nullopt;
    }
    const bool bigEndian = (*header)[0] == 'M';
    if (Number16(header->substr(2), bigEndian) != 42) {
        return std::nullopt;
    }
    return std::pair{bigEndian, Number32(header->substr(4), bigEndian)};
}

}  // namespace

bool SameTiffImageData(ByteSource& before, ByteSource& after) {
    const auto oldHeader = TiffHeaderOf(before);
    const auto newHeader = TiffHeaderOf(after);
    // Files of different byte order fail at once.
    if (!oldHeader || !newHeader || oldHeader->first != newHeader->first) {
        return false;
    }
    TiffReader oldReader(before, oldHeader->first);
    TiffReader newReader(after, newHeader->first);
    TiffComparison comparison(oldReader, newReader);
    return comparison.SameChain(oldHeader->second, newHeader->second, 0);
}

}  // namespace quorvane::photo
