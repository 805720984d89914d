/*
 * Guesses which other tool's preset format a file holds from only its first kForeignHeadSize
 * bytes, after an optional UTF-8 byte order mark. The checks run in a fixed order. First comes a
 * Lua "s = {" after comments (Lightroom), then an XML root element name mapped to Capture One,
 * digiKam or darktable, then lines of ExifTool arguments. ForeignFormatOfLines rebuilds such a
 * head from split lines, joined by LF.
 */
#include "foreign_head.h"

#include <array>
#include <cctype>
#include <string>

namespace quorvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return text.substr(i);
}

// Lua's comments before the table: "-- ..." to the end of the line.
std::string_view SkipLuaComments(std::string_view text) {
    text = SkipBlanks(text);
    while (text.starts_with("--")) {
        const std::size_t end = text.find('\n');
        // Cutting at the newline rather than past it lets SkipBlanks eat it. A comment without a
        // newline ends the head, leaving nothing.
        text = end == std::string_view::npos ? std::string_view() : SkipBlanks(text.substr(end));
    }
    return text;
}

bool BeginsAsLightroom(std::string_view text) {
    text = SkipLuaComments(text);
    // "s={" and "s = {" both pass, but "sx = {" fails because the next non-blank after s must be
    // "=".
    if (!text.starts_with('s')) {
        return false;
    }
    text = SkipBlanks(text.substr(1));
    if (!text.starts_with('=')) {
        return false;
    }
    return SkipBlanks(text.substr(1)).starts_with('{');
}

// The name of the root element, past the declaration, comments, processing instructions and a
// document type; empty when the head is no XML or ends first.
std::string_view XmlRootName(std::string_view text) {
    for (;;) {
        text = SkipBlanks(text);
        if (!text.starts_with('<')) {
            return {};
        }
        std::string_view close;
        if (text.starts_with("<?")) {
            close = "?>";
        } else if (text.starts_with("<!--")) {
            close = "-->";
        } else if (text.starts_with("<!")) {
            close = ">";
        } else {
            break;
        }
        const std::size_t end = text.find(close, 2);
        // An unclosed declaration, comment or document type means the head ended inside it, so
        // there is no root name.
        if (end == std::string_view::npos) {
            return {};
        }
        text = text.substr(end + close.size());
    }
    std::size_t end = 1;
    while (end < text.size() && !IsBlank(text[end]) && text[end] != '>' && text[end] != '/') {
        ++end;
    }
    // A name running to the end of the head may be cut short, so it counts as none:
    // "<templatelist" alone gives empty, while "<templatelist>" gives templatelist.
    return end == text.size() ? std::string_view() : text.substr(1, end - 1);
}

std::optional<ForeignFormat> XmlFormat(std::string_view root) {
    if (root == "SL" || root == "MDPreset") {
        return ForeignFormat::CaptureOne;
    }
    if (root == "templatelist") {
        return ForeignFormat::Digikam;
    }
    if (root == "darktable_preset") {
        return ForeignFormat::Darktable;
    }
    return std::nullopt;
}

bool IsTagCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// "-TAG=", "-GROUP:TAG+=" and the like: a tag's name, then an operator ending in "=".
bool IsTagAssignment(std::string_view line) {
    if (!line.starts_with('-')) {
        return false;
    }
    std::size_t i = 1;
    const auto name = [&] {
        const std::size_t start = i;
        while (i < line.size() && IsTagCharacter(line[i])) {
            ++i;
        }
        return i > start;
    };
    if (!name()) {
        return false;
    }
    // Each ':' must be followed by another name, so "-EXIF:=" fails and "-EXIF:Artist=" passes.
    while (i < line.size() && line[i] == ':') {
        ++i;
        if (!name()) {
            return false;
        }
    }
    // At most one operator character may stand before '=': "-TAG+=" passes, "-TAG" fails.
    if (i < line.size() && (line[i] == '+' || line[i] == '-' || line[i] == '^')) {
        ++i;
    }
    return i < line.size() && line[i] == '=';
}

bool BeginsAsExifToolArguments(std::string_view text) {
    bool first = true;
    bool assigns = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = SkipBlanks(line);
        // A "#[CSTR]" prefix is stripped and the rest is judged as an argument. Any other '#'
        // line, or a blank one, is skipped.
        if (line.starts_with("#[CSTR]")) {
            line.remove_prefix(7);
        } else if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // Only the first argument line must begin with '-', and one assignment anywhere is enough,
        // so "-overwrite_original" followed by "-Artist=x" is accepted.
        if (first && !line.starts_with('-')) {
            return false;
        }
        first = false;
        assigns = assigns || IsTagAssignment(line);
    }
    return assigns;
}

}  // namespace

std::optional<ForeignFormat> ForeignFormatOfHead(std::string_view head) {
    head = head.substr(0, kForeignHeadSize);
    if (head.starts_with(kByteOrderMark)) {
        head.remove_prefix(kByteOrderMark.size());
    }
    if (BeginsAsLightroom(head)) {
        return ForeignFormat::Lightroom;
    }
    if (const std::optional<ForeignFormat> xml = XmlFormat(XmlRootName(head))) {
        return xml;
    }
    if (BeginsAsExifToolArguments(head)) {
        return ForeignFormat::ExifTool;
    }
    return std::nullopt;
}

std::optional<ForeignFormat> ForeignFormatOfLines(const LineList& lines) {
    std::string head;
    for (const std::string_view line : lines) {
        if (head.size() >= kForeignHeadSize) {
            break;
        }
        // Each line is cut to the room left, so the head holds at most kForeignHeadSize bytes plus
        // one LF.
        head.append(line.substr(0, kForeignHeadSize - head.size()));
        head += '\n';
    }
    return ForeignFormatOfHead(head);
}

}  // namespace quorvane
