/*
 * Builds the benchmark inputs. Presets come from fixed field values plus numbered caption lines of
 * exactly kCaptionLineBytes bytes, sized to a byte target by measuring the formatted text of a
 * preset with no caption. Adversarial raw text is one repeated description line closed by a title
 * line, and mixed UTF-8 text is cycled from fixed pieces and cut to length. TempFolder creates a
 * folder with mkdtemp and removes it recursively when destroyed. MakeAdversarialText and
 * AdversarialReadBack share the same two line constants, so the expected record follows from the
 * text that is written.
 */
#include "sample_presets.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "nms_writer.h"

namespace quorvane::bench {
namespace {

// Several values hold accented letters, so an ordinary preset is not pure ASCII.
constexpr std::array<std::pair<PresetField, std::string_view>, 15> kOrdinaryValues{{
    {PresetField::Profile, "Lyon 2012"},
    {PresetField::ProfileComment, "Trip to Lyon, spring"},
    {PresetField::EventID, "Fête des Lumières"},
    {PresetField::Headline, "Morning on the Saône"},
    {PresetField::ObjectName, "Place Bellecour"},
    {PresetField::City, "Lyon"},
    {PresetField::State, "Rhône"},
    {PresetField::Country, "France"},
    {PresetField::Category, "TRA"},
    {PresetField::SuppCat, "Travel, Cities"},
    {PresetField::Byline, "Anne Dupré"},
    {PresetField::BylineTitle, "Staff photographer"},
    {PresetField::WriterEditor, "J. Martin"},
    {PresetField::Credit, "Agence Quorvane"},
    {PresetField::Source, "Own work"},
}};

constexpr std::string_view kCaptionFiller =
    "the market on the quay opens before dawn, stalls of fish, bread and flowers in the mist";
constexpr std::size_t kCaptionLineBytes = 80;

// AdversarialReadBack takes, as each expected value, what follows the field's key in these lines,
// so the text written and the record expected stay tied to the two constants.
constexpr std::string_view kAdversarialLine = "101,dc,description,xxxxxxxxxxxxxxxxxxxxx";
constexpr std::string_view kTitleLine = "102,dc,title,end of the adversarial file";

constexpr std::array<std::string_view, 7> kMixedPieces{
    "Café 2012, ",
    "Zürich – l’été ",
    "It's `quoted`\t",
    "東京タワー ",
    "😀 ",
    "50% & 100$ \"net\"\r\n",
    "Plain ASCII words make up most of a caption, as they do here. ",
};

// "Line 00000042: the market..." cut to exactly kCaptionLineBytes bytes.
std::string MakeCaptionLine(std::size_t number) {
    // 32 bytes hold "Line ", the 20 digits of the largest 64-bit size_t, ": " and the terminator;
    // snprintf cuts rather than overruns.
    std::array<char, 32> head{};
    std::snprintf(head.data(), head.size(), "Line %08zu: ", number);
    std::string line(head.data());
    line += kCaptionFiller;
    line.resize(kCaptionLineBytes, '.');
    return line;
}

std::vector<std::string> MakeCaptionLines(std::size_t count) {
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        lines.push_back(MakeCaptionLine(i));
    }
    return lines;
}

}  // namespace

PresetRecord MakeOrdinaryPreset(std::size_t captionLines) {
    PresetRecord record;
    for (const auto& [field, value] : kOrdinaryValues) {
        record.Set(field, std::string(value));
    }
    record.SetCaptionLines(MakeCaptionLines(captionLines));
    return record;
}

// For example, a base of 600 bytes and a target of 1,000,000 need ceil(999,400 / 81) = 12,339
// lines. A target at or below the base still gets one line.
PresetRecord MakeLargePreset(std::size_t fileBytes) {
    PresetRecord record = MakeOrdinaryPreset(0);
    const std::size_t base = FormatPresetText(record).size();
    // Each caption line adds its bytes and an LF to the file.
    const std::size_t perLine = kCaptionLineBytes + 1;
    const std::size_t lines = fileBytes > base ? (fileBytes - base + perLine - 1) / perLine : 1;
    record.SetCaptionLines(MakeCaptionLines(lines));
    return record;
}

std::string MakeAdversarialText(std::size_t fileBytes) {
    const std::size_t perLine = kAdversarialLine.size() + 1;
    // Rounded up, so the description lines alone reach at least fileBytes; the title line comes on
    // top, and the reserve is exactly the final length.
    const std::size_t lines = (fileBytes + perLine - 1) / perLine;
    std::string text;
    text.reserve(lines * perLine + kTitleLine.size() + 1);
    for (std::size_t i = 0; i < lines; ++i) {
        text += kAdversarialLine;
        text += '\n';
    }
    text += kTitleLine;
    text += '\n';
    return text;
}

// Each value is its constant with that field's key cut from the front: the caption from the
// description line, the object name from the title line.
PresetRecord AdversarialReadBack() {
    PresetRecord record;
    record.Set(PresetField::Caption,
               std::string(kAdversarialLine.substr(InfoOf(PresetField::Caption).key.size())));
    record.Set(PresetField::ObjectName,
               std::string(kTitleLine.substr(InfoOf(PresetField::ObjectName).key.size())));
    return record;
}

std::string MakeMixedUtf8Text(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 128);
    // Cycles through the pieces in order until at least `bytes` are built, then cuts to exactly
    // `bytes`; the cut can fall inside a multibyte character.
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += kMixedPieces[i % kMixedPieces.size()];
    }
    text.resize(bytes);
    return text;
}

// mkdtemp replaces the trailing XXXXXX inside the string's own buffer and creates the folder, so
// `pattern` then holds the real path.
TempFolder::TempFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    path_ = pattern;
}

// Errors are printed, not thrown, because this destructor also runs while an exception unwinds
// toward main.
TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) {
        std::fprintf(stderr, "warning: could not remove %s: %s\n", path_.c_str(),
                     error.message().c_str());
    }
}

std::string TempFolder::PathOf(std::string_view name) const {
    return (path_ / name).string();
}

}  // namespace quorvane::bench
