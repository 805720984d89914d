#pragma once
// The photo layer as the window loads it on demand (libquorvane-photo.so): one C entry point
// gives one object over photo/. No exception crosses the library's edge; an error comes back
// as data, with the exact text and reason it was raised with.

#include <optional>
#include <string>
#include <string_view>

#include "preset_record.h"

namespace quorvane::photo {

// An error a call ended with, as the window's error report shows it.
struct BridgeError {
    std::string text;    // what(), exactly as raised
    std::string reason;  // a PresetError's reason(); empty when there is none
};

struct ImportOutcome {
    PresetRecord record;               // valid when `error` is empty
    std::optional<BridgeError> error;  // FileOpenError, NoPresetValuesError or any other
};

class WindowBridge {
  public:
    virtual ~WindowBridge() = default;
    // IsRawPhotoName.
    virtual bool IsRawPhotoName(std::string_view path) const noexcept = 0;
    // ImportPhoto(path, profile) within a MetadataSession of its own: the record import gives.
    virtual ImportOutcome ImportPhoto(const std::string& path,
                                      const std::string& profile) const noexcept = 0;
};

// The name of the entry point, and its type: the one bridge, owned by the library.
inline constexpr const char* kWindowBridgeEntry = "quorvane_photo_window_bridge_v1";
using WindowBridgeEntry = WindowBridge* (*)();

}  // namespace quorvane::photo
