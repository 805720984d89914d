#include "nms_reader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "preset_error.h"

namespace quorvane {
namespace {

// Keys of the plain one-line fields, in the order a line is tested against them.
constexpr std::array kPlainKeyOrder{
    PresetField::EventID, PresetField::Headline,    PresetField::ObjectName,   PresetField::City,
    PresetField::State,   PresetField::Country,     PresetField::Category,     PresetField::SuppCat,
    PresetField::Byline,  PresetField::BylineTitle, PresetField::WriterEditor, PresetField::Credit,
    PresetField::Source,
};

constexpr std::string_view kTitleKey = InfoOf(PresetField::ObjectName).key;
constexpr std::string_view kCaptionKey = InfoOf(PresetField::Caption).key;

bool EndsWithQuote(std::string_view s) {
    return !s.empty() && s.back() == '"';
}

std::string_view Rest(std::string_view s, std::size_t column) {
    return column - 1 < s.size() ? s.substr(column - 1) : std::string_view{};
}

std::string_view WithoutClosingQuote(std::string_view s) {
    return EndsWithQuote(s) ? s.substr(0, s.size() - 1) : s;
}

// A multi-line caption not yet turned into text: its first line, then lines[from, to).
struct PendingCaption {
    std::string_view first;
    std::size_t from = 0;
    std::size_t to = 0;
};

std::string JoinCaption(const LineList& lines, const PendingCaption& pending) {
    std::size_t size = pending.first.size();
    for (std::size_t j = pending.from; j < pending.to; ++j) {
        size += 2 + lines[j].size();
    }
    std::string text;
    text.reserve(size);
    text += pending.first;
    for (std::size_t j = pending.from; j < pending.to; ++j) {
        text += "\r\n";
        text += WithoutClosingQuote(lines[j]);
    }
    return text;
}

// next[j] is the first index >= j whose line begins with the title key, or lines.size().
std::vector<std::size_t> FindNextTitleLines(const LineList& lines) {
    std::vector<std::size_t> next(lines.size() + 1, lines.size());
    for (std::size_t j = lines.size(); j-- > 0;) {
        next[j] = lines[j].starts_with(kTitleKey) ? j : next[j + 1];
    }
    return next;
}

LineList ReadAllLines(int fd, const std::string& path) {
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    }
    std::array<char, 1 << 16> chunk;
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw FileOpenError(path);
        }
        if (n == 0) {
            break;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
    }
    return SplitFileLines(bytes);
}

}  // namespace

LineList SplitFileLines(std::string_view bytes) {
    LineList lines;
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    // Positions of the next LF and CR, each searched again only once passed, so that a file
    // with only one kind of break is still scanned once.
    const char* nextLf = nullptr;
    const char* nextCr = nullptr;
    const auto find = [end](const char* from, char c) {
        const void* p = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return p ? static_cast<const char*>(p) : end;
    };
    const char* cur = begin;
    while (cur < end) {
        if (nextLf == nullptr || nextLf < cur) {
            nextLf = find(cur, '\n');
        }
        if (nextCr == nullptr || nextCr < cur) {
            nextCr = find(cur, '\r');
        }
        const char* brk = nextLf < nextCr ? nextLf : nextCr;
        lines.emplace_back(cur, brk);
        if (brk == end) {
            break;
        }
        cur = brk + 1;
        if (*brk == '\r' && cur < end && *cur == '\n') {
            ++cur;
        }
    }
    return lines;
}

LineList LoadPresetFromFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw FileOpenError(path);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        throw FileOpenError(path);
    }
    return ReadAllLines(fd, path);
}

void ParsePresetLines(const LineList& lines, PresetRecord& record) {
    const std::size_t count = lines.size();
    const std::vector<std::size_t> nextTitle = FindNextTitleLines(lines);
    // The last multi-line caption is kept as a range and turned into text once, at the end.
    std::optional<PendingCaption> pending;
    const auto settle = [&] {
        if (pending) {
            record.Set(PresetField::Caption, JoinCaption(lines, *pending));
            pending.reset();
        }
    };

    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view s = lines[i];
        if (s.starts_with('#')) {
            record.Set(PresetField::ProfileComment, std::string(Rest(s, 2)));
        }
        if (s.starts_with(InfoOf(PresetField::Profile).key)) {
            record.Set(PresetField::Profile, std::string(Rest(s, 17)));
        }
        if (s.starts_with(kCaptionKey)) {
            if (i + 1 == count) {
                settle();
                throw ListIndexError(count);
            }
            if (EndsWithQuote(s)) {
                pending.reset();
                record.Set(PresetField::Caption, std::string(Rest(s.substr(0, s.size() - 1), 21)));
            } else if (lines[i + 1].starts_with(kTitleKey)) {
                pending.reset();
                record.Set(PresetField::Caption, std::string(Rest(s, 20)));
            } else {
                pending = PendingCaption{Rest(s, 21), i + 1, nextTitle[i + 1]};
                if (pending->to == count) {
                    settle();
                    throw ListIndexError(count);
                }
            }
            continue;
        }
        for (PresetField field : kPlainKeyOrder) {
            const FieldInfo& info = InfoOf(field);
            if (s.starts_with(info.key)) {
                record.Set(field, std::string(Rest(s, info.valueColumn())));
                break;
            }
        }
    }
    settle();
}

std::vector<CaptionHazard> FindCaptionHazards(const PresetRecord& record) {
    std::vector<CaptionHazard> hazards;
    const std::vector<std::string> lines = record.CaptionLines();
    if (lines.size() < 2) {
        return hazards;
    }
    if (lines[0].empty()) {
        hazards.push_back({0, CaptionHazardKind::EmptyFirstLine});
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 1 < lines.size() && EndsWithQuote(lines[i])) {
            hazards.push_back({i, CaptionHazardKind::EndsWithQuote});
        }
        if (i > 0 && StartsWithAnyKey(lines[i])) {
            hazards.push_back({i, CaptionHazardKind::StartsWithKey});
        }
    }
    return hazards;
}

bool StartsWithAnyKey(std::string_view line) {
    for (const FieldInfo& info : kFieldTable) {
        if (line.starts_with(info.key)) {
            return true;
        }
    }
    return false;
}

}  // namespace quorvane
