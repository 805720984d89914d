/*
 * Converts between PresetRecord and JSON. RecordFromJson parses with a callback that tracks keys
 * per open object. It then maps each key to a field through FindFieldByName, sending Caption
 * through SplitCaptionText and every other field through a single-line check. RecordToJson walks
 * kFieldTable in order, and every parse failure surfaces as UsageError.
 */
#include "json_record.h"

#include <functional>
#include <set>
#include <vector>

#include "camera_check.h"
#include "cli_error.h"
#include "display_text.h"

namespace quorvane::cli {
namespace {

using nlohmann::json;

// LF goes between lines but not after the last, so {"a","b"} gives "a\nb" and an empty vector
// gives an empty string.
std::string JoinWithLf(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += i > 0 ? "\n" : "";
        text += lines[i];
    }
    return text;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// nlohmann prefixes its messages with a tag such as "[json.exception.parse_error.101] ".
std::string WithoutExceptionTag(std::string_view message) {
    // Only the text up to the first "] " is cut; a message with no such tag is returned whole.
    const std::size_t end = message.find("] ");
    return std::string(end == std::string_view::npos ? message : message.substr(end + 2));
}

// The parser keeps the last of two equal keys without a word; one of the two values would be
// lost in silence, so such input is refused. One set of keys per object being parsed.
class DuplicateKeyGuard {
  public:
    bool operator()(int, json::parse_event_t event, const json& parsed) {
        if (event == json::parse_event_t::object_start) {
            open_.emplace_back();
        } else if (event == json::parse_event_t::object_end) {
            open_.pop_back();
        } else if (event == json::parse_event_t::key &&
                   !open_.back().insert(parsed.get<std::string>()).second) {
            // Reached when insert found the key already in the innermost object's set, e.g.
            // {"Title":"a","Title":"b"}.
            throw UsageError("Duplicate key " + QuoteForDisplay(parsed.get<std::string>()));
        }
        return true;
    }

  private:
    // One set per open object, pushed and popped with the braces, so the same key in an inner and
    // an outer object is allowed.
    std::vector<std::set<std::string>> open_;
};

// Numbers out of range (1e999) fail as out_of_range, not as parse_error: both are bad input.
json ParseJsonText(std::string_view text) {
    DuplicateKeyGuard guard;
    try {
        // std::ref makes the callback refer to this one guard, so its stack of sets lasts across
        // every parse event.
        return json::parse(text, std::ref(guard));
    } catch (const json::exception& error) {
        throw UsageError("Invalid JSON: " + WithoutExceptionTag(error.what()));
    }
}

std::string CaptionFromJson(const json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    const std::string wrongType = "\"Caption\" must be a string or an array of strings";
    if (!value.is_array()) {
        throw UsageError(wrongType);
    }
    std::vector<std::string> lines;
    for (const json& line : value) {
        if (!line.is_string()) {
            throw UsageError(wrongType);
        }
        lines.push_back(line.get<std::string>());
    }
    return JoinWithLf(lines);
}

std::string SingleLineFromJson(std::string_view name, const json& value) {
    if (!value.is_string()) {
        throw UsageError(Quoted(name) + " must be a string");
    }
    std::string text = value.get<std::string>();
    // A lone CR counts too, so "a\rb" is refused just like "a\nb".
    if (text.find_first_of("\r\n") != std::string::npos) {
        throw UsageError(Quoted(name) + " must be a single line");
    }
    return text;
}

void SetFromJson(PresetRecord& record, const std::string& name, const json& value) {
    const std::optional<PresetField> field = FindFieldByName(name);
    if (!field) {
        throw UsageError("Unknown key " + QuoteForDisplay(name));
    }
    if (*field == PresetField::Caption) {
        record.SetCaptionLines(SplitCaptionText(CaptionFromJson(value)));
        return;
    }
    record.Set(*field, SingleLineFromJson(name, value));
}

}  // namespace

nlohmann::ordered_json RecordToJson(const PresetRecord& record) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const FieldInfo& info : kFieldTable) {
        // CameraValueOf decides what each field shows, and ToDisplayUtf8 makes the bytes valid
        // UTF-8, so the object can be dumped even when a record holds stray bytes.
        object[std::string(info.name)] = ToDisplayUtf8(CameraValueOf(record, info.field));
    }
    return object;
}

PresetRecord RecordFromJson(std::string_view text) {
    const json object = ParseJsonText(text);
    if (!object.is_object()) {
        throw UsageError("The preset JSON must be an object");
    }
    PresetRecord record;
    // Duplicates were already refused by the guard, so each key sets its field once; a key absent
    // from the object leaves that field as a fresh PresetRecord holds it.
    for (const auto& [name, value] : object.items()) {
        SetFromJson(record, name, value);
    }
    return record;
}

std::string QuoteForDisplay(std::string_view bytes) {
    // dump() adds the surrounding quotes and escapes quotes, backslashes and C0 controls, e.g. a"b
    // becomes "a\"b".
    return json(ToDisplayUtf8(bytes)).dump();
}

}  // namespace quorvane::cli
