// Any bytes read as darktable presets: refused with a reason or read, never a crash.

#include <cstddef>
#include <cstdint>

#include "darktable_preset.h"
#include "fuzz_exchange_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)quorvane::fuzz::ReadOrRefuse(data, size, quorvane::exchange::ReadDarktablePresets);
    return 0;
}
