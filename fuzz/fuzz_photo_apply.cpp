// A photo held in memory, rewritten as apply rewrites it (a sidecar for an XMP packet, nothing
// for a raw or HEIF photo), and its new bytes read back. Any photo may be refused; none may
// crash the rewrite.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "every_field_preset.h"
#include "input_limits.h"
#include "photo_metadata.h"
#include "preset_error.h"
#include "preset_record.h"

namespace quorvane::fuzz {
namespace {

const photo::MetadataSession& Session() {
    static const photo::MetadataSession session;
    return session;
}

std::string Rewritten(std::string_view bytes, const PresetRecord& record) {
    const photo::PhotoKind kind = photo::RequireReadablePhoto(bytes, "photo");
    if (photo::GetsSidecar(kind)) {
        return {};
    }
    if (kind == photo::PhotoKind::XmpPacket) {
        return photo::WriteFieldsIntoSidecar(bytes, record, "photo.xmp");
    }
    std::vector<UserText> cutInIim;
    return photo::WriteFieldsIntoPhoto(bytes, record, "photo", cutInIim);
}

}  // namespace
}  // namespace quorvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvane;
    (void)fuzz::Session();
    // A caption longer than IIM takes, so that each way of writing is taken.
    static const PresetRecord record =
        test::PresetWithEveryField("", {"Boats in the harbour", std::string(2100, 'x')});
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::string written = fuzz::Rewritten(bytes, record);
        if (!written.empty()) {
            (void)photo::ReadPhotoFields(written, "photo");
        }
    } catch (const PresetError&) {
        // refused, unreadable or not writable: the photo's own error, as apply reports it
    } catch (const std::exception&) {
        // what else the photo library throws ends the photo, never the run
    }
    return 0;
}
