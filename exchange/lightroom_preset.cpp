/*
 * Reads and writes Lightroom Classic metadata presets. Reading parses the source with ReadLuaTable
 * and requires a string type equal to "Metadata". It takes the title from "title", or else from
 * "internalName", and then walks the "value" table: string values under known keys go to fields
 * through SetMapped, and every other key is recorded by name with what Held finds in it. A
 * LuaSyntaxError from the parser becomes an UnreadablePreset with the same reason. Writing builds
 * the same layout as text, with a fresh id, the profile name as both titles and one line for each
 * non-empty field, in kWrittenKeys order.
 */
#include "lightroom_preset.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "lua_table.h"

namespace quorvane::exchange {
namespace {

// The keys of a metadata preset's value table (Lightroom's SDK names them so), in the order
// Lightroom writes them: by name. The creator's contact address (creatorCity, ...) is not the
// photo's location, and stays out.
constexpr std::array<ForeignKey, 16> kLightroomKeys{{
    {"caption", PresetField::Caption},
    {"captionWriter", PresetField::WriterEditor},
    {"city", PresetField::City},
    {"country", PresetField::Country},
    {"creator", PresetField::Byline},
    {"creatorJobTitle", PresetField::BylineTitle},
    {"credit", PresetField::Credit},
    {"descriptionWriter", PresetField::WriterEditor},
    {"event", PresetField::EventID},
    {"headline", PresetField::Headline},
    {"iptcCategory", PresetField::Category},
    {"iptcOtherCategories", PresetField::SuppCat},
    {"provider", PresetField::Credit},
    {"source", PresetField::Source},
    {"stateProvince", PresetField::State},
    {"title", PresetField::ObjectName},
}};

// What a key the fields do not take holds, for the note: nothing for "" and false.
std::string_view Held(const LuaValue& value) {
    // A non-empty table is recorded only as "table", without its contents. A nil is never
    // recorded.
    switch (value.kind) {
        case LuaValue::Kind::String:
        case LuaValue::Kind::Number:
            return value.text;
        case LuaValue::Kind::Boolean:
            return value.text == "true" ? value.text : std::string_view();
        case LuaValue::Kind::Table:
            return value.fields.empty() ? std::string_view() : "table";
        case LuaValue::Kind::Nil:
            break;
    }
    return {};
}

// Draws 32 uppercase hex digits from std::random_device and groups them 8-4-4-4-12 with hyphens,
// 36 characters in all.
std::string NewId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (const int group : {8, 4, 4, 4, 12}) {
        if (!id.empty()) {
            id += '-';
        }
        for (int i = 0; i < group; ++i) {
            // The digit 0 to 15 picks its character from the hex digit string.
            id += "0123456789ABCDEF"[digit(device)];
        }
    }
    return id;
}

// The keys written for each field: Lightroom's own where it has two.
constexpr std::array<ForeignKey, 14> kWrittenKeys{{
    {"caption", PresetField::Caption},
    {"city", PresetField::City},
    {"country", PresetField::Country},
    {"creator", PresetField::Byline},
    {"creatorJobTitle", PresetField::BylineTitle},
    {"descriptionWriter", PresetField::WriterEditor},
    {"event", PresetField::EventID},
    {"headline", PresetField::Headline},
    {"iptcCategory", PresetField::Category},
    {"iptcOtherCategories", PresetField::SuppCat},
    {"provider", PresetField::Credit},
    {"source", PresetField::Source},
    {"stateProvince", PresetField::State},
    {"title", PresetField::ObjectName},
}};

}  // namespace

std::vector<ForeignPreset> ReadLightroomPreset(std::string_view source) {
    LuaValue table;
    try {
        table = ReadLuaTable(source);
    } catch (const LuaSyntaxError& error) {
        // Only the parser's reason is carried on; its message already names the line.
        throw UnreadablePreset(error.reason());
    }
    const LuaValue* type = table.Find("type");
    // A missing type, or one that is not a string, is refused before any value is read.
    if (type == nullptr || type->kind != LuaValue::Kind::String) {
        throw UnreadablePreset(
            Translatable("ExchangeReason", "it has no type, so it is no metadata preset"));
    }
    if (type->text != "Metadata") {
        throw UnreadablePreset(
            UserText(Translatable("ExchangeReason", "it is a %1 preset, not a metadata preset"),
                     {UserText::Verbatim(type->text)}));
    }
    ForeignPreset preset;
    // internalName is used only when title is absent, is not a string, or is empty.
    for (const char* key : {"title", "internalName"}) {
        const LuaValue* title = table.Find(key);
        if (preset.title.empty() && title != nullptr && title->kind == LuaValue::Kind::String) {
            preset.title = title->text;
        }
    }
    const LuaValue* value = table.Find("value");
    // A missing "value", or one that is not a table, still gives one preset, with no fields and
    // nothing unmapped.
    if (value != nullptr && value->kind == LuaValue::Kind::Table) {
        for (const LuaField& field : value->fields) {
            // Keys that are not strings, such as array entries, are skipped and not recorded as
            // unmapped.
            if (field.key.kind != LuaValue::Kind::String) {
                continue;
            }
            const ForeignKey* key = FindKey(kLightroomKeys, field.key.text);
            // A known key with a value that is not a string, such as caption = 5, is recorded as
            // unmapped under its Lightroom name and does not fill the field.
            if (key != nullptr && field.value.kind == LuaValue::Kind::String) {
                SetMapped(preset, key->field, field.value.text);
            } else {
                NoteUnmapped(preset, field.key.text, Held(field.value));
            }
        }
    }
    return {std::move(preset)};
}

std::string FormatLightroomPreset(const PresetRecord& record) {
    // The profile name is quoted once and then written as both internalName and title.
    const std::string title = QuoteLuaString(record.Get(PresetField::Profile));
    std::string text = "s = {\n\tid = \"" + NewId() + "\",\n\tinternalName = " + title +
                       ",\n\ttitle = " + title + ",\n\ttype = \"Metadata\",\n\tvalue = {\n";
    for (const ForeignKey& key : kWrittenKeys) {
        // Caption lines are joined again with LF, and QuoteLuaString writes each LF as a \n
        // escape.
        const std::string value = key.field == PresetField::Caption ? CaptionWithLineFeeds(record)
                                                                    : record.Get(key.field);
        if (!value.empty()) {
            text += "\t\t" + std::string(key.key) + " = " + QuoteLuaString(value) + ",\n";
        }
    }
    // Closes the value table and then the outer one; every key sits on its own line, indented by
    // tabs.
    text += "\t},\n\tversion = 0,\n}\n";
    return text;
}

}  // namespace quorvane::exchange
