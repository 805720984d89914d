/*
 * Produces terminal-safe text. Each entry point first makes the bytes display UTF-8 where needed.
 * Escape then walks the bytes and replaces controls with JSON-style escapes. PrintErrorLine adds
 * the program prefix and writes one line to standard error.
 */
#include "messages.h"

#include <array>
#include <cstdio>

#include "display_text.h"
#include "preset_error.h"

namespace quorvane::cli {
namespace {

constexpr std::array<std::pair<char, char>, 5> kShortEscapes{{
    {'\b', 'b'},
    {'\f', 'f'},
    {'\n', 'n'},
    {'\r', 'r'},
    {'\t', 't'},
}};

std::string EscapeOf(unsigned code) {
    for (const auto& [raw, letter] : kShortEscapes) {
        if (code == static_cast<unsigned char>(raw)) {
            return {'\\', letter};
        }
    }
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "\\u%04x", code);
    return text.data();
}

// `display` is valid UTF-8; C0 controls are escaped only when `escapeC0`.
std::string Escape(std::string_view display, bool escapeC0) {
    std::string escaped;
    escaped.reserve(display.size());
    for (std::size_t i = 0; i < display.size(); ++i) {
        const auto byte = static_cast<unsigned char>(display[i]);
        // With escapeC0 off, the LF and tabs of a JSON layout pass through; DEL is escaped either
        // way.
        if ((escapeC0 && byte < 0x20) || byte == 0x7f) {
            escaped += EscapeOf(byte);
            continue;
        }
        // In valid UTF-8 the C1 controls U+0080 to U+009F are the pairs C2 80 to C2 9F.
        const auto next = i + 1 < display.size() ? static_cast<unsigned char>(display[i + 1]) : 0;
        if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
            escaped += EscapeOf(next);
            ++i;
            continue;
        }
        escaped += display[i];
    }
    return escaped;
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    return Escape(ToDisplayUtf8(text), true);
}

std::string EscapeControlsInLines(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // Empty text gives an empty result; "a\nb\n" gives each line escaped and both LFs kept, with
    // no empty line processed after the last.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        escaped += EscapeControls(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        escaped += '\n';
        text.remove_prefix(end + 1);
    }
    return escaped;
}

std::string EscapeControlsInJson(std::string_view json) {
    return Escape(json, false);
}

std::string ErrorText(const std::exception& error) {
    const auto* presetError = dynamic_cast<const PresetError*>(&error);
    return presetError == nullptr ? std::string(error.what())
                                  : TextWithReason(*presetError).English();
}

void PrintErrorLine(std::string_view line) {
    const std::string text = std::string(kMessagePrefix) + EscapeControls(line) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

}  // namespace quorvane::cli
