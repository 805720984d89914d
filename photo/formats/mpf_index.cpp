/*
 * Keeps the image offsets of a JPEG's multi-picture index right after a rewrite. FindIndex locates
 * the first APP2 MPF segment and the first scan of a file. ReadEntryTable reads the MP entry table
 * from the TIFF-style directory inside that segment. MendMpfIndex compares the original with the
 * written file and works out how far the images moved relative to the index header. It then writes
 * the changed offsets into the written file.
 */
#include "mpf_index.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "jpeg_segments.h"
#include "preset_error.h"
#include "tiff_directory.h"

namespace quorvane::photo {
namespace {

constexpr unsigned char kApp2 = 0xE2;
constexpr std::string_view kMpfSignature{"MPF\0", 4};
constexpr std::uint16_t kMpEntryTag = 0xB002;
constexpr std::uint16_t kUndefinedType = 7;
constexpr std::size_t kMpEntrySize = 16;
constexpr std::size_t kEntryOffsetField = 8;

// Where the index's header (its byte order mark, from which its offsets count) and the first
// scan lie in one file.
struct IndexPlace {
    JpegSegment segment;
    std::size_t header;
    std::size_t scan;
};

std::optional<IndexPlace> FindIndex(std::string_view bytes) {
    const JpegLayout layout = ReadJpegLayout(bytes);
    const auto segments = SegmentsWithSignature(layout, bytes, kApp2, kMpfSignature);
    if (segments.empty() || !layout.scanStart) {
        return std::nullopt;
    }
    const JpegSegment& segment = segments.front();
    // The header is the byte order mark right after "MPF\0"; the offsets of the directory inside
    // the index and of the images all count from there.
    return IndexPlace{segment, segment.dataStart + kMpfSignature.size(), *layout.scanStart};
}

std::string_view IndexBytes(std::string_view bytes, const IndexPlace& place) {
    return bytes.substr(place.header, place.segment.dataSize - kMpfSignature.size());
}

// The offset of the MP entry table within the index bytes, and its number of entries.
struct EntryTable {
    std::size_t start;
    std::size_t count;
    bool bigEndian;
};

std::optional<EntryTable> ReadEntryTable(std::string_view index) {
    const auto header = ReadTiffHeader(index);
    if (!header) {
        return std::nullopt;
    }
    const auto entries = ReadTiffDirectory(index, header->bigEndian, header->firstDirectory);
    if (!entries) {
        return std::nullopt;
    }
    const TiffEntry* table = FindTiffEntry(*entries, kMpEntryTag);
    // A table whose size is not a multiple of 16 cannot be split into entries; dataStart counts
    // from the index header, as the offsets do.
    if (table == nullptr || table->type != kUndefinedType || table->dataSize % kMpEntrySize != 0) {
        return std::nullopt;
    }
    return EntryTable{table->dataStart, table->dataSize / kMpEntrySize, header->bigEndian};
}

bool ImageStartsAt(std::string_view bytes, std::size_t at) {
    return at <= bytes.size() && bytes.size() - at >= 2 && IsJpeg(bytes.substr(at));
}

}  // namespace

void MendMpfIndex(std::string_view original, std::string& written, const std::string& path) {
    const auto before = FindIndex(original);
    if (!before) {
        return;
    }
    const auto after = FindIndex(written);
    if (!after) {
        throw FileWriteError(
            path, Translatable("PhotoReason", "Rewriting it would lose its multi-picture index"));
    }
    // Equal index bytes also put the entry table at the same place after the header in both files,
    // which lets the mends write at after->header + field.
    if (std::string_view(written).substr(after->scan) != original.substr(before->scan) ||
        IndexBytes(written, *after) != IndexBytes(original, *before)) {
        throw FileWriteError(path, Translatable("PhotoReason",
                                                "Rewriting it would change its image data or "
                                                "its multi-picture index"));
    }
    // Offsets count from the header, and the images lie after the start of scan.
    const std::int64_t shift =
        (static_cast<std::int64_t>(after->scan) - static_cast<std::int64_t>(before->scan)) -
        (static_cast<std::int64_t>(after->header) - static_cast<std::int64_t>(before->header));
    // An image at header + offset before now lies at after->scan + (image - before->scan), so its
    // offset becomes offset + shift. E.g. with the header left at 100 and the scan moved from 5000
    // to 7000, shift is 2000 and an offset of 20000 becomes 22000. Equal moves of header and scan
    // give 0.
    if (shift == 0) {
        return;
    }
    const auto table = ReadEntryTable(IndexBytes(original, *before));
    if (!table) {
        throw FileWriteError(path, Translatable("PhotoReason",
                                                "Its multi-picture index cannot be read, so its "
                                                "previews could not be found after rewriting"));
    }
    // Every entry is checked before any is changed, so a refusal leaves `written` whole.
    std::vector<std::pair<std::size_t, std::uint32_t>> mends;
    for (std::size_t i = 0; i < table->count; ++i) {
        // ReadTiffDirectory kept only a table lying wholly within the index bytes, so each entry's
        // offset field, 8 bytes in, can be read.
        const std::size_t field = table->start + i * kMpEntrySize + kEntryOffsetField;
        const std::uint32_t offset =
            ReadUint32(IndexBytes(original, *before), field, table->bigEndian);
        if (offset == 0) {
            continue;  // the main image itself
        }
        const std::size_t image = before->header + offset;
        const std::int64_t moved = static_cast<std::int64_t>(offset) + shift;
        // A preview must lie at or after the original scan and begin with a start-of-image marker.
        // Its moved offset must stay positive, since 0 marks the main image, and must fit 32 bits.
        if (image < before->scan || !ImageStartsAt(original, image) || moved <= 0 ||
            moved > std::numeric_limits<std::uint32_t>::max()) {
            throw FileWriteError(path, Translatable("PhotoReason",
                                                    "Its multi-picture index points "
                                                    "where no image begins"));
        }
        mends.emplace_back(after->header + field, static_cast<std::uint32_t>(moved));
    }
    for (const auto& [at, offset] : mends) {
        WriteUint32(written, at, offset, table->bigEndian);
    }
}

}  // namespace quorvane::photo
