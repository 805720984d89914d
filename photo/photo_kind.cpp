#include "photo_kind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <exiv2/exiv2.hpp>
#include <optional>
#include <vector>

#include "tiff_directory.h"
#include "whole_file.h"

namespace quorvane::photo {
namespace {

struct Signature {
    std::string_view bytes;
    PhotoKind kind;
};

using namespace std::string_view_literals;

// Formats told by their first bytes. TIFF, RIFF and ISO media files are told apart further by
// their directories, forms and brands, below.
constexpr std::string_view kJpegStart = "\xFF\xD8";

constexpr std::array kSignatures{
    Signature{kJpegStart, PhotoKind::Jpeg},
    Signature{"II\x1A\0\0\0HEAPCCDR"sv, PhotoKind::Raw},  // Canon CRW
    Signature{"FUJIFILMCCD-RAW "sv, PhotoKind::Raw},
    Signature{"\0MRM"sv, PhotoKind::Raw},  // Minolta MRW
    Signature{"FOVb"sv, PhotoKind::Raw},   // Sigma X3F
    Signature{"IIRO"sv, PhotoKind::Raw},   // Olympus ORF
    Signature{"IIRS"sv, PhotoKind::Raw},
    Signature{"MMOR"sv, PhotoKind::Raw},
    Signature{"IIU\0"sv, PhotoKind::Raw},  // Panasonic RW2, Leica RWL
    Signature{"ARRI\x12\x34\x56\x78"sv, PhotoKind::Raw},
    Signature{"II+\0"sv, PhotoKind::OtherPhoto},  // BigTIFF
    Signature{"MM\0+"sv, PhotoKind::OtherPhoto},
    Signature{"\x89PNG\r\n\x1A\n"sv, PhotoKind::OtherPhoto},
    Signature{"GIF87a"sv, PhotoKind::OtherPhoto},
    Signature{"GIF89a"sv, PhotoKind::OtherPhoto},
    Signature{"BM"sv, PhotoKind::OtherPhoto},
    Signature{"8BPS"sv, PhotoKind::OtherPhoto},  // Photoshop
    Signature{"%!PS-Adobe-"sv, PhotoKind::OtherPhoto},
    Signature{"\xC5\xD0\xD3\xC6"sv, PhotoKind::OtherPhoto},  // EPS with a preview
    Signature{"\0\0\0\x0CjP  \r\n\x87\n"sv, PhotoKind::OtherPhoto},
    Signature{"\0\0\0\x0CJXL \r\n\x87\n"sv, PhotoKind::OtherPhoto},
    Signature{"\xFF\x0A"sv, PhotoKind::OtherPhoto},  // JPEG XL codestream
    Signature{"PGF"sv, PhotoKind::OtherPhoto},
    Signature{"\x1A\x45\xDF\xA3"sv, PhotoKind::Video},                  // Matroska, WebM
    Signature{"\x30\x26\xB2\x75\x8E\x66\xCF\x11"sv, PhotoKind::Video},  // ASF, WMV
    Signature{"\0\0\x01\xBA"sv, PhotoKind::Video},                      // MPEG program stream
    Signature{"\0\0\x01\xB3"sv, PhotoKind::Video},
    Signature{"FLV\x01"sv, PhotoKind::Video},
    Signature{"\x06\x0E\x2B\x34\x02\x05\x01\x01"sv, PhotoKind::Video},  // MXF
};

// ISO media brands (ftyp) of still images and of camera raw; any other brand is a movie,
// except the audio ones.
constexpr std::array<std::string_view, 8> kImageBrands{"mif1", "mif2", "miaf", "heic",
                                                       "heix", "heim", "heis", "avif"};
constexpr std::array<std::string_view, 1> kRawBrands{"crx "};
constexpr std::array<std::string_view, 5> kAudioBrands{"M4A ", "M4B ", "M4P ", "F4A ", "F4B "};
// The first box of a QuickTime movie that has no ftyp.
constexpr std::array<std::string_view, 8> kMovieBoxes{"moov", "mdat", "wide", "free",
                                                      "skip", "pnot", "moof", "styp"};

// TIFF tags and values that only camera raw files carry.
constexpr std::uint16_t kCompressionTag = 259;
constexpr std::uint16_t kPhotometricTag = 262;
constexpr std::uint16_t kSubIfdsTag = 330;
constexpr std::uint16_t kDngVersionTag = 0xC612;
constexpr std::uint16_t kDngPrivateDataTag = 0xC634;
constexpr std::array<std::uint32_t, 2> kRawPhotometrics{32803, 34892};  // CFA, linear raw
constexpr std::array<std::uint32_t, 6> kRawCompressions{32767, 32769, 32770, 34713, 65000, 65535};
// Directories looked at: a raw's first few and the ones they point to; never a loop.
constexpr std::size_t kMostDirectories = 16;

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool HasAt(std::string_view bytes, std::size_t at, std::string_view expected) {
    return bytes.size() >= at + expected.size() && bytes.substr(at, expected.size()) == expected;
}

std::uint32_t ReadBigEndian32(std::string_view bytes, std::size_t at) {
    return ReadUint32(bytes, at, true);
}

// The brands of an ISO media file's ftyp box: its major brand and the compatible ones.
std::optional<std::vector<std::string_view>> FileTypeBrands(std::string_view bytes) {
    if (!HasAt(bytes, 4, "ftyp") || bytes.size() < 12) {
        return std::nullopt;
    }
    std::size_t size = ReadBigEndian32(bytes, 0);
    if (size < 16 || size > bytes.size()) {
        size = std::min<std::size_t>(bytes.size(), 256);  // a cut or odd box: its first brands
    }
    std::vector<std::string_view> brands{bytes.substr(8, 4)};
    for (std::size_t at = 16; at + 4 <= size; at += 4) {
        brands.push_back(bytes.substr(at, 4));
    }
    return brands;
}

PhotoKind KindOfMediaFile(const std::vector<std::string_view>& brands) {
    const auto any = [&brands](const auto& list) {
        return std::any_of(brands.begin(), brands.end(),
                           [&list](std::string_view brand) { return Contains(list, brand); });
    };
    if (any(kRawBrands)) {
        return PhotoKind::Raw;
    }
    if (any(kImageBrands)) {
        return PhotoKind::Heif;
    }
    return Contains(kAudioBrands, brands.front()) ? PhotoKind::NotAPhoto : PhotoKind::Video;
}

std::uint32_t ValueOf(std::string_view tiff, const TiffEntry& entry, bool bigEndian) {
    if (entry.dataSize == 2 || entry.type == 3) {  // SHORT
        const auto first = static_cast<unsigned char>(tiff[entry.dataStart]);
        const auto second = static_cast<unsigned char>(tiff[entry.dataStart + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    }
    return entry.dataSize >= 4 ? ReadUint32(tiff, entry.dataStart, bigEndian) : 0;
}

bool IsRawDirectory(std::string_view tiff, const std::vector<TiffEntry>& entries, bool bigEndian) {
    if (FindTiffEntry(entries, kDngVersionTag) || FindTiffEntry(entries, kDngPrivateDataTag)) {
        return true;
    }
    const TiffEntry* photometric = FindTiffEntry(entries, kPhotometricTag);
    const TiffEntry* compression = FindTiffEntry(entries, kCompressionTag);
    return (photometric && Contains(kRawPhotometrics, ValueOf(tiff, *photometric, bigEndian))) ||
           (compression && Contains(kRawCompressions, ValueOf(tiff, *compression, bigEndian)));
}

// Where the directory after the one at `offset` begins, or 0.
std::uint32_t NextDirectory(std::string_view tiff, std::uint32_t offset, std::size_t entries,
                            bool bigEndian) {
    const std::size_t at = std::size_t{offset} + 2 + 12 * entries;
    return at + 4 <= tiff.size() ? ReadUint32(tiff, at, bigEndian) : 0;
}

// A TIFF is a camera's raw when its first directories, those chained after them, or the
// sub-directories they list hold a sensor's image (or a DNG's tags).
bool IsTiffRaw(std::string_view tiff, const TiffHeader& header) {
    if (HasAt(tiff, 8, "CR\x02\0"sv) || HasAt(tiff, 8, "IIII")) {  // Canon CR2, Phase One IIQ
        return true;
    }
    std::vector<std::uint32_t> pending{header.firstDirectory};
    std::vector<std::uint32_t> seen;
    while (!pending.empty() && seen.size() < kMostDirectories) {
        const std::uint32_t offset = pending.back();
        pending.pop_back();
        if (offset == 0 || Contains(seen, offset)) {
            continue;
        }
        seen.push_back(offset);
        const auto entries = ReadTiffDirectory(tiff, header.bigEndian, offset);
        if (!entries) {
            continue;
        }
        if (IsRawDirectory(tiff, *entries, header.bigEndian)) {
            return true;
        }
        pending.push_back(NextDirectory(tiff, offset, entries->size(), header.bigEndian));
        if (const TiffEntry* sub = FindTiffEntry(*entries, kSubIfdsTag); sub && sub->count > 0) {
            const std::size_t count = std::min<std::size_t>(sub->dataSize / 4, kMostDirectories);
            for (std::size_t i = 0; i < count; ++i) {
                pending.push_back(ReadUint32(tiff, sub->dataStart + 4 * i, header.bigEndian));
            }
        }
    }
    return false;
}

// An XMP packet begins, after a byte-order mark and white space, with its wrapper, its meta
// element, its RDF or an XML declaration followed by one of them.
bool IsXmpPacket(std::string_view bytes) {
    std::string_view text = bytes.substr(0, 4096);
    if (HasAt(text, 0, "\xEF\xBB\xBF"sv)) {
        text.remove_prefix(3);
    }
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(start);
    for (std::string_view opening : {"<?xpacket"sv, "<x:xmpmeta"sv, "<x:xapmeta"sv, "<rdf:RDF"sv}) {
        if (HasAt(text, 0, opening)) {
            return true;
        }
    }
    return HasAt(text, 0, "<?xml") && (text.find("<?xpacket") != std::string_view::npos ||
                                       text.find("<x:xmpmeta") != std::string_view::npos ||
                                       text.find("<rdf:RDF") != std::string_view::npos);
}

// MPEG transport streams (and the 192-byte packets of AVCHD's .MTS) repeat a sync byte.
bool IsTransportStream(std::string_view bytes) {
    for (const std::size_t packet : {std::size_t{188}, std::size_t{192}}) {
        const std::size_t first = packet - 188;
        if (bytes.size() > first + 2 * packet && bytes[first] == 0x47 &&
            bytes[first + packet] == 0x47 && bytes[first + 2 * packet] == 0x47) {
            return true;
        }
    }
    return false;
}

}  // namespace

PhotoKind KindOfBytes(std::string_view bytes) {
    if (const auto tiff = ReadTiffHeader(bytes)) {
        return IsTiffRaw(bytes, *tiff) ? PhotoKind::TiffRaw : PhotoKind::Tiff;
    }
    if (HasAt(bytes, 0, "RIFF")) {
        if (HasAt(bytes, 8, "WEBP")) {
            return PhotoKind::OtherPhoto;
        }
        return HasAt(bytes, 8, "AVI ") ? PhotoKind::Video : PhotoKind::NotAPhoto;
    }
    for (const Signature& signature : kSignatures) {
        if (HasAt(bytes, 0, signature.bytes)) {
            return signature.kind;
        }
    }
    if (const auto brands = FileTypeBrands(bytes)) {
        return KindOfMediaFile(*brands);
    }
    if (bytes.size() >= 8 && Contains(kMovieBoxes, bytes.substr(4, 4))) {
        return PhotoKind::Video;
    }
    if (IsTransportStream(bytes)) {
        return PhotoKind::Video;
    }
    return IsXmpPacket(bytes) ? PhotoKind::XmpPacket : PhotoKind::NotAPhoto;
}

bool GetsSidecar(PhotoKind kind) {
    // Only JPEG and TIFF are changed in place, where every other byte is known to stay.
    return kind == PhotoKind::TiffRaw || kind == PhotoKind::Raw || kind == PhotoKind::Heif ||
           kind == PhotoKind::OtherPhoto;
}

NotAPhotoError::NotAPhotoError(const std::string& path, PhotoKind kind)
    : PresetError(kind == PhotoKind::Video
                      ? UserText(Translatable("PhotoError", "\"%1\" is a video, not a photo"),
                                 {UserText::Verbatim(path)})
                      : UserText(Translatable("PhotoError", "\"%1\" is not a photo"),
                                 {UserText::Verbatim(path)})) {}

PhotoKind RequirePhoto(std::string_view bytes, const std::string& path) {
    const PhotoKind kind = KindOfBytes(bytes);
    if (kind == PhotoKind::Video || kind == PhotoKind::NotAPhoto) {
        throw NotAPhotoError(path, kind);
    }
    return kind;
}

bool LibraryReadsAsMovie(std::string_view bytes) {
    // Its movie readers' type numbers (riff, mkv, qtime, bmff, asf), from headers that do not
    // compile on their own.
    constexpr std::array<int, 5> kMovieTypes{20, 21, 22, 19, 24};
    try {
        return Contains(kMovieTypes, Exiv2::ImageFactory::getType(
                                         reinterpret_cast<const Exiv2::byte*>(bytes.data()),
                                         static_cast<long>(bytes.size())));
    } catch (const Exiv2::AnyError&) {
        return false;  // it cannot place them at all; opening them will say so
    }
}

namespace {

// Enough of a JPEG for its kind; every other kind gets kKindHeadBytes.
constexpr std::size_t kJpegHeadBytes = 4096;

std::string ReadHead(int fd, std::size_t size, const std::string& path) {
    std::string head(size, '\0');
    ssize_t got = -1;
    do {
        got = ::pread(fd, head.data(), head.size(), 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    head.resize(static_cast<std::size_t>(got));
    return head;
}

}  // namespace

OpenedPhoto OpenPhotoFile(const std::string& path) {
    OpenedPhoto opened;
    opened.file = FileCloser(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!opened.file) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    struct stat st {};
    if (::fstat(opened.file.get(), &st) != 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    if (!S_ISREG(st.st_mode)) {
        throw FileOpenError(path, NotRegularFileReason(st.st_mode));
    }
    opened.size = static_cast<std::uint64_t>(st.st_size);
    // A JPEG is known by its first two bytes; only other kinds need the whole head.
    std::string head = ReadHead(opened.file.get(), kJpegHeadBytes, path);
    if (!HasAt(head, 0, kJpegStart) && head.size() == kJpegHeadBytes) {
        head = ReadHead(opened.file.get(), kKindHeadBytes, path);
    }
    opened.kind = RequirePhoto(head, path);
    return opened;
}

}  // namespace quorvane::photo
