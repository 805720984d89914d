// A photo held in memory, rewritten as apply rewrites it (a sidecar for an XMP packet, nothing
// for a raw or HEIF photo), and its new bytes read back. Any photo may be refused; none may
// crash the rewrite.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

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

// Every field a photo holds, with a caption longer than IIM takes and two-item lists, so that
// each way of writing is taken.
PresetRecord EveryField() {
    PresetRecord record;
    record.SetCaptionLines({"Boats in the harbour", std::string(2100, 'x')});
    record.Set(PresetField::EventID, "Festival of the Sea");
    record.Set(PresetField::Headline, "Harbour at night");
    record.Set(PresetField::ObjectName, "Harbour 12");
    record.Set(PresetField::City, "Krak\xc3\xb3w");
    record.Set(PresetField::State, "Ma\xc5\x82opolska");
    record.Set(PresetField::Country, "Poland");
    record.Set(PresetField::Category, "TRV");
    record.Set(PresetField::SuppCat, "harbour; night");
    record.Set(PresetField::Byline, "Anna Nowak; Jan Kowalski");
    record.Set(PresetField::BylineTitle, "Staff photographer");
    record.Set(PresetField::WriterEditor, "J. Dupr\xc3\xa9");
    record.Set(PresetField::Credit, "Agence Dupr\xc3\xa9");
    record.Set(PresetField::Source, "Own work");
    return record;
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
    static const PresetRecord record = fuzz::EveryField();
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
