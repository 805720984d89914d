/*
 * Converts between ExifTool argument files and preset records. Reading splits the bytes into
 * arguments with Arguments and parses each tag assignment with AssignmentOf. It maps the bare tag
 * through kExifToolTags, and the first full tag name to give a field owns it. The whole file
 * yields one preset. Writing walks kDestinations in order and writes each non-empty field to its
 * IPTC and XMP tags, plus EXIF for caption and byline, with one line per item for list fields.
 * AddLine turns multi-line values into #[CSTR] lines that Unescaped reads back.
 */
#include "exiftool_arguments.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace quorvane::exchange {
namespace {

// ExifTool's tag names for our fields, in its XMP, IPTC and EXIF groups and as MWG's.
constexpr std::array<ForeignKey, 28> kExifToolTags{{
    {"Description", PresetField::Caption},
    {"Caption-Abstract", PresetField::Caption},
    {"ImageDescription", PresetField::Caption},
    {"Event", PresetField::EventID},
    {"Headline", PresetField::Headline},
    {"Title", PresetField::ObjectName},
    {"ObjectName", PresetField::ObjectName},
    {"City", PresetField::City},
    {"State", PresetField::State},
    {"Province-State", PresetField::State},
    {"Country", PresetField::Country},
    {"Country-PrimaryLocationName", PresetField::Country},
    {"Category", PresetField::Category},
    {"SupplementalCategories", PresetField::SuppCat},
    {"Creator", PresetField::Byline},
    {"By-line", PresetField::Byline},
    {"Artist", PresetField::Byline},
    {"AuthorsPosition", PresetField::BylineTitle},
    {"By-lineTitle", PresetField::BylineTitle},
    {"CaptionWriter", PresetField::WriterEditor},
    {"Writer-Editor", PresetField::WriterEditor},
    {"Credit", PresetField::Credit},
    {"Source", PresetField::Source},
    // The writer's own lines, which say how, not what.
    {"CodedCharacterSet", PresetField::Profile},
    {"IPTCDigest", PresetField::Profile},
    {"CurrentIPTCDigest", PresetField::Profile},
    {"EnvelopeRecordVersion", PresetField::Profile},
    {"ApplicationRecordVersion", PresetField::Profile},
}};

bool IsList(PresetField field) {
    // These two fields hold several items joined by "; ". A repeated tag appends to them on
    // reading, and writing splits them into one line per item.
    return field == PresetField::Byline || field == PresetField::SuppCat;
}

bool IsTagCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
}

// A "#[CSTR]" line's text with its C escapes resolved.
std::string Unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            // \x reads at most two hex digits, so \x4g gives the byte 4 followed by g, and \x with
            // no digit gives a NUL byte.
            case 'x': {
                int value = 0;
                int digits = 0;
                while (digits < 2 && i + 1 < text.size() &&
                       std::isxdigit(static_cast<unsigned char>(text[i + 1])) != 0) {
                    const char d = static_cast<char>(std::tolower(text[++i]));
                    value = value * 16 + (d <= '9' ? d - '0' : d - 'a' + 10);
                    ++digits;
                }
                out += static_cast<char>(value);
                break;
            }
            default:
                // Up to three octal digits are kept to one byte: \777 is 511, masked to 255. Any
                // other escaped character stands for itself, so a doubled backslash, as AddLine
                // writes it, gives one backslash.
                if (c >= '0' && c <= '7') {
                    int value = c - '0';
                    for (int digits = 1; digits < 3 && i + 1 < text.size() && text[i + 1] >= '0' &&
                                         text[i + 1] <= '7';
                         ++digits) {
                        value = value * 8 + (text[++i] - '0');
                    }
                    out += static_cast<char>(value & 0xFF);
                } else {
                    out += c;
                }
        }
    }
    return out;
}

struct Assignment {
    std::string name;  // as written, its groups included: "XMP-dc:Creator"
    std::string tag;   // the tag alone: "Creator"
    std::string op;    // "", "+", "-", "^" or "<"
    std::string value;
};

