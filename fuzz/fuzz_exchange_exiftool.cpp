// Any bytes read as exiftool presets: refused with a reason or read, never a crash.

#include <cstddef>
#include <cstdint>

#include "exiftool_arguments.h"
#include "fuzz_exchange_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)quorvane::fuzz::ReadOrRefuse(data, size, quorvane::exchange::ReadExifToolArguments);
    return 0;
}
