/*
 * Reads and writes ASCII entries of the first TIFF directory in place. EntryOf parses the header
 * through ReadTiffHeader, checks that the whole directory fits, and finds the entry's position.
 * ReadExifText follows the entry's count and offset. SetExifText rewrites the entry's type and
 * count and stores the text inline or appends it, so existing offsets stay valid.
 */
#include "exif_text.h"

#include <optional>

#include "tiff_directory.h"

namespace quorvane::photo {
namespace {

constexpr std::uint16_t kAsciiType = 2;
constexpr std::size_t kEntrySize = 12;

std::uint16_t ReadUint16At(std::string_view bytes, std::size_t at, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[at]);
    const auto second = static_cast<unsigned char>(bytes[at + 1]);
    // Little-endian puts the second byte high: bytes 34 12 give 0x1234.
    return static_cast<std::uint16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

void WriteUint16At(std::string& bytes, std::size_t at, std::uint16_t value, bool bigEndian) {
    bytes[at + (bigEndian ? 0 : 1)] = static_cast<char>(value >> 8);
    bytes[at + (bigEndian ? 1 : 0)] = static_cast<char>(value & 0xFF);
}

// Where the first directory's entry `tag` begins.
std::optional<std::size_t> EntryOf(std::string_view tiff, std::uint16_t tag, bool& bigEndian) {
    const auto header = ReadTiffHeader(tiff);
    if (!header || header->firstDirectory > tiff.size() ||
        tiff.size() - header->firstDirectory < 2) {
        return std::nullopt;
    }
    bigEndian = header->bigEndian;
    const std::size_t directory = header->firstDirectory;
    const std::size_t count = ReadUint16At(tiff, directory, bigEndian);
    // All `count` 12-byte entries after the 2-byte count must fit inside the bytes before any
    // entry is read.
    if ((tiff.size() - directory - 2) / kEntrySize < count) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = directory + 2 + i * kEntrySize;
        if (ReadUint16At(tiff, at, bigEndian) == tag) {
            return at;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ReadExifText(std::string_view tiff, std::uint16_t tag) {
    bool bigEndian = false;
    const auto entry = EntryOf(tiff, tag, bigEndian);
    // An entry of any type other than ASCII reads as no text.
    if (!entry || ReadUint16At(tiff, *entry + 2, bigEndian) != kAsciiType) {
        return {};
    }
    const std::size_t count = ReadUint32(tiff, *entry + 4, bigEndian);
    // Values of four bytes or fewer sit in the entry's own value field; longer ones are at the
    // offset stored there.
    const std::size_t start = count <= 4 ? *entry + 8 : ReadUint32(tiff, *entry + 8, bigEndian);
    if (start > tiff.size() || tiff.size() - start < count) {
        return {};
    }
    std::string text(tiff.substr(start, count));
    // Every trailing zero byte is stripped, so padding after the terminator goes as well.
    while (!text.empty() && text.back() == '\0') {
        text.pop_back();
    }
    return text;
}

bool SetExifText(std::string& tiff, std::uint16_t tag, std::string_view text) {
    bool bigEndian = false;
    const auto entry = EntryOf(tiff, tag, bigEndian);
    if (!entry) {
        return false;
    }
    // The count written includes the terminating zero: "Ann" is stored as 4 bytes inline, "Anna"
    // as 5 bytes appended.
    const std::string value = std::string(text) + '\0';
    WriteUint16At(tiff, *entry + 2, kAsciiType, bigEndian);
    WriteUint32(tiff, *entry + 4, static_cast<std::uint32_t>(value.size()), bigEndian);
    if (value.size() <= 4) {
        tiff.replace(*entry + 8, 4, (value + std::string(4, '\0')).substr(0, 4));
        return true;
    }
    // A padding byte keeps the appended value on an even offset.
    if (tiff.size() % 2 != 0) {
        tiff += '\0';
    }
    WriteUint32(tiff, *entry + 8, static_cast<std::uint32_t>(tiff.size()), bigEndian);
    tiff += value;
    return true;
}

}  // namespace quorvane::photo