// The assignment an argument is, if it is one.
std::optional<Assignment> AssignmentOf(std::string_view argument) {
    if (!argument.starts_with('-')) {
        return std::nullopt;
    }
    std::size_t i = 1;
    std::size_t tagStart = 1;
    // Reads runs of tag characters separated by ':'. Each colon moves tagStart, so the tag is the
    // last run. Example: -XMP-dc:Creator+=A gives name XMP-dc:Creator, tag Creator, op + and value
    // A.
    for (;;) {
        const std::size_t start = i;
        while (i < argument.size() && IsTagCharacter(argument[i])) {
            ++i;
        }
        if (i == start) {
            // An empty run, as in --x, -:Tag=v or a trailing colon, means the argument is no
            // assignment.
            return std::nullopt;
        }
        if (i < argument.size() && argument[i] == ':') {
            tagStart = ++i;
            continue;
        }
        break;
    }
    Assignment assignment;
    assignment.name = std::string(argument.substr(1, i - 1));
    assignment.tag = std::string(argument.substr(tagStart, i - tagStart));
    if (i < argument.size() &&
        std::string_view("+-^<").find(argument[i]) != std::string_view::npos) {
        assignment.op = std::string(1, argument[i++]);
    }
    if (i >= argument.size() || argument[i] != '=') {
        // Without '=' the argument is an option such as -overwrite_original and is passed over.
        return std::nullopt;
    }
    assignment.value = std::string(argument.substr(i + 1));
    return assignment;
}

std::vector<std::string> Arguments(std::string_view bytes) {
    std::vector<std::string> arguments;
    // Lines end at LF, a CR before it is dropped, and leading spaces and tabs are trimmed;
    // trailing spaces stay part of the value.
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        const std::size_t first = line.find_first_not_of(" \t");
        line = first == std::string_view::npos ? std::string_view() : line.substr(first);
        // The rest of a #[CSTR] line, after its seven characters, is unescaped; other lines
        // starting with # and blank lines are dropped.
        if (line.starts_with("#[CSTR]")) {
            arguments.push_back(Unescaped(line.substr(7)));
        } else if (!line.empty() && !line.starts_with('#')) {
            arguments.emplace_back(line);
        }
    }
    return arguments;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void AddLine(std::string& text, std::string_view tag, std::string_view value) {
    // A value without CR or LF is written as it stands. Otherwise it becomes a #[CSTR] line with
    // backslash, LF and CR escaped, so a value of a, LF, b is written as a\nb and Unescaped reads
    // it back as two lines.
    if (value.find_first_of("\r\n") == std::string_view::npos) {
        text += "-" + std::string(tag) + "=" + std::string(value) + "\n";
        return;
    }
    text += "#[CSTR]-" + std::string(tag) + "=";
    for (const char c : value) {
        switch (c) {
            case '\\':
                text += "\\\\";
                break;
            case '\n':
                text += "\\n";
                break;
            case '\r':
                text += "\\r";
                break;
            default:
                text += c;
        }
    }
    text += "\n";
}

std::vector<std::string> Items(std::string_view value) {
    std::vector<std::string> items;
    while (!value.empty()) {
        const std::size_t end = value.find("; ");
        // An empty item is skipped: "A; ; B" gives A and B, and a trailing "; " adds nothing.
        if (end != 0) {
            items.emplace_back(value.substr(0, end));
        }
        value = end == std::string_view::npos ? std::string_view() : value.substr(end + 2);
    }
    return items;
}

// Where each field is written: its IPTC dataset and XMP property, and for two fields EXIF.
struct Destination {
    PresetField field;
    std::string_view exif;
    std::string_view iptc;
    std::string_view xmp;
};

constexpr std::array<Destination, 14> kDestinations{{
    {PresetField::Caption, "EXIF:ImageDescription", "IPTC:Caption-Abstract", "XMP-dc:Description"},
    {PresetField::EventID, "", "", "XMP-iptcExt:Event"},
    {PresetField::Headline, "", "IPTC:Headline", "XMP-photoshop:Headline"},
    {PresetField::ObjectName, "", "IPTC:ObjectName", "XMP-dc:Title"},
    {PresetField::City, "", "IPTC:City", "XMP-photoshop:City"},
    {PresetField::State, "", "IPTC:Province-State", "XMP-photoshop:State"},
    {PresetField::Country, "", "IPTC:Country-PrimaryLocationName", "XMP-photoshop:Country"},
    {PresetField::Category, "", "IPTC:Category", "XMP-photoshop:Category"},
    {PresetField::SuppCat, "", "IPTC:SupplementalCategories",
     "XMP-photoshop:SupplementalCategories"},
    {PresetField::Byline, "EXIF:Artist", "IPTC:By-line", "XMP-dc:Creator"},
    {PresetField::BylineTitle, "", "IPTC:By-lineTitle", "XMP-photoshop:AuthorsPosition"},
    {PresetField::WriterEditor, "", "IPTC:Writer-Editor", "XMP-photoshop:CaptionWriter"},
    {PresetField::Credit, "", "IPTC:Credit", "XMP-photoshop:Credit"},
    {PresetField::Source, "", "IPTC:Source", "XMP-photoshop:Source"},
}};

}  // namespace

