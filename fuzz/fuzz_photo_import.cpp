// A photo held in memory, read as import reads it: told by its content, its metadata bounded,
// then its preset values read. Any photo may be refused; none may crash the reader.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "input_limits.h"
#include "photo_metadata.h"
#include "preset_error.h"

namespace quorvane::fuzz {
namespace {

// Made once: the photo layer's toolkit stays set up for the whole run, as in the companion.
const photo::MetadataSession& Session() {
    static const photo::MetadataSession session;
    return session;
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvane;
    (void)fuzz::Session();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        photo::RequireReadablePhoto(bytes, "photo");
        (void)photo::ReadPhotoFields(bytes, "photo");
    } catch (const PresetError&) {
        // refused or unreadable: the photo's own error, as import reports it
    } catch (const std::exception&) {
        // what else the photo library throws ends the photo, never the program
    }
    return 0;
}
