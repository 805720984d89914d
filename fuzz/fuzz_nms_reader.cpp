// Arbitrary bytes as a preset file: split into lines, parsed (compared with the step-by-step
// parser), written back and read again; the camera filter and the display conversion run over
// the same bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "camera_filter.h"
#include "display_text.h"
#include "fuzz_checks.h"
#include "nms_reader.h"
#include "nms_writer.h"
#include "preset_error.h"
#include "reference_parser.h"

namespace quorvane::fuzz {
namespace {

// The bytes with every break (CR LF, CR, LF) as one LF and a final break dropped: the lines
// joined by LF must give exactly this.
std::string NormalizeBreaks(std::string_view bytes) {
    // "a\r\nb\rc\n" gives "a\nb\nc": the CR LF counts once, the lone CR becomes LF, and only the
    // one last break is dropped, so "a\n\n" gives "a\n".
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        }
        out += bytes[i] == '\r' ? '\n' : bytes[i];
    }
    if (!out.empty() && out.back() == '\n') {
        out.pop_back();
    }
    return out;
}

void CheckLines(std::string_view bytes, const LineList& lines) {
    // A file holding only "\n" still gives one empty line.
    Require(lines.empty() == bytes.empty(), "only an empty file gives no lines");
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Require(!HoldsLineBreak(lines[i]), "no line holds CR or LF");
        if (i > 0) {
            joined += '\n';
        }
        joined += lines[i];
    }
    // Joining by LF must undo the split exactly, with no byte lost or added between breaks.
    Require(joined == NormalizeBreaks(bytes), "the lines are the bytes between the breaks");
}

// Breaks in the caption are only the CR LF joins the reader puts between its lines.
bool OnlyCrLfJoins(std::string_view caption) {
    // Every CR must be followed by LF and every LF preceded by CR: "a\r\nb" passes, "a\nb" and
    // "a\rb" fail.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '\r' && (i + 1 == caption.size() || caption[i + 1] != '\n')) {
            return false;
        }
        if (caption[i] == '\n' && (i == 0 || caption[i - 1] != '\r')) {
            return false;
        }
    }
    return true;
}

PresetRecord CheckParse(const LineList& lines) {
    const ParsedPreset parsed = ParsePreset(lines);
    // When the parser stops with the list error, it must name an index one past the last line, in
    // exactly this text.
    if (parsed.stop) {
        Require(parsed.stop->index() == lines.size(), "the list error names the count of lines");
        Require(std::string(parsed.stop->what()) ==
                    "List index (" + std::to_string(lines.size()) + ") out of bounds",
                "the list error's text");
    }
    // The two parsers must agree on the whole result, record and stop alike.
    Require(parsed == test::ParseStepByStep(lines), "same result as the step-by-step parser");
    const PresetRecord& record = parsed.record;
    for (const FieldInfo& info : kFieldTable) {
        if (info.field != PresetField::Caption) {
            Require(!HoldsLineBreak(record.Get(info.field)), "single-line values hold no break");
        }
    }
    Require(OnlyCrLfJoins(record.Get(PresetField::Caption)), "caption lines joined by CR LF");
    return record;
}

void CheckWriteBack(const PresetRecord& record) {
    const std::string text = FormatPresetText(record);
    Require(!text.empty() && text.back() == '\n', "the text ends with LF");
    Require(text.find('\r') == std::string::npos, "the writer writes no CR");
    const std::size_t captionLines = CaptionOf(record).size();
    // 16 LF-ended lines, one more when ProfileComment is set, and n - 1 more for an n-line
    // caption: a comment and a 3-line caption give 16 + 1 + 2 = 19. CaptionOf counts one empty
    // line as none, so an empty caption adds nothing.
    const std::size_t expectedLines = 16 +
                                      (record.Get(PresetField::ProfileComment).empty() ? 0 : 1) +
                                      (captionLines > 1 ? captionLines - 1 : 0);
    Require(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == expectedLines,
            "16 lines, one more for a comment, n - 1 more for an n-line caption");

    PresetRecord back;
    ParsePresetLines(SplitFileLines(text), back);  // a written file never gives the list error
    // A caption with hazards may not survive the format, so only hazard-free records must read
    // back the same.
    if (FindCaptionHazards(record).empty()) {
        Require(SamePreset(back, record), "a file without caption hazards reads back");
    }
}

