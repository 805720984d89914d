#pragma once
// The photo layer as the window loads it on demand (libquorvane-photo.so): one C entry point
// gives one object over photo/. No exception crosses the library's edge; an error comes back
// as data, with the exact text and reason it was raised with.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "photo_apply.h"
#include "preset_record.h"
#include "user_text.h"

namespace quorvane::photo {

// An error a call ended with, as the window's error report shows it.
struct BridgeError {
    UserText text;    // a PresetError's text(), or what() as it is
    UserText reason;  // a PresetError's reasonText(); empty when there is none
};

struct ImportOutcome {
    PresetRecord record;               // valid when `error` is empty and not `stopped`
    std::optional<BridgeError> error;  // FileOpenError, NoPresetValuesError or any other
    bool stopped = false;              // `stopping` ended the import: no record, no error
};

// What a window's apply tells as it goes, called on the thread that runs WindowBridge::Apply,
// about the photos in the order they were given. None of them may throw.
class ApplyListener {
  public:
    virtual ~ApplyListener() = default;
    // A warning or an error about photo `index`, as the companion prints it in English.
    virtual void Message(std::size_t index, const UserText& line) noexcept = 0;
    // Photo `index` is finished: written whole (`written`), or left as it was.
    virtual void Done(std::size_t index, bool written) noexcept = 0;
    // Asked between photos; true stops the run at the edge of the batch being written.
    virtual bool Stopping() noexcept = 0;
};

// One preset of another program's file, as the window offers it.
struct ForeignChoice {
    std::string title;                 // its name in its program; "" where the format has none
    PresetRecord record;               // valid when `error` is empty; its profile name set
    std::optional<BridgeError> error;  // it holds none of the values a preset takes
    std::optional<UserText> note;      // what it holds that no field takes
};

struct ForeignOutcome {
    std::vector<ForeignChoice> presets;  // in the file's order; valid when `error` is empty
    std::optional<BridgeError> error;    // the file cannot be read, or is not what it begins as
};

struct CleanOutcome {
    PresetRecord record;               // valid when `error` is empty
    std::optional<BridgeError> error;  // the transliterator could not be built
};

struct ApplyOutcome {
    std::size_t written = 0;           // photos whose new values are on the medium
    std::size_t failed = 0;            // photos that were told not written
    UserText summaryLine;              // SummaryLine of the run, as the companion ends it
    bool stopped = false;              // Stopping() ended the run before the last photo
    std::optional<BridgeError> error;  // the run itself ended with this error
    std::string undoId;                // the run in the undo journal; empty when none
};

// What a window's undo tells as it goes, called on the thread that runs WindowBridge::Undo.
// None of them may throw.
class UndoListener {
  public:
    virtual ~UndoListener() = default;
    // A file left as it is, and why.
    virtual void Message(const UserText& line) noexcept = 0;
    // `done` of `total` photos are finished.
    virtual void Done(std::size_t done, std::size_t total) noexcept = 0;
    // Asked between photos; true stops the undo where every photo is whole.
    virtual bool Stopping() noexcept = 0;
};

struct UndoOutcome {
    std::size_t restored = 0;          // photos as they were before the apply
    std::size_t left = 0;              // photos left as they are, each told
    bool stopped = false;              // Stopping() ended it early
    std::vector<UserText> summary;     // the lines the companion ends with
    std::optional<BridgeError> error;  // the undo itself ended with this error
};

struct PhotosOutcome {
    std::vector<std::string> photos;   // valid when `error` is empty
    std::optional<BridgeError> error;  // a folder that cannot be listed
};

struct HeldOutcome {
    std::vector<UserText> lines;       // HeldValueLines; valid when `error` is empty
    bool stopped = false;              // `stopping` ended the count: no lines
    std::optional<BridgeError> error;  // no photo worker could be started
};

class WindowBridge {
  public:
    virtual ~WindowBridge() = default;
    // ImportPhoto(path, profile) within a MetadataSession of its own: the record import gives.
    // `stopping`, asked on the calling thread while the photo is read, ends it early once it
    // says true (the worker is killed); it must not throw.
    virtual ImportOutcome ImportPhoto(const std::string& path, const std::string& profile,
                                      const std::function<bool()>& stopping) const noexcept = 0;
    // The presets of another program's file at `path` (Lightroom Classic, Capture One,
    // digiKam, darktable, ExifTool), read as data as `quorvane-cli import` reads them.
    virtual ForeignOutcome ReadForeignPresets(const std::string& path) const noexcept = 0;
    // `record` through CleanAllFieldsToAscii, as `quorvane-cli clean --ascii` cleans a preset.
    virtual CleanOutcome CleanToAscii(const PresetRecord& record) const noexcept = 0;
    // ApplyPresetToPhotos(record, photos, options) as `quorvane-cli apply` runs it, within a
    // MetadataSession of its own; `listener` hears about each photo.
    virtual ApplyOutcome Apply(const PresetRecord& record, const std::vector<std::string>& photos,
                               const ApplyOptions& options,
                               ApplyListener& listener) const noexcept = 0;
    // UndoApply(undoId) as `quorvane-cli undo ID` runs it; `listener` hears about each photo.
    virtual UndoOutcome Undo(const std::string& undoId, UndoListener& listener) const noexcept = 0;
    // PhotosIn(given): the photos `quorvane-cli apply` takes for files and folders given.
    virtual PhotosOutcome PhotosIn(const std::vector<std::string>& given) const noexcept = 0;
    // CountHeldValues(record, photos, stopping) told as HeldValueLines, within a MetadataSession
    // of its own; `stopping` is asked on the calling thread and must not throw.
    virtual HeldOutcome HeldValueLines(const PresetRecord& record,
                                       const std::vector<std::string>& photos,
                                       const std::function<bool()>& stopping) const noexcept = 0;
};

// The name of the entry point, and its type: the one bridge, owned by the library.
inline constexpr const char* kWindowBridgeEntry = "quorvane_photo_window_bridge_v5";
using WindowBridgeEntry = WindowBridge* (*)();

}  // namespace quorvane::photo
