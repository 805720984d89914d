#include "iptc_digest.h"

#include <nettle/md5.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "jpeg_segments.h"
#include "tiff_directory.h"

namespace quorvane::photo {
namespace {

constexpr std::string_view kPhotoshopSignature{"Photoshop 3.0\0", 14};
constexpr unsigned char kApp13 = 0xED;
constexpr std::uint16_t kIimResource = 0x0404;
constexpr std::uint16_t kDigestResource = 0x0425;
constexpr std::uint16_t kIimTag = 33723;
constexpr std::uint16_t kImageResourcesTag = 34377;
constexpr std::size_t kDigestSize = MD5_DIGEST_SIZE;

// The resource signatures image resource blocks are found with besides "8BIM".
constexpr std::array<std::string_view, 5> kResourceSignatures{"8BIM", "PHUT", "DCSR", "AgHg",
                                                              "MeSa"};

using DigestPlace = std::array<std::size_t, kDigestSize>;

// The IIM block and where in the file each byte of the stored digest lies.
struct DigestLocation {
    std::string iim;
    std::optional<DigestPlace> digest;
    // Digests after the first (two APP13 blocks joined): readers may take the last, so a
    // refresh sets them all.
    std::vector<DigestPlace> later;
};

// Image resource blocks may be split over several APP13 segments; `offsets[i]` is where the
// i-th byte of the joined blocks lies in the file.
struct ResourceBytes {
    std::string data;
    std::vector<std::size_t> offsets;
};

struct Resource {
    std::uint16_t id;
    std::size_t start;
    std::size_t size;
};

std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

bool IsResourceSignature(std::string_view four) {
    for (const std::string_view signature : kResourceSignatures) {
        if (four == signature) {
            return true;
        }
    }
    return false;
}

// The resources of `blocks` up to the first that is not well formed.
std::vector<Resource> ReadResources(std::string_view blocks) {
    std::vector<Resource> resources;
    std::size_t at = 0;
    while (blocks.size() - at >= 12 && IsResourceSignature(blocks.substr(at, 4))) {
        const auto id = static_cast<std::uint16_t>(ReadBigEndian(blocks, at + 4, 2));
        const std::size_t nameLength = static_cast<unsigned char>(blocks[at + 6]);
        const std::size_t sizeAt = at + 6 + ((nameLength + 2) & ~std::size_t{1});
        if (sizeAt + 4 > blocks.size()) {
            break;
        }
        const std::size_t size = ReadBigEndian(blocks, sizeAt, 4);
        const std::size_t start = sizeAt + 4;
        if (size > blocks.size() - start) {
            break;
        }
        resources.push_back({id, start, size});
        at = start + size + (size & 1);
        if (at > blocks.size()) {
            break;
        }
    }
    return resources;
}

ResourceBytes JpegResourceBytes(std::string_view bytes) {
    ResourceBytes joined;
    const JpegLayout layout = ReadJpegLayout(bytes);
    for (const JpegSegment& segment :
         SegmentsWithSignature(layout, bytes, kApp13, kPhotoshopSignature)) {
        const std::size_t start = segment.dataStart + kPhotoshopSignature.size();
        const std::size_t size = segment.dataSize - kPhotoshopSignature.size();
        joined.data.append(bytes.substr(start, size));
        for (std::size_t i = 0; i < size; ++i) {
            joined.offsets.push_back(start + i);
        }
    }
    return joined;
}

// The IIM block (the given one, else the resources' own) and where the stored digest lies.
DigestLocation LocateInResources(const ResourceBytes& blocks, std::optional<std::string> iimBlock) {
    DigestLocation location;
    for (const Resource& resource : ReadResources(blocks.data)) {
        if (resource.id == kIimResource && !iimBlock) {
            iimBlock = blocks.data.substr(resource.start, resource.size);
        }
        if (resource.id == kDigestResource && resource.size == kDigestSize) {
            DigestPlace place{};
            for (std::size_t i = 0; i < kDigestSize; ++i) {
                place[i] = blocks.offsets[resource.start + i];
            }
            if (location.digest) {
                location.later.push_back(place);
            } else {
                location.digest = place;
            }
        }
    }
    location.iim = iimBlock.value_or(std::string());
    return location;
}

DigestLocation LocateInJpeg(std::string_view bytes) {
    return LocateInResources(JpegResourceBytes(bytes), std::nullopt);
}

// In a TIFF the IIM is a tag of its own; a copy inside the image resources does not count.
DigestLocation LocateInTiff(std::string_view bytes, const TiffHeader& header) {
    const auto entries = ReadTiffDirectory(bytes, header.bigEndian, header.firstDirectory);
    if (!entries) {
        return {};
    }
    const TiffEntry* iim = FindTiffEntry(*entries, kIimTag);
    const std::string iimBlock =
        iim != nullptr ? std::string(bytes.substr(iim->dataStart, iim->dataSize)) : std::string();
    const TiffEntry* resources = FindTiffEntry(*entries, kImageResourcesTag);
    if (resources == nullptr) {
        return {iimBlock, std::nullopt, {}};
    }
    ResourceBytes blocks;
    blocks.data = bytes.substr(resources->dataStart, resources->dataSize);
    for (std::size_t i = 0; i < resources->dataSize; ++i) {
        blocks.offsets.push_back(resources->dataStart + i);
    }
    return LocateInResources(blocks, iimBlock);
}

// A Photoshop document keeps its image resources after its header and colour mode data.
DigestLocation LocateInPsd(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 26;
    if (bytes.size() < kHeaderSize + 8) {
        return {};
    }
    const std::size_t colourModeSize = ReadBigEndian(bytes, kHeaderSize, 4);
    if (colourModeSize > bytes.size() - kHeaderSize - 8) {
        return {};
    }
    const std::size_t sizeAt = kHeaderSize + 4 + colourModeSize;
    const std::size_t size = ReadBigEndian(bytes, sizeAt, 4);
    if (size > bytes.size() - sizeAt - 4) {
        return {};
    }
    ResourceBytes blocks;
    blocks.data = bytes.substr(sizeAt + 4, size);
    for (std::size_t i = 0; i < size; ++i) {
        blocks.offsets.push_back(sizeAt + 4 + i);
    }
    return LocateInResources(blocks, std::nullopt);
}

bool IsPsd(std::string_view bytes) {
    return bytes.substr(0, 4) == "8BPS";
}

DigestLocation LocateDigest(std::string_view bytes) {
    if (IsJpeg(bytes)) {
        return LocateInJpeg(bytes);
    }
    if (IsPsd(bytes)) {
        return LocateInPsd(bytes);
    }
    if (const auto header = ReadTiffHeader(bytes)) {
        return LocateInTiff(bytes, *header);
    }
    return {};
}

std::string Md5Of(std::string_view data) {
    md5_ctx context;
    md5_init(&context);
    md5_update(&context, data.size(), reinterpret_cast<const std::uint8_t*>(data.data()));
    std::string digest(kDigestSize, '\0');
    md5_digest(&context, kDigestSize, reinterpret_cast<std::uint8_t*>(digest.data()));
    return digest;
}

std::string StoredDigest(std::string_view bytes, const DigestPlace& place) {
    std::string stored;
    for (const std::size_t at : place) {
        stored += bytes[at];
    }
    return stored;
}

// The block, and for a TIFF the block without the zero bytes that may pad it to a multiple of
// four: other writers take the digest before padding.
std::vector<std::string_view> DigestedForms(std::string_view iim, bool tiff) {
    std::vector<std::string_view> forms{iim};
    if (!tiff || iim.size() % 4 != 0) {
        return forms;
    }
    for (std::size_t pad = 1; pad <= 3 && pad <= iim.size() && iim[iim.size() - pad] == '\0';
         ++pad) {
        forms.push_back(iim.substr(0, iim.size() - pad));
    }
    return forms;
}

}  // namespace

IptcDigestState ReadIptcDigestState(std::string_view bytes) {
    const DigestLocation location = LocateDigest(bytes);
    if (!location.digest) {
        return IptcDigestState::Absent;
    }
    const std::string stored = StoredDigest(bytes, *location.digest);
    for (const std::string_view form :
         DigestedForms(location.iim, !IsJpeg(bytes) && !IsPsd(bytes))) {
        if (Md5Of(form) == stored) {
            return IptcDigestState::Matching;
        }
    }
    return IptcDigestState::Stale;
}

void RefreshIptcDigest(std::string& bytes) {
    const DigestLocation location = LocateDigest(bytes);
    if (!location.digest) {
        return;
    }
    const std::string digest = Md5Of(location.iim);
    for (const DigestPlace& place : location.later) {
        for (std::size_t i = 0; i < kDigestSize; ++i) {
            bytes[place[i]] = digest[i];
        }
    }
    for (std::size_t i = 0; i < kDigestSize; ++i) {
        bytes[(*location.digest)[i]] = digest[i];
    }
}

}  // namespace quorvane::photo
