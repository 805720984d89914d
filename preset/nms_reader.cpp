#include "nms_reader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "file_loading.h"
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

// Bytes that some key begins with; a line starting with any other byte sets no field, so the
// key tests can be skipped for it (most caption lines).
constexpr std::array<bool, 256> BuildKeyStarts() {
    std::array<bool, 256> starts{};
    for (const FieldInfo& info : kFieldTable) {
        starts[static_cast<unsigned char>(info.key.front())] = true;
    }
    return starts;
}

constexpr std::array<bool, 256> kKeyStarts = BuildKeyStarts();

bool MayBeginWithKey(std::string_view s) {
    return !s.empty() && kKeyStarts[static_cast<unsigned char>(s.front())];
}

bool IsTitleLine(std::string_view s) {
    return s.starts_with(kTitleKey);
}

// Index of the last line that begins with the title key, or lines.size(). Searched from the end,
// where the writer puts the title line, so an ordinary file costs a dozen lines.
std::size_t FindLastTitleLine(const LineList& lines) {
    for (std::size_t j = lines.size(); j-- > 0;) {
        if (IsTitleLine(lines[j])) {
            return j;
        }
    }
    return lines.size();
}

// At least the bytes that lines[from, to) take in a caption, each line with the CR LF before
// it, found without visiting them: a list keeps its lines in order in one buffer, so the
// stretch from the first to the end of the last holds the lines and, between them, at most
// their breaks. It overestimates by those breaks, at most two bytes a line.
std::size_t CaptionBytes(const LineList& lines, std::size_t from, std::size_t to) {
    if (from >= to) {
        return 0;
    }
    const std::string_view last = lines[to - 1];
    const auto stretch = static_cast<std::size_t>(last.data() + last.size() - lines[from].data());
    return stretch + 2 * (to - from);
}

// The caption being read, built line by line as the parse passes its lines, so they are read
// once. A later description line always replaces it, so each line is appended at most once,
// and only the surviving caption is handed to the record, at the end.
class CaptionText {
  public:
    bool open() const { return open_; }

    // `capacity` is what the whole caption may need. It is reserved only once a second line
    // comes, and then kept from one caption to the next, so a run of description lines does
    // not allocate at all.
    void Open(std::string_view first, std::size_t capacity) {
        text_.clear();
        text_ += first;
        capacity_ = capacity;
        active_ = true;
        open_ = true;
    }
    void Append(std::string_view line) {
        if (text_.capacity() < capacity_) {
            text_.reserve(HugePageCapacity(capacity_ + 1) - 1);
            AdviseHugePages(text_.data(), text_.capacity());
        }
        text_.append("\r\n", 2);
        text_ += WithoutClosingQuote(line);
    }
    void Close() { open_ = false; }
    // A one-line caption took its place in the record.
    void Drop() { active_ = open_ = false; }

    void MoveInto(PresetRecord& record) {
        if (!active_) {
            return;
        }
        if (text_.capacity() / 2 > text_.size()) {
            text_.shrink_to_fit();  // reserved for a longer caption than it turned out to be
        }
        record.Set(PresetField::Caption, std::move(text_));
        Drop();
    }

  private:
    std::string text_;
    std::size_t capacity_ = 0;
    bool active_ = false;  // holds the caption the record is to get
    bool open_ = false;    // still takes lines, up to the next title line
};

