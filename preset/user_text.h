#pragma once
// A text the user is shown, kept as its English source with %1, %2, ... for what it names: the
// companion prints it in English, and the window looks each source up in its translations.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// An English source text and the context it is translated in; a text with a count %n has its
// English for a count of one as well.
struct TextSource {
    const char* context;
    const char* source;
    const char* one = nullptr;
};

// Marks `source` as a text to translate in `context`; the window's translation tools look for
// calls of this name, so every source given to UserText is made with it.
consteval TextSource Translatable(const char* context, const char* source) {
    return {context, source};
}

// Marks a text with a count %n: `source` is its English for any count but one, `one` for one.
// The translation tools read `one` as the entry's comment, and the window looks the text up
// with it, so each language gets the plural forms of its own rules.
consteval TextSource TranslatableCount(const char* context, const char* source, const char* one) {
    return {context, source, one};
}

class UserText {
  public:
    // No text: English() is empty.
    UserText() = default;
    // `source` with its %1, %2, ... (up to %9) standing for `args` in turn.
    UserText(TextSource source, std::vector<UserText> args = {});  // NOLINT: a text as it stands

    // A text from elsewhere (a path, a number, a library's message), shown as it is.
    static UserText Verbatim(std::string text);
    // A source known only when the program runs, such as the system's words for an errno
    // value or a text that came from another process, looked up in `context` all the same; with
    // `one`, a counted text whose %n stands for `count`.
    static UserText Looked(std::string context, std::string source, std::vector<UserText> args = {},
                           std::string one = {}, long long count = 0);
    // A text made with TranslatableCount: its %n stands for `count`.
    static UserText Counted(TextSource source, long long count, std::vector<UserText> args = {});

    bool empty() const { return context_.empty() && source_.empty(); }
    bool verbatim() const { return context_.empty(); }
    const std::string& context() const { return context_; }
    const std::string& source() const { return source_; }
    const std::vector<UserText>& args() const { return args_; }
    bool counted() const { return !one_.empty(); }
    // The English for a count of one; empty unless counted().
    const std::string& one() const { return one_; }
    long long count() const { return count_; }

    // The text as the companion prints it: the source with each %N filled by argument N.
    std::string English() const;

    // The text with each source, this one's and its arguments', replaced by `translate(text)`
    // before it is filled, and a %n the lookup left by the count; a verbatim text is never
    // looked up.
    using Translate = std::function<std::string(const UserText& text)>;
    std::string Rendered(const Translate& translate) const;

  private:
    std::string context_;
    std::string source_;
    std::vector<UserText> args_;
    std::string one_;
    long long count_ = 0;
};

// `pattern` with %1 to %9 replaced by `args` in one pass, so an argument that itself holds "%2"
// stays as it is. A %N without an argument is left as it stands.
std::string FillIn(std::string_view pattern, const std::vector<std::string>& args);

}  // namespace quorvane