std::vector<ForeignPreset> ReadExifToolArguments(std::string_view bytes) {
    ForeignPreset preset;
    // The tag (lower case, groups included) that gave each field its value.
    std::array<std::string, kFieldCount> givenBy;
    for (const std::string& argument : Arguments(bytes)) {
        const std::optional<Assignment> assignment = AssignmentOf(argument);
        if (!assignment) {
            continue;
        }
        const ForeignKey* key = FindKey(kExifToolTags, assignment->tag, true);
        // Unknown tags and -TAG<=FILE are noted as unmapped. For the latter the full tag name
        // stands in the value's place, since the file it names is never read.
        if (key == nullptr || assignment->op == "<") {
            NoteUnmapped(preset, assignment->name,
                         assignment->op == "<" ? assignment->name : assignment->value);
            continue;
        }
        // Profile-keyed tags are the writer's own lines and are dropped without a note, as are
        // -TAG-=VALUE deletions and empty values, which give a field nothing.
        if (key->field == PresetField::Profile || assignment->op == "-" ||
            assignment->value.empty()) {
            continue;
        }
        const auto index = static_cast<std::size_t>(key->field);
        // The first full tag name to give a field owns it, lower-cased so XMP-dc:Creator and
        // xmp-dc:creator agree. Example: -XMP-dc:Creator=A, -IPTC:By-line=A, -XMP-dc:Creator=B
        // give Byline "A; B" and the IPTC line is ignored. A file this code wrote, which repeats
        // each value under IPTC and XMP, is thus read with each item once.
        const std::string name = Lower(assignment->name);
        if (givenBy[index].empty()) {
            givenBy[index] = name;
            SetMapped(preset, key->field, assignment->value);
        } else if (givenBy[index] == name) {
            std::string value = preset.record.Get(key->field);
            // A repeated owning tag appends to a list field and replaces any other value with the
            // last one. For the caption, its lines are also rebuilt from that last value.
            if (IsList(key->field)) {
                value += "; " + assignment->value;
            } else {
                value = assignment->value;
            }
            preset.record.Set(key->field, std::move(value));
            if (key->field == PresetField::Caption) {
                preset.record.SetCaptionLines(SplitCaptionText(assignment->value));
            }
        }
    }
    return {std::move(preset)};
}

std::string FormatExifToolArguments(const PresetRecord& record) {
    // The first line is a comment naming the preset and how to run the file; the CodedCharacterSet
    // line declares the IPTC values written below as UTF-8.
    std::string text = "# Preset \"" + record.Get(PresetField::Profile) +
                       "\" for exiftool: exiftool -@ THIS_FILE PHOTO...\n"
                       "-IPTC:CodedCharacterSet=UTF8\n";
    for (const Destination& destination : kDestinations) {
        const std::string value = destination.field == PresetField::Caption
                                      ? CaptionWithLineFeeds(record)
                                      : record.Get(destination.field);
        if (value.empty()) {
            continue;
        }
        // EXIF takes the whole value unsplit, so a byline "A; B" is written as the single line
        // -EXIF:Artist=A; B.
        if (!destination.exif.empty()) {
            AddLine(text, destination.exif, value);
        }
        const std::vector<std::string> items =
            IsList(destination.field) ? Items(value) : std::vector<std::string>{value};
        // All IPTC items come before all XMP items, and an empty tag is skipped. Byline "A; B"
        // thus gives IPTC:By-line A and B, then XMP-dc:Creator A and B.
        for (const std::string_view tag : {destination.iptc, destination.xmp}) {
            for (const std::string& item : items) {
                if (!tag.empty()) {
                    AddLine(text, tag, item);
                }
            }
        }
    }
    return text;
}

}  // namespace quorvane::exchange