// The reading procedure; the list error, where a caption runs past the last line, is its result
// rather than thrown, so a partial read is an ordinary outcome.
std::optional<ListIndexError> ReadLinesInto(const LineList& lines, PresetRecord& record) {
    const std::size_t count = lines.size();
    CaptionText caption;
    std::optional<std::size_t> lastTitle;
    // Enough for any caption that a title line closes: all lines up to the last title line.
    std::optional<std::size_t> closedCapacity;

    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view s = lines[i];
        const bool keyed = MayBeginWithKey(s);
        const bool description = keyed && s.starts_with(kCaptionKey);
        // A description line is not appended: it replaces the open caption anyway.
        if (caption.open() && !description) {
            if (keyed && IsTitleLine(s)) {
                caption.Close();
            } else {
                caption.Append(s);
            }
        }
        if (!keyed) {
            continue;
        }
        if (s.starts_with('#')) {
            record.Set(PresetField::ProfileComment, std::string(Rest(s, 2)));
        }
        if (s.starts_with(InfoOf(PresetField::Profile).key)) {
            record.Set(PresetField::Profile, std::string(Rest(s, 17)));
        }
        if (description) {
            if (i + 1 == count) {
                caption.MoveInto(record);
                return ListIndexError(count);
            }
            if (EndsWithQuote(s)) {
                caption.Drop();
                record.Set(PresetField::Caption, std::string(Rest(s.substr(0, s.size() - 1), 21)));
            } else if (IsTitleLine(lines[i + 1])) {
                caption.Drop();
                record.Set(PresetField::Caption, std::string(Rest(s, 20)));
            } else {
                if (!lastTitle) {
                    lastTitle = FindLastTitleLine(lines);
                }
                const std::string_view first = Rest(s, 21);
                // Line i + 1 is no title line, so the closing one must come after it. Without
                // one, every following line joins the caption and the list runs out.
                if (*lastTitle == count || *lastTitle <= i + 1) {
                    caption.Open(first, first.size() + CaptionBytes(lines, i + 1, count));
                    for (std::size_t j = i + 1; j < count; ++j) {
                        caption.Append(lines[j]);
                    }
                    caption.MoveInto(record);
                    return ListIndexError(count);
                }
                if (!closedCapacity) {
                    closedCapacity = first.size() + CaptionBytes(lines, i + 1, *lastTitle);
                }
                caption.Open(first, *closedCapacity);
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
    caption.MoveInto(record);
    return std::nullopt;
}

}  // namespace

void ParsePresetLines(const LineList& lines, PresetRecord& record) {
    if (std::optional<ListIndexError> stop = ReadLinesInto(lines, record)) {
        throw *stop;
    }
}

ParsedPreset ParsePreset(const LineList& lines) {
    ParsedPreset parsed;
    parsed.stop = ReadLinesInto(lines, parsed.record);
    return parsed;
}

bool operator==(const ParsedPreset& a, const ParsedPreset& b) {
    const auto index = [](const ParsedPreset& p) {
        return p.stop ? std::optional<std::size_t>(p.stop->index()) : std::nullopt;
    };
    return a.record == b.record && index(a) == index(b);
}

// Each line's hazards are known once it is known whether another line follows, so a line is
// judged when the next one arrives, or at the end as the last.
void ForEachCaptionHazard(const PresetRecord& record,
                          const std::function<void(const CaptionHazard&)>& visit) {
    const auto judge = [&visit](std::size_t i, std::string_view line, bool last) {
        if (!last && EndsWithQuote(line)) {
            visit({i, CaptionHazardKind::EndsWithQuote});
        }
        if (i > 0 && StartsWithAnyKey(line)) {
            visit({i, CaptionHazardKind::StartsWithKey});
        }
    };
    std::size_t count = 0;
    std::string_view previous;
    ForEachCaptionLine(record.Get(PresetField::Caption), [&](std::string_view line) {
        if (count == 1 && previous.empty()) {
            visit({0, CaptionHazardKind::EmptyFirstLine});
        }
        if (count > 0) {
            judge(count - 1, previous, false);
        }
        previous = line;
        ++count;
    });
    if (count >= 2) {
        judge(count - 1, previous, true);
    }
}

std::vector<CaptionHazard> FindCaptionHazards(const PresetRecord& record) {
    std::vector<CaptionHazard> hazards;
    ForEachCaptionHazard(record, [&hazards](const CaptionHazard& h) { hazards.push_back(h); });
    return hazards;
}

const FieldInfo* KeyAtStartOf(std::string_view line) {
    for (const FieldInfo& info : kFieldTable) {
        if (line.starts_with(info.key)) {
            return &info;
        }
    }
    return nullptr;
}

bool StartsWithAnyKey(std::string_view line) {
    return KeyAtStartOf(line) != nullptr;
}

bool HasAnyKeyLine(const LineList& lines) {
    return std::any_of(lines.begin(), lines.end(), StartsWithAnyKey);
}

}  // namespace quorvane
