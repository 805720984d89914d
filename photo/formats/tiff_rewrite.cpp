/*
 * Reads single entries of a TIFF's first directory and writes a copy with entries set. RewriteTiff
 * reads that directory as raw 12-byte entries and overwrites an entry whose tag is already present
 * in its place. Values too large for the entry's 4-byte field are appended to the file's end. When
 * any tag is new, a whole tag-sorted directory is written at the end and the header is pointed at
 * it.
 */
#include "tiff_rewrite.h"

#include <algorithm>
#include <limits>

#include "tiff_directory.h"

namespace quorvane::photo {
namespace {

constexpr std::size_t kEntrySize = 12;

std::uint16_t Read16(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::uint16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

std::string Encode16(std::uint16_t value, bool bigEndian) {
    const char high = static_cast<char>(value >> 8);
    const char low = static_cast<char>(value & 0xFF);
    return bigEndian ? std::string{high, low} : std::string{low, high};
}

std::string Encode32(std::uint32_t value, bool bigEndian) {
    std::string bytes(4, '\0');
    WriteUint32(bytes, 0, value, bigEndian);
    return bytes;
}

std::size_t TypeSize(std::uint16_t type) {
    // The entry's count is the value's size divided by this, so 6 bytes of type 3 give a count of
    // 3.
    return type == 4 ? 4 : type == 3 ? 2 : 1;
}

struct Directory {
    bool bigEndian;
    std::size_t start;
    std::vector<std::string> entries;  // each as its 12 bytes
    std::string next;                  // the offset of the next directory, as stored
};

std::optional<Directory> ReadFirstDirectory(std::string_view tiff) {
    const auto header = ReadTiffHeader(tiff);
    // Six bytes are the least a directory needs: its entry count and the next-directory offset.
    if (!header || header->firstDirectory > tiff.size() ||
        tiff.size() - header->firstDirectory < 6) {
        return std::nullopt;
    }
    Directory directory{header->bigEndian, header->firstDirectory, {}, {}};
    const std::size_t count = Read16(tiff, directory.start, directory.bigEndian);
    // The same check as in ReadTiffDirectory, but leaving room for the 4-byte next-directory
    // offset after the entries.
    if ((tiff.size() - directory.start - 2 - 4) / kEntrySize < count) {
        return std::nullopt;
    }
    constexpr std::uint16_t kLastType = 13;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = directory.start + 2 + i * kEntrySize;
        // An entry of no known type is not a directory this program can vouch for.
        const std::uint16_t type = Read16(tiff, at + 2, directory.bigEndian);
        if (type == 0 || type > kLastType) {
            return std::nullopt;
        }
        directory.entries.emplace_back(tiff.substr(at, kEntrySize));
    }
    if (directory.entries.empty()) {
        return std::nullopt;
    }
    // Kept as raw bytes so that a rewritten directory links on to the same next directory.
    directory.next = tiff.substr(directory.start + 2 + count * kEntrySize, 4);
    return directory;
}

std::uint16_t TagOf(const std::string& entry, bool bigEndian) {
    return Read16(entry, 0, bigEndian);
}

}  // namespace

std::optional<std::string_view> TiffEntryData(std::string_view tiff, std::uint16_t tag) {
    const auto header = ReadTiffHeader(tiff);
    if (!header) {
        return std::nullopt;
    }
    const auto entries = ReadTiffDirectory(tiff, header->bigEndian, header->firstDirectory);
    const TiffEntry* entry = entries ? FindTiffEntry(*entries, tag) : nullptr;
    if (entry == nullptr) {
        return std::nullopt;
    }
    // ReadTiffDirectory checked dataStart and dataSize against the bytes, so the view lies within
    // tiff.
    return tiff.substr(entry->dataStart, entry->dataSize);
}

std::uint16_t TiffEntryType(std::string_view tiff, std::uint16_t tag) {
    const auto header = ReadTiffHeader(tiff);
    const auto entries =
        header ? ReadTiffDirectory(tiff, header->bigEndian, header->firstDirectory) : std::nullopt;
    const TiffEntry* entry = entries ? FindTiffEntry(*entries, tag) : nullptr;
    // 0 when there is no header, no directory or no such entry.
    return entry != nullptr ? entry->type : 0;
}

std::optional<std::string> RewriteTiff(std::string_view tiff,
                                       const std::vector<TiffValue>& values) {
    auto directory = ReadFirstDirectory(tiff);
    if (!directory) {
        return std::nullopt;
    }
    const bool be = directory->bigEndian;
    std::string out(tiff);
    bool added = false;
    for (const TiffValue& value : values) {
        // A value of up to 4 bytes goes into the field itself, padded with zeros; a 2-byte value
        // becomes its two bytes and two zeros.
        std::string field = value.value.size() <= 4
                                ? (value.value + std::string(4, '\0')).substr(0, 4)
                                : std::string();
        if (field.empty()) {
            // E.g. with out at 1001 bytes, one zero is added, and a 10-byte value is stored at
            // 1002, the offset the field holds.
            out.resize(out.size() + (out.size() & 1), '\0');  // values start on a word
            field = Encode32(static_cast<std::uint32_t>(out.size()), be);
            out += value.value;
        }
        const std::string entry =
            Encode16(value.tag, be) + Encode16(value.type, be) +
            Encode32(static_cast<std::uint32_t>(value.value.size() / TypeSize(value.type)), be) +
            field;
        auto it = std::find_if(directory->entries.begin(), directory->entries.end(),
                               [&](const std::string& e) { return TagOf(e, be) == value.tag; });
        if (it != directory->entries.end()) {
            // The entry is overwritten in the old directory's place, so without new tags the
            // directory does not move.
            const std::size_t at =
                directory->start + 2 +
                static_cast<std::size_t>(it - directory->entries.begin()) * kEntrySize;
            *it = entry;
            out.replace(at, kEntrySize, entry);
        } else {
            directory->entries.push_back(entry);
            added = true;
        }
    }
    if (added) {
        // Readers want the entries in tag order; the old directory stays where it was, unused.
        std::stable_sort(directory->entries.begin(), directory->entries.end(),
                         [be](const std::string& a, const std::string& b) {
                             return TagOf(a, be) < TagOf(b, be);
                         });
        out.resize(out.size() + (out.size() & 1), '\0');
        // The header's first-directory offset at byte 4 now points at the new directory, written
        // at the even end of the file.
        WriteUint32(out, 4, static_cast<std::uint32_t>(out.size()), be);
        out += Encode16(static_cast<std::uint16_t>(directory->entries.size()), be);
        for (const std::string& entry : directory->entries) {
            out += entry;
        }
        out += directory->next;
    }
    // File offsets are 32 bits, so nothing past that size could be pointed to.
    if (out.size() > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace quorvane::photo
