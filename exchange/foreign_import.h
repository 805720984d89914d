#pragma once
// Another program's preset file made into our preset: its format told by its bytes, the one
// preset it holds or the one chosen by title, and a note of what no field takes.

#include <optional>
#include <string>
#include <vector>

#include "foreign_preset.h"

namespace quorvane::exchange {

// Other programs' preset files are small; a larger one is refused before it is read.
inline constexpr std::size_t kForeignFileLimit = std::size_t{4} << 20;

// The presets the file `bytes` (read from `path`) holds, read as `format`. Throws
// ForeignPresetError with the reason when they are not that format.
std::vector<ForeignPreset> ReadForeignPresets(std::string_view bytes, ForeignFormat format,
                                              const std::string& path);

// The presets of the file at `path`, which must begin as another program's preset: its format
// and what it holds. Throws FileOpenError (kTooLargeReason above kForeignFileLimit) and
// ForeignPresetError.
struct ForeignFile {
    ForeignFormat format;
    std::vector<ForeignPreset> presets;
};
ForeignFile ReadForeignFile(const std::string& path);

// ""<path>" holds no preset titled "<title>"".
class NoSuchTemplateError : public PresetError {
  public:
    NoSuchTemplateError(const std::string& path, const std::string& title);
};

// The preset titled `title` among `presets`, or the only one when `title` is empty; nullptr
// when `title` is empty and there are several (the caller asks which). Throws
// NoSuchTemplateError for a title none has, and NoForeignValuesError when the file holds none.
const ForeignPreset* ChooseForeignPreset(const std::vector<ForeignPreset>& presets,
                                         const std::string& title, const std::string& path);

// ""<path>" holds none of the values a preset takes".
class NoForeignValuesError : public PresetError {
  public:
    explicit NoForeignValuesError(const std::string& path);
};

// The record of `preset`: its profile name `profile`, or else the preset's title, or else the
// file's stem. Throws NoForeignValuesError when none of its values maps to a field.
PresetRecord RecordOfForeignPreset(const ForeignPreset& preset, const std::string& profile,
                                   const std::string& path);

// The note of what `preset` holds that no field takes, "" when nothing: "these values have no
// field in a preset and were left out: copyright, creatorEmail".
std::optional<UserText> UnmappedNote(const ForeignPreset& preset);

}  // namespace quorvane::exchange
