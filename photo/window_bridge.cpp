#include "window_bridge.h"

#include <exception>

#include "photo_import.h"
#include "photo_metadata.h"
#include "raw_sidecar.h"

namespace quorvane::photo {
namespace {

BridgeError ErrorOf(const std::exception& error) {
    const auto* preset = dynamic_cast<const PresetError*>(&error);
    return {error.what(), preset != nullptr ? preset->reason() : std::string()};
}

class Bridge final : public WindowBridge {
  public:
    bool IsRawPhotoName(std::string_view path) const noexcept override {
        return photo::IsRawPhotoName(path);
    }

    ImportOutcome ImportPhoto(const std::string& path,
                              const std::string& profile) const noexcept override {
        ImportOutcome outcome;
        try {
            const MetadataSession session;
            outcome.record = photo::ImportPhoto(path, profile);
        } catch (const std::exception& error) {
            outcome.error = ErrorOf(error);
        } catch (...) {
            outcome.error = BridgeError{"Unknown error in the photo library", {}};
        }
        return outcome;
    }
};

}  // namespace
}  // namespace quorvane::photo

// The library's one exported symbol; everything else in it stays hidden.
extern "C" __attribute__((visibility("default"))) quorvane::photo::WindowBridge*
quorvane_photo_window_bridge_v1() {
    static quorvane::photo::Bridge bridge;
    return &bridge;
}
