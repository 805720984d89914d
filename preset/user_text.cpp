/*
 * Keeps user texts as trees of a source pattern, its context and its argument texts. Rendering
 * fills each argument first, then gets this text's pattern from the caller's translate function,
 * puts the count in for %n and fills %1 to %9. English renders with the source itself, taking the
 * one-form when the count is one.
 */
#include "user_text.h"

namespace quorvane {

namespace {

std::string WithCount(std::string pattern, long long count) {
    const std::string number = std::to_string(count);
    for (std::size_t at = pattern.find("%n"); at != std::string::npos;
         at = pattern.find("%n", at + number.size())) {
        pattern.replace(at, 2, number);
    }
    return pattern;
}

}  // namespace

UserText::UserText(TextSource source, std::vector<UserText> args)
    : context_(source.context), source_(source.source), args_(std::move(args)) {}

UserText UserText::Counted(TextSource source, long long count, std::vector<UserText> args) {
    UserText counted(source, std::move(args));
    // Without a one-form the plural source stands in, so counted() stays true and %n is still
    // filled.
    counted.one_ = source.one != nullptr ? source.one : source.source;
    counted.count_ = count;
    return counted;
}

UserText UserText::Verbatim(std::string text) {
    UserText verbatim;
    verbatim.source_ = std::move(text);
    return verbatim;
}

UserText UserText::Looked(std::string context, std::string source, std::vector<UserText> args,
                          std::string one, long long count) {
    UserText looked;
    looked.context_ = std::move(context);
    looked.source_ = std::move(source);
    looked.args_ = std::move(args);
    looked.one_ = std::move(one);
    looked.count_ = count;
    return looked;
}

std::string UserText::English() const {
    return Rendered([](const UserText& text) {
        return text.counted() && text.count() == 1 ? text.one() : text.source();
    });
}

std::string UserText::Rendered(const Translate& translate) const {
    if (verbatim()) {
        return source_;
    }
    std::vector<std::string> filled;
    filled.reserve(args_.size());
    for (const UserText& arg : args_) {
        filled.push_back(arg.Rendered(translate));
    }
    const std::string pattern = translate(*this);
    return FillIn(counted() ? WithCount(pattern, count_) : pattern, filled);
}

std::string FillIn(std::string_view pattern, const std::vector<std::string>& args) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Used only once next is known to be 1 to 9. In "%10" the %1 takes the first argument and
        // the 0 stays; "%3" with two arguments stays as written.
        const auto number = static_cast<std::size_t>(next - '0');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= args.size()) {
            text += args[number - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace quorvane
