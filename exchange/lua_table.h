#pragma once
// Lua table literals read as data, never run: a Lightroom preset is Lua source, so a reader of
// our own takes its strings, numbers, booleans and tables and refuses anything that would be
// code (a call, an operator, a name standing for a value).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "user_text.h"

namespace quorvane::exchange {

struct LuaField;

struct LuaValue {
    enum class Kind { Nil, Boolean, Number, String, Table };
    Kind kind = Kind::Nil;
    std::string text;              // a string's bytes, a number as written, "true" or "false"
    std::vector<LuaField> fields;  // a table's entries in the order written

    // The value of the field whose key is the string `key`; nullptr when there is none.
    const LuaValue* Find(std::string_view key) const;
};

struct LuaField {
    LuaValue key;  // a string key for "name = value", a number for a positional entry
    LuaValue value;
};

// Tables nest no deeper than this: a preset nests three.
inline constexpr std::size_t kLuaDepthLimit = 64;

// Why a source is not a table literal, in plain words with its line: thrown by ReadLuaTable.
class LuaSyntaxError {
  public:
    explicit LuaSyntaxError(UserText reason) : reason_(std::move(reason)) {}
    const UserText& reason() const { return reason_; }

  private:
    UserText reason_;
};

// The table of `source`, written as "NAME = { ... }" or "return { ... }" (a Lightroom preset
// is "s = { ... }"), with comments and blanks around it. The one call read as data is a
// localised text, LOC "$$$/key=Text", which gives its Text. Throws LuaSyntaxError when the
// source holds anything else (code, a second statement), a string or comment is cut short, the
// tables nest deeper than kLuaDepthLimit, or it ends before its table does. Time and memory
// grow with the source's length alone.
LuaValue ReadLuaTable(std::string_view source);

// `text` as a Lua string literal in double quotes, with the escapes Lua reads back: \" \\ \n
// \r \t, and \ddd for the other control bytes.
std::string QuoteLuaString(std::string_view text);

}  // namespace quorvane::exchange
