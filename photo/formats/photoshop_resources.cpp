/*
 * Splits a run of Photoshop image resource blocks into whole encoded blocks keyed by id, and joins
 * them back. Each block keeps its exact bytes, so joining what was read returns the original run.
 * SetImageResource rebuilds only the block it changes.
 */
#include "photoshop_resources.h"

#include <array>

namespace quorvane::photo {
namespace {

constexpr std::array<std::string_view, 5> kSignatures{"8BIM", "PHUT", "DCSR", "AgHg", "MeSa"};

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

bool IsSignature(std::string_view four) {
    for (const std::string_view signature : kSignatures) {
        if (four == signature) {
            return true;
        }
    }
    return false;
}

// Where the size field lies within a block that starts at `at`: after its padded name.
std::size_t SizeField(std::string_view blocks, std::size_t at) {
    const std::size_t nameLength = static_cast<unsigned char>(blocks[at + 6]);
    // The name is a length byte plus its characters, padded to an even count: an empty name takes
    // 2 bytes, a 3-letter one 4, a 4-letter one 6; the size field follows.
    return at + 6 + ((nameLength + 2) & ~std::size_t{1});
}

std::string EncodeSize(std::size_t size) {
    std::string encoded;
    for (int shift = 24; shift >= 0; shift -= 8) {
        encoded += static_cast<char>((size >> shift) & 0xFF);
    }
    return encoded;
}

}  // namespace

// Relies on encoded being a well-formed block, as ReadImageResources and SetImageResource build
// it; the pad byte is left out of the view.
std::string_view ImageResource::data() const {
    const std::string_view block(encoded);
    const std::size_t sizeAt = SizeField(block, 0);
    return block.substr(sizeAt + 4, BigEndian(block, sizeAt, 4));
}

std::optional<std::vector<ImageResource>> ReadImageResources(std::string_view blocks) {
    std::vector<ImageResource> resources;
    std::size_t at = 0;
    while (at < blocks.size()) {
        // Twelve bytes make the smallest block: signature, id, an empty name and the size field.
        if (blocks.size() - at < 12 || !IsSignature(blocks.substr(at, 4))) {
            return std::nullopt;
        }
        const std::size_t sizeAt = SizeField(blocks, at);
        if (sizeAt + 4 > blocks.size()) {
            return std::nullopt;
        }
        const std::size_t size = BigEndian(blocks, sizeAt, 4);
        const std::size_t start = sizeAt + 4;
        // Compared against the room left rather than computing start + size, which could wrap.
        if (size > blocks.size() - start) {
            return std::nullopt;
        }
        // A writer that left out the last pad byte still wrote a whole resource.
        const std::size_t end = std::min(blocks.size(), start + size + (size & 1));
        resources.push_back({static_cast<std::uint16_t>(BigEndian(blocks, at + 4, 2)),
                             std::string(blocks.substr(at, end - at))});
        at = end;
    }
    return resources;
}

ImageResource* FindImageResource(std::vector<ImageResource>& resources, std::uint16_t id) {
    for (ImageResource& resource : resources) {
        if (resource.id == id) {
            return &resource;
        }
    }
    return nullptr;
}

void SetImageResource(std::vector<ImageResource>& resources, std::uint16_t id,
                      std::string_view data) {
    ImageResource* resource = FindImageResource(resources, id);
    std::string header;
    if (resource != nullptr) {
        // Keeps the signature, id and name of the first resource with this id, up to its size
        // field.
        header = resource->encoded.substr(0, SizeField(resource->encoded, 0));
    } else {
        header = std::string("8BIM") + static_cast<char>(id >> 8) + static_cast<char>(id & 0xFF);
        header += std::string(2, '\0');  // an empty name, padded to even
        resources.push_back({id, {}});
        resource = &resources.back();
    }
    resource->encoded = header + EncodeSize(data.size()) + std::string(data);
    if (data.size() % 2 != 0) {
        resource->encoded += '\0';
    }
}

std::string JoinImageResources(const std::vector<ImageResource>& resources) {
    std::string blocks;
    for (const ImageResource& resource : resources) {
        blocks += resource.encoded;
    }
    return blocks;
}

}  // namespace quorvane::photo
