/*
 * Reads a TIFF header and the 12-byte entries of one directory, keeping each entry's data within
 * the given bytes. It also reads and writes 32-bit values in either byte order. The value helpers
 * do no bounds checks of their own; ReadTiffHeader and ReadTiffDirectory check the room before
 * each read.
 */
#include "tiff_directory.h"

#include <array>

namespace quorvane::photo {
namespace {

constexpr std::size_t kEntrySize = 12;

// Bytes per value of each TIFF type, by type number; 0 where the type is unknown.
constexpr std::array<std::size_t, 14> kTypeSizes{0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};

std::uint16_t ReadUint16(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::uint16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

std::size_t TypeSize(std::uint16_t type) {
    return type < kTypeSizes.size() ? kTypeSizes[type] : 0;
}

}  // namespace

std::uint32_t ReadUint32(std::string_view bytes, std::size_t at, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Little-endian input is read from its last byte down: bytes 01 02 03 04 give 0x04030201.
        const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : 3 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

void WriteUint32(std::string& bytes, std::size_t at, std::uint32_t value, bool bigEndian) {
    for (std::size_t i = 0; i < 4; ++i) {
        // Byte i of the value, lowest first, goes to position i in little endian and 3 - i in big
        // endian, so 0x11223344 is written 11 22 33 44 in big endian.
        bytes[at + (bigEndian ? 3 - i : i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::optional<TiffHeader> ReadTiffHeader(std::string_view tiff) {
    if (tiff.size() < 8) {
        return std::nullopt;
    }
    const std::string_view order = tiff.substr(0, 2);
    if (order != "II" && order != "MM") {
        return std::nullopt;
    }
    const bool bigEndian = order == "MM";
    if (ReadUint16(tiff, 2, bigEndian) != 42) {
        return std::nullopt;
    }
    return TiffHeader{bigEndian, ReadUint32(tiff, 4, bigEndian)};
}

std::optional<std::vector<TiffEntry>> ReadTiffDirectory(std::string_view tiff, bool bigEndian,
                                                        std::uint32_t offset) {
    if (offset > tiff.size() || tiff.size() - offset < 2) {
        return std::nullopt;
    }
    const std::size_t count = ReadUint16(tiff, offset, bigEndian);
    // Dividing the room left avoids the overflow that count * 12 could cause.
    if ((tiff.size() - offset - 2) / kEntrySize < count) {
        return std::nullopt;
    }
    std::vector<TiffEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = offset + 2 + i * kEntrySize;
        TiffEntry entry{ReadUint16(tiff, at, bigEndian), ReadUint16(tiff, at + 2, bigEndian),
                        ReadUint32(tiff, at + 4, bigEndian), at + 8, 0};
        const std::size_t typeSize = TypeSize(entry.type);
        // The count is bounded first so that typeSize * count cannot overflow and fits within the
        // bytes.
        if (typeSize == 0 || entry.count > (tiff.size() / typeSize)) {
            continue;
        }
        entry.dataSize = typeSize * entry.count;
        // Data of up to 4 bytes sits in the entry's own value field at at + 8; larger data lies at
        // the offset stored there.
        if (entry.dataSize > 4) {
            entry.dataStart = ReadUint32(tiff, at + 8, bigEndian);
        }
        if (entry.dataStart > tiff.size() || tiff.size() - entry.dataStart < entry.dataSize) {
            continue;
        }
        entries.push_back(entry);
    }
    return entries;
}

const TiffEntry* FindTiffEntry(const std::vector<TiffEntry>& entries, std::uint16_t tag) {
    for (const TiffEntry& entry : entries) {
        if (entry.tag == tag) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace quorvane::photo
