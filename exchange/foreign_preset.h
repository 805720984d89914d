#pragma once
// A preset as another program keeps it, once read: its title there, the values that map to our
// fields, and the names of what it holds that no field takes.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foreign_head.h"
#include "preset_error.h"
#include "preset_record.h"

namespace quorvane::exchange {

struct ForeignPreset {
    std::string title;    // the preset's name in its program; empty where the format has none
    PresetRecord record;  // the mapped values; the profile name left empty
    std::vector<std::string> unmapped;  // the format's own names of values no field takes
};

// ""<path>" cannot be read as a <program> preset: <reason>": a file that is not the format it
// begins as, or that holds code, or is cut short, or is nested too deep.
class ForeignPresetError : public PresetError {
  public:
    ForeignPresetError(const std::string& path, ForeignFormat format, UserText reason);
};

// The program's name, as the user knows it: "Lightroom Classic", "Capture One", "digiKam",
// "darktable", "ExifTool".
std::string_view ProgramName(ForeignFormat format);

// Records `value` under `name` in `preset.unmapped` when it is not empty, once per name.
void NoteUnmapped(ForeignPreset& preset, std::string_view name, std::string_view value);

// The caption's lines joined by LF, as the other programs keep a text of several lines.
std::string CaptionWithLineFeeds(const PresetRecord& record);

}  // namespace quorvane::exchange

namespace quorvane::exchange {

// Why a file is not the preset it begins as: the reason of a ForeignPresetError.
class UnreadablePreset {
  public:
    explicit UnreadablePreset(UserText reason) : reason_(std::move(reason)) {}
    const UserText& reason() const { return reason_; }

  private:
    UserText reason_;
};

// One of the format's names for a field.
struct ForeignKey {
    std::string_view key;
    PresetField field;
};

// Gives `field` the value `text`, unless an earlier key gave it one: a caption's lines, by any
// line break, joined as the record joins them.
void SetMapped(ForeignPreset& preset, PresetField field, std::string_view text);

// The field `key` names in `keys`, compared as `caseless` says; nullptr when none.
const ForeignKey* FindKey(std::span<const ForeignKey> keys, std::string_view key,
                          bool caseless = false);

}  // namespace quorvane::exchange
