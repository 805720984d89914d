#pragma once
// Inputs for the benchmarks: presets as the editor would hold them, large files as the writer
// writes them, files built to trip a reader that rescans, and mixed UTF-8 text.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "preset_record.h"

namespace quorvane::bench {

// Every field set to a short value and a caption of `captionLines` lines.
PresetRecord MakeOrdinaryPreset(std::size_t captionLines);

// An ordinary preset whose caption, in lines of about 80 bytes, brings the file to at least
// `fileBytes` bytes.
PresetRecord MakeLargePreset(std::size_t fileBytes);

// At least `fileBytes` of description lines that do not end with '"', then one title line: each
// description line opens a caption that only the title line at the very end closes.
std::string MakeAdversarialText(std::size_t fileBytes);

// What a lenient reader makes of MakeAdversarialText: only the last description line, which
// the title line follows, counts, as a one-line caption from column 20; the title line sets
// ObjectName.
PresetRecord AdversarialReadBack();

// `bytes` bytes of text mixing ASCII, accented letters, CJK, emoji, tabs and line breaks.
std::string MakeMixedUtf8Text(std::size_t bytes);

// A fresh folder under the system's temp folder, removed with its files when destroyed.
class TempFolder {
  public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();
    std::string PathOf(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

}  // namespace quorvane::bench
