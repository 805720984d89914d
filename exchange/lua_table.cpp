/*
 * Reads a Lua chunk that must be a single table literal, "name = {...}" or "return {...}", into a
 * tree of LuaValue without running any of it, and quotes text back as a Lua string. Reader moves
 * one position, pos_, through source_. Chunk reads the head. Value chooses by the next character
 * among a table, a string form, a number, a boolean, nil or a LOC call, and Table loops over the
 * fields; SkipBlanks runs between tokens and swallows whitespace and comments. Anything else, such
 * as a call, an operator or a bare name, raises a LuaSyntaxError that names the line at pos_, so a
 * file is either read whole or refused. A number keeps its source text.
 */
#include "lua_table.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

namespace quorvane::exchange {
namespace {

// Each test casts to unsigned char, so bytes above 0x7F reach the ctype functions with a defined
// value.
bool IsNameStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Encodes a code point as 1 to 4 UTF-8 bytes. For example, 0xE9 is below 0x800, so it gives 0xC0|3
// = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Gives 0 to 15 for a hex digit in either case, and -1 for anything else; callers test for a
// negative result.
int HexDigit(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

class Reader {
  public:
    explicit Reader(std::string_view source) : source_(source) {}

    // After the leading name, "return" goes straight to the table, and any other name needs "="
    // first, as in "s = {...}". One ";" may follow the table, and after it only blanks and
    // comments; anything more is code.
    LuaValue Chunk() {
        SkipBlanks();
        std::string name = Name();
        if (name.empty()) {
            throw Code();
        }
        SkipBlanks();
        if (name != "return") {
            if (!Take('=')) {
                throw Code();
            }
            SkipBlanks();
        }
        if (!At('{')) {
            throw Code();
        }
        // Depth 0 here, so the outermost table is read at depth 1.
        LuaValue table = Value(0);
        SkipBlanks();
        Take(';');
        SkipBlanks();
        if (pos_ != source_.size()) {
            throw Code();
        }
        return table;
    }

  private:
    // These build the error and do not throw it, so callers write "throw Code()". Each one reads
    // the line at pos_ when it is built, so pos_ must stand at the offending spot first.
    LuaSyntaxError Code() const {
        return LuaSyntaxError(UserText(
            Translatable("ExchangeReason", "it holds code, not data, at line %1"), {LineText()}));
    }
    LuaSyntaxError CutShort() const {
        return LuaSyntaxError(
            UserText(Translatable("ExchangeReason", "a string or comment is cut short at line %1"),
                     {LineText()}));
    }
    LuaSyntaxError EndsEarly() const {
        return LuaSyntaxError(Translatable("ExchangeReason", "it ends before its table is closed"));
    }
    LuaSyntaxError TooDeep() const {
        return LuaSyntaxError(
            UserText(Translatable("ExchangeReason", "its tables are nested deeper than %1"),
                     {UserText::Verbatim(std::to_string(kLuaDepthLimit))}));
    }

    UserText LineText() const {
        std::size_t line = 1;
        for (std::size_t i = 0; i < pos_ && i < source_.size(); ++i) {
            line += source_[i] == '\n' ? 1 : 0;
        }
        return UserText::Verbatim(std::to_string(line));
    }

    bool At(char c) const { return pos_ < source_.size() && source_[pos_] == c; }
    bool Take(char c) {
        if (At(c)) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The level of a long bracket "[==[" at the position, its "[" included; -1 when none.
    int LongBracketLevel() const {
        if (!At('[')) {
            return -1;
        }
        std::size_t i = pos_ + 1;
        int level = 0;
        // Counts the '=' between the two brackets: "[==[" gives 2, and "[=x" gives -1.
        while (i < source_.size() && source_[i] == '=') {
            ++level;
            ++i;
        }
        return i < source_.size() && source_[i] == '[' ? level : -1;
    }

    // The text of a long bracket of `level` at the position, its first line break dropped.
    std::string LongText(int level) {
        // Skips "[", the level's '=' signs and "[". CR LF or LF CR counts as one break.
        pos_ += static_cast<std::size_t>(level) + 2;
        if (At('\r')) {
            ++pos_;
            Take('\n');
        } else if (At('\n')) {
            ++pos_;
            Take('\r');
        }
        // The close needs the same number of '=', so a level 2 text ends at the first "]==]".
        // Backslashes have no meaning inside.
        const std::string close = "]" + std::string(static_cast<std::size_t>(level), '=') + "]";
        const std::size_t end = source_.find(close, pos_);
        if (end == std::string_view::npos) {
            throw CutShort();
        }
        std::string text(source_.substr(pos_, end - pos_));
        pos_ = end + close.size();
        return text;
    }

    // Loops because a comment may be followed by more blanks and comments. "--" followed by a long
    // bracket is a long comment that ends at its matching close; any other "--" runs to the end of
    // the line or of the source.
    void SkipBlanks() {
        for (;;) {
            while (pos_ < source_.size() &&
                   std::isspace(static_cast<unsigned char>(source_[pos_])) != 0) {
                ++pos_;
            }
            if (!source_.substr(pos_).starts_with("--")) {
                return;
            }
            pos_ += 2;
            const int level = LongBracketLevel();
            if (level >= 0) {
                LongText(level);
                continue;
            }
            const std::size_t end = source_.find('\n', pos_);
            pos_ = end == std::string_view::npos ? source_.size() : end + 1;
        }
    }

    // Returns empty without moving when no name starts at pos_; callers take an empty result to
    // mean "none".
    std::string Name() {
        if (pos_ >= source_.size() || !IsNameStart(source_[pos_])) {
            return {};
        }
        const std::size_t start = pos_;
        while (pos_ < source_.size() && IsNameCharacter(source_[pos_])) {
            ++pos_;
        }
        return std::string(source_.substr(start, pos_ - start));
    }

    // Called just after the backslash; it consumes the escape and appends its bytes. A backslash
    // before a line break gives one LF, with CR LF taken as one break. \z skips the whitespace
    // that follows, line breaks included.
    void Escape(std::string& out) {
        if (pos_ >= source_.size()) {
            throw CutShort();
        }
        const char c = source_[pos_++];
        switch (c) {
            case 'a':
                out += '\a';
                return;
            case 'b':
                out += '\b';
                return;
            case 'f':
                out += '\f';
                return;
            case 'n':
                out += '\n';
                return;
            case 'r':
                out += '\r';
                return;
            case 't':
                out += '\t';
                return;
            case 'v':
                out += '\v';
                return;
            case '\\':
                out += '\\';
                return;
            case '"':
                out += '"';
                return;
            case '\'':
                out += '\'';
                return;
            case '\n':
                out += '\n';
                Take('\r');
                return;
            case '\r':
                out += '\n';
                Take('\n');
                return;
            case 'z':
                while (pos_ < source_.size() &&
                       std::isspace(static_cast<unsigned char>(source_[pos_])) != 0) {
                    ++pos_;
                }
                return;
            case 'x': {
                // \x needs exactly two hex digits, so \x4 followed by a quote is refused as code.
                const int high = pos_ < source_.size() ? HexDigit(source_[pos_]) : -1;
                const int low = pos_ + 1 < source_.size() ? HexDigit(source_[pos_ + 1]) : -1;
                if (high < 0 || low < 0) {
                    throw Code();
                }
                pos_ += 2;
                out += static_cast<char>(high * 16 + low);
                return;
            }
            case 'u': {
                if (!Take('{')) {
                    throw Code();
                }
                std::uint32_t code = 0;
                std::size_t digits = 0;
                while (pos_ < source_.size() && HexDigit(source_[pos_]) >= 0) {
                    code = code * 16 + static_cast<std::uint32_t>(HexDigit(source_[pos_++]));
                    if (++digits > 6 || code > 0x10FFFF) {
                        throw Code();
                    }
                }
                if (digits == 0 || !Take('}')) {
                    throw Code();
                }
                AppendUtf8(out, code);
                return;
            }
            default:
                break;
        }
        // A decimal escape reads up to three digits: \65 is 'A', \0651 is 'A' followed by '1', and
        // any value above 255 is refused.
        if (!IsDigit(c)) {
            throw Code();
        }
        int value = c - '0';
        for (int i = 0; i < 2 && pos_ < source_.size() && IsDigit(source_[pos_]); ++i) {
            value = value * 10 + (source_[pos_++] - '0');
        }
        if (value > 255) {
            throw Code();
        }
        out += static_cast<char>(value);
    }

    // Entered at the opening quote, which is also the closing one. Reaching the end of the source,
    // or an unescaped line break, means the string is cut short.
    std::string QuotedText() {
        const char quote = source_[pos_++];
        std::string text;
        for (;;) {
            if (pos_ >= source_.size()) {
                throw CutShort();
            }
            const char c = source_[pos_++];
            if (c == quote) {
                return text;
            }
            if (c == '\n' || c == '\r') {
                // Steps back onto the break, so the reported line is the one the string is on,
                // because LineText counts only the LFs before pos_.
                --pos_;
                throw CutShort();
            }
            if (c == '\\') {
                Escape(text);
            } else {
                text += c;
            }
        }
    }

    // A string in any of Lua's forms at the position, or nothing there.
    bool StringAt() const { return At('"') || At('\'') || LongBracketLevel() >= 0; }
    // A long bracket is tried first; otherwise pos_ stands on a quote, which StringAt has checked.
    std::string StringText() {
        const int level = LongBracketLevel();
        return level >= 0 ? LongText(level) : QuotedText();
    }

    // Takes the number's text as written, without converting it: an optional "-", an optional "0x"
    // prefix, then name characters and dots. A sign is taken only right after e or E (p or P for
    // hex), so "1e-5" is one number, while "1-5" stops before the "-" and the field loop then
    // refuses it.
    std::string NumberText() {
        const std::size_t start = pos_;
        Take('-');
        const bool hex =
            source_.substr(pos_).starts_with("0x") || source_.substr(pos_).starts_with("0X");
        if (hex) {
            pos_ += 2;
        }
        while (pos_ < source_.size()) {
            const char c = source_[pos_];
            const bool exponent = hex ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E');
            if (exponent && pos_ + 1 < source_.size() &&
                (source_[pos_ + 1] == '+' || source_[pos_ + 1] == '-')) {
                pos_ += 2;
            } else if (IsNameCharacter(c) || c == '.') {
                ++pos_;
            } else {
                break;
            }
        }
        return std::string(source_.substr(start, pos_ - start));
    }

    // LOC "$$$/key=Text" gives Text: Lightroom's localised texts, read as data.
    LuaValue Localised() {
        // Called after the name LOC. The parentheses are optional, as Lua allows a call with a
        // single string. A text that begins "$$$/" keeps what follows its first '=', so
        // "$$$/a/b=Hello" gives "Hello"; one with no '=' becomes empty.
        SkipBlanks();
        const bool parenthesised = Take('(');
        SkipBlanks();
        if (!StringAt()) {
            throw Code();
        }
        std::string text = StringText();
        SkipBlanks();
        if (parenthesised && !Take(')')) {
            throw Code();
        }
        if (text.starts_with("$$$/")) {
            const std::size_t equals = text.find('=');
            text = equals == std::string::npos ? std::string() : text.substr(equals + 1);
        }
        LuaValue value;
        value.kind = LuaValue::Kind::String;
        value.text = std::move(text);
        return value;
    }

    // A table is read one level deeper. A number starts with a digit, with '.' and a digit, or
    // with '-' and a digit or '.'. Of the names, only true, false, nil and LOC are accepted, and
    // nil returns the LuaValue as it was default-built.
    LuaValue Value(std::size_t depth) {
        if (pos_ >= source_.size()) {
            throw EndsEarly();
        }
        LuaValue value;
        if (At('{')) {
            return Table(depth + 1);
        }
        if (StringAt()) {
            value.kind = LuaValue::Kind::String;
            value.text = StringText();
            return value;
        }
        const char c = source_[pos_];
        if (IsDigit(c) || (c == '.' && pos_ + 1 < source_.size() && IsDigit(source_[pos_ + 1])) ||
            (c == '-' && pos_ + 1 < source_.size() &&
             (IsDigit(source_[pos_ + 1]) || source_[pos_ + 1] == '.'))) {
            value.kind = LuaValue::Kind::Number;
            value.text = NumberText();
            return value;
        }
        const std::size_t start = pos_;
        const std::string name = Name();
        if (name == "true" || name == "false") {
            value.kind = LuaValue::Kind::Boolean;
            value.text = name;
            return value;
        }
        if (name == "nil") {
            return value;
        }
        if (name == "LOC") {
            return Localised();
        }
        // Moves back to where the name began, so the error points at the name.
        pos_ = start;
        throw Code();
    }

    LuaValue Table(std::size_t depth) {
        // The outermost table has depth 1, so with a limit of N a table nested N+1 deep is refused
        // before its contents are read.
        if (depth > kLuaDepthLimit) {
            throw TooDeep();
        }
        ++pos_;  // the "{"
        LuaValue table;
        table.kind = LuaValue::Kind::Table;
        std::size_t position = 0;
        for (;;) {
            SkipBlanks();
            if (pos_ >= source_.size()) {
                throw EndsEarly();
            }
            if (Take('}')) {
                return table;
            }
            LuaField field;
            const std::size_t start = pos_;
            // A "[" that does not open a long string begins a "[key] = value" field. The key may
            // be any value and is read at this table's depth.
            if (LongBracketLevel() < 0 && Take('[')) {
                SkipBlanks();
                field.key = Value(depth);
                SkipBlanks();
                if (!Take(']')) {
                    throw Code();
                }
                SkipBlanks();
                if (!Take('=')) {
                    throw Code();
                }
            } else if (std::string name = Name(); !name.empty()) {
                SkipBlanks();
                // A name followed by a single '=' is a string key. After anything else, such as
                // "==", ',' or '}', the name is the value itself, so pos_ returns to its start; in
                // "{ true }", true is read again as a boolean.
                if (At('=') && !source_.substr(pos_).starts_with("==")) {
                    ++pos_;
                    field.key.kind = LuaValue::Kind::String;
                    field.key.text = std::move(name);
                } else {
                    pos_ = start;
                }
            }
            // Fields without a key get 1, 2, ... in order, as Lua's positional fields do. An
            // explicit [n] key does not move the counter.
            if (field.key.kind == LuaValue::Kind::Nil) {
                field.key.kind = LuaValue::Kind::Number;
                field.key.text = std::to_string(++position);
            }
            SkipBlanks();
            field.value = Value(depth);
            table.fields.push_back(std::move(field));
            SkipBlanks();
            if (pos_ >= source_.size()) {
                throw EndsEarly();
            }
            // Each field must be followed by ',', ';' or the closing '}'. A separator just before
            // '}' is allowed, because the next turn of the loop takes the '}'.
            if (!Take(',') && !Take(';') && !At('}')) {
                throw Code();
            }
        }
    }

    std::string_view source_;
    std::size_t pos_ = 0;
};

}  // namespace

// Returns the first field with a string key equal to `key`. A later duplicate of that key is never
// returned, and number keys never match.
const LuaValue* LuaValue::Find(std::string_view key) const {
    for (const LuaField& field : fields) {
        if (field.key.kind == Kind::String && field.key.text == key) {
            return &field.value;
        }
    }
    return nullptr;
}

LuaValue ReadLuaTable(std::string_view source) {
    return Reader(source).Chunk();
}

// Writes a double-quoted string that Reader reads back to the same bytes. A quote, a backslash,
// LF, CR and tab get short escapes, other control bytes and 0x7F get decimal escapes, and every
// other byte is copied unchanged, including those above 0x7F.
std::string QuoteLuaString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                // Byte 1 followed by '5' is written as \0015, which reads back as byte 1 and then
                // '5'.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                    // Three digits, so that a digit after it is not read as part of it.
                    char escape[5];
                    std::snprintf(escape, sizeof escape, "\\%03d", static_cast<unsigned char>(c));
                    quoted += escape;
                } else {
                    quoted += c;
                }
        }
    }
    return quoted + "\"";
}

}  // namespace quorvane::exchange
