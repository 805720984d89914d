#pragma once
// What every reader of another program's preset must do with any bytes: give presets or refuse
// them with a reason, never crash, and keep within its limits.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "foreign_preset.h"

namespace quorvane::fuzz {

// Every preset `read` gives of `data`, or none when it refuses them.
template <typename Read>
std::vector<exchange::ForeignPreset> ReadOrRefuse(const std::uint8_t* data, std::size_t size,
                                                  Read read) {
    try {
        return read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const exchange::UnreadablePreset&) {
        return {};  // refused with a reason, as import reports it
    }
}

}  // namespace quorvane::fuzz
