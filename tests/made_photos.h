#pragma once
// Tiny files made byte by byte for the tests that tell photos from other files: TIFFs with
// chosen tags (a plain one, camera raws), ISO media headers (movies, HEIF), and the like. None
// holds a real image; each has just the structure its kind is told by.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvane::test {

using namespace std::string_literals;

struct MadeTiffEntry {
    std::uint16_t tag;
    std::uint16_t type;  // 3 SHORT, 4 LONG, 1 BYTE, 2 ASCII, 7 UNDEFINED
    std::string data;    // the values' bytes, little-endian
};

inline std::string LittleEndian(std::uint32_t value, int width) {
    std::string bytes;
    for (int i = 0; i < width; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

inline std::string Short(std::uint16_t value) {
    return LittleEndian(value, 2);
}
inline std::string Long(std::uint32_t value) {
    return LittleEndian(value, 4);
}

inline std::string BigEndian32(std::uint32_t value) {
    std::string bytes;
    for (int i = 3; i >= 0; --i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Bytes of one directory at `offset` with `entries` (sorted by tag as given), the data that
// does not fit in an entry placed after it, and `next` as the next directory's offset.
inline std::string MadeTiffDirectory(std::uint32_t offset,
                                     const std::vector<MadeTiffEntry>& entries,
                                     std::uint32_t next = 0) {
    static const int kTypeSize[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    std::string directory = Short(static_cast<std::uint16_t>(entries.size()));
    std::string extra;
    const std::uint32_t extraAt = offset + 2 + 12 * entries.size() + 4;
    for (const MadeTiffEntry& entry : entries) {
        const std::uint32_t count =
            static_cast<std::uint32_t>(entry.data.size() / kTypeSize[entry.type]);
        directory += Short(entry.tag) + Short(entry.type) + Long(count);
        if (entry.data.size() <= 4) {
            directory += entry.data + std::string(4 - entry.data.size(), '\0');
        } else {
            directory += Long(extraAt + static_cast<std::uint32_t>(extra.size()));
            extra += entry.data + std::string(entry.data.size() % 2, '\0');
        }
    }
    return directory + Long(next) + extra;
}

// A little-endian TIFF of one 2x2 grey image whose first directory holds `extra` tags too (in
// place of its own of the same tag); with
// `subDirectory`, a second directory that the first lists under SubIFDs (as raws keep the
// sensor's image).
inline std::string MadeTiff(const std::vector<MadeTiffEntry>& extra = {},
                            const std::vector<MadeTiffEntry>& subDirectory = {}) {
    const std::string pixels = "\x10\x20\x30\x40";
    std::vector<MadeTiffEntry> entries = {
        {256, 3, Short(2)}, {257, 3, Short(2)}, {258, 3, Short(8)},
        {259, 3, Short(1)}, {262, 3, Short(1)}, {273, 4, Long(8)},
        {277, 3, Short(1)}, {278, 3, Short(2)}, {279, 4, Long(4)},
    };
    for (const MadeTiffEntry& entry : extra) {  // in place of a default of the same tag
        std::erase_if(entries, [&entry](const MadeTiffEntry& e) { return e.tag == entry.tag; });
        entries.push_back(entry);
    }
    if (!subDirectory.empty()) {
        entries.push_back({330, 4, Long(0)});  // set below, once its place is known
    }
    std::sort(entries.begin(), entries.end(),
              [](const MadeTiffEntry& a, const MadeTiffEntry& b) { return a.tag < b.tag; });
    const std::string tiff = "II*\0"s + Long(12) + pixels;
    std::string first = MadeTiffDirectory(12, entries);
    std::string sub;
    if (!subDirectory.empty()) {
        const auto subAt = static_cast<std::uint32_t>(12 + first.size());
        std::find_if(entries.begin(), entries.end(), [](const MadeTiffEntry& e) {
            return e.tag == 330;
        })->data = Long(subAt);
        first = MadeTiffDirectory(12, entries);
        sub = MadeTiffDirectory(subAt, subDirectory);
    }
    return tiff + first + sub;
}

// A TIFF a camera raw converter would take: its first directory marks it as DNG.
inline std::string MadeDng() {
    return MadeTiff({{0xC612, 1, "\x01\x04\x00\x00"}});
}

// A NEF-like TIFF: a small preview first, the sensor's mosaic (photometric CFA, Nikon's
// compression) in a sub-directory.
inline std::string MadeNefLike() {
    return MadeTiff({{271, 2, std::string("NIKON CORPORATION\0", 18)}},
                    {{254, 4, Long(0)}, {259, 3, Short(34713)}, {262, 3, Short(32803)}});
}

// An ISO media file's ftyp box with `major` and `compatible` brands, then an empty box of
// `next` (a movie's "mdat", a HEIF's "meta").
inline std::string MadeMediaHeader(const std::string& major, const std::string& compatible,
                                   const std::string& next = "mdat") {
    const std::string ftyp = major + std::string(4, '\0') + compatible;
    return BigEndian32(static_cast<std::uint32_t>(8 + ftyp.size())) + "ftyp" + ftyp +
           BigEndian32(16) + next + std::string(8, '\0');
}

inline std::string MadeMp4() {
    return MadeMediaHeader("isom", "isomiso2avc1mp41");
}
inline std::string MadeMov() {
    return MadeMediaHeader("qt  ", "qt  ");
}
inline std::string MadeHeif() {
    return MadeMediaHeader("heix", "mif1heix", "meta");
}
// A PNG's signature and header chunk: a 1x1 grey image with no pixels.
inline std::string MadePng() {
    return std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x01\0\0\0\x01\x08\0\0\0\0", 29) +
           std::string(4, '\0');
}
inline std::string MadePdf() {
    return "%PDF-1.4\n1 0 obj\n<< >>\nendobj\ntrailer\n<< >>\n%%EOF\n";
}

}  // namespace quorvane::test
