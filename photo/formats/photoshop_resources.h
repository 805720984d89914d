#pragma once
// Photoshop image resources (8BIM blocks), as a JPEG's APP13 segments or a TIFF's tag hold
// them: each resource found by its id and changed alone, every other one byte for byte.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::photo {

inline constexpr std::uint16_t kIimResourceId = 0x0404;
inline constexpr std::uint16_t kIptcDigestResourceId = 0x0425;

struct ImageResource {
    std::uint16_t id;
    std::string encoded;  // the whole block: signature, id, name, size, data and its pad byte
    std::string_view data() const;
};

// The resources of `blocks` in order; nothing when a block is not well formed or the blocks
// do not end with the last one.
std::optional<std::vector<ImageResource>> ReadImageResources(std::string_view blocks);

// The resource with `id`, or null.
ImageResource* FindImageResource(std::vector<ImageResource>& resources, std::uint16_t id);

// Sets the data of the resource with `id` (its signature and name kept), adding an unnamed
// "8BIM" one at the end where there is none.
void SetImageResource(std::vector<ImageResource>& resources, std::uint16_t id,
                      std::string_view data);

std::string JoinImageResources(const std::vector<ImageResource>& resources);

}  // namespace quorvane::photo