void CheckFilter(std::string_view bytes, const PresetRecord& record) {
    const std::string kept = StripSpecialChars(bytes);
    std::string expected;
    std::copy_if(bytes.begin(), bytes.end(), std::back_inserter(expected),
                 [](char c) { return IsCameraChar(static_cast<unsigned char>(c)); });
    // The filter must equal keeping each byte IsCameraChar accepts, in the same order.
    Require(kept == expected, "the filter keeps the camera bytes, in order");
    Require(std::all_of(kept.begin(), kept.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }),
            "the filter's output is ASCII");
    const auto breaks = [](std::string_view s) {
        return std::count(s.begin(), s.end(), '\r') + std::count(s.begin(), s.end(), '\n');
    };
    Require(breaks(kept) == breaks(bytes), "the filter keeps every CR and LF");

    PresetRecord cleaned = record;
    CleanAllFields(cleaned);
    for (const FieldInfo& info : kFieldTable) {
        const std::string& before = record.Get(info.field);
        // Category is the one field CleanAllFields must leave as it is; every other value must
        // equal its filtered form.
        const bool filtered = info.field != PresetField::Category;
        Require(cleaned.Get(info.field) == (filtered ? StripSpecialChars(before) : before),
                "CleanAllFields filters every value but Category");
    }
}

// Length of the UTF-8 sequence at the start of `s` when it is well-formed (shortest form, no
// surrogate, at most U+10FFFF), else 0. Decodes the code point and checks its range.
std::size_t WellFormedLength(std::string_view s) {
    const auto b = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The lead byte fixes the length, the bits it carries and the smallest code point that length
    // may hold; a continuation byte or F8..FF as lead gives 0.
    if (b(0) < 0x80) {
        return 1;
    } else if ((b(0) & 0xE0) == 0xC0) {
        length = 2, cp = b(0) & 0x1F, min = 0x80;
    } else if ((b(0) & 0xF0) == 0xE0) {
        length = 3, cp = b(0) & 0x0F, min = 0x800;
    } else if ((b(0) & 0xF8) == 0xF0) {
        length = 4, cp = b(0) & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of `s` is not well-formed.
    if (s.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((b(i) & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    // min refuses overlong forms: C0 80 decodes to 0, below 0x80, and gives 0. ED A0 80 decodes to
    // U+D800, a surrogate, and F4 90 80 80 to 0x110000, above the range; both give 0.
    return cp >= min && cp <= 0x10FFFF && !surrogate ? length : 0;
}

bool IsWellFormedUtf8(std::string_view s) {
    // WellFormedLength reads s[0], so it is called only while bytes are left; each step drops one
    // whole sequence.
    while (!s.empty()) {
        const std::size_t length = WellFormedLength(s);
        if (length == 0) {
            return false;
        }
        s.remove_prefix(length);
    }
    return true;
}

void CheckDisplayText(std::string_view bytes) {
    const std::string shown = ToDisplayUtf8(bytes);
    Require(IsWellFormedUtf8(shown), "display text is valid UTF-8");
    Require(shown.size() >= bytes.size(), "display text loses no byte");
    if (IsWellFormedUtf8(bytes)) {
        Require(shown == bytes, "valid UTF-8 is shown unchanged");
    }
}

}  // namespace
}  // namespace quorvane::fuzz

// Each check aborts through Require on failure; the record parsed from the lines feeds both the
// write-back and the filter checks, and the display check takes the raw bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvane::fuzz;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const quorvane::LineList lines = quorvane::SplitFileLines(bytes);
    CheckLines(bytes, lines);
    const quorvane::PresetRecord record = CheckParse(lines);
    CheckWriteBack(record);
    CheckFilter(bytes, record);
    CheckDisplayText(bytes);
    return 0;
}
