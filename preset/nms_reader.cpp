#include "nms_reader.h"

#include <fcntl.h>
#include <linux/mman.h>  // MADV_COLLAPSE, newer than the C library
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "file_closer.h"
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

// Small enough that a slice just read is still in the cache when it is split.
constexpr std::size_t kSlice = std::size_t{256} << 10;

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

// Buffers of many megabytes are filled once from start to end, and on a virtual machine every
// 4 KiB page fault is dear (about 10 us here). A huge page can back only a 2 MiB stretch that
// is aligned and wholly inside one mapping. Asking the allocator for a whole number of huge
// pages less one page (its header goes in that page) makes its mapping a whole number of huge
// pages, which Linux places on a 2 MiB boundary. Small buffers are left as they are.
std::size_t HugePageCapacity(std::size_t bytes) {
    if (bytes < 4 * kHugePage) {
        return bytes;
    }
    return (bytes + kPage + kHugePage - 1) / kHugePage * kHugePage - kPage;
}

// Asks for huge pages over the pages that `data` touches. The allocator has already written
// its header into the first page, which keeps the first 2 MiB stretch on small pages unless it
// is collapsed into a huge page now. Only hints: where refused, nothing changes.
void AdviseHugePages(const void* data, std::size_t size) {
    if (size < 4 * kHugePage) {
        return;
    }
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = first & ~std::uintptr_t{kPage - 1};
    const std::uintptr_t end = (first + size + kPage - 1) & ~std::uintptr_t{kPage - 1};
    ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    if ((first & (kHugePage - 1)) < kPage) {
        // The stretch begins in the buffer's own first page, so it is all ours to collapse.
        ::madvise(reinterpret_cast<void*>(begin), kHugePage, MADV_COLLAPSE);
    }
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

}  // namespace

// Builds a line list from bytes that arrive slice by slice, splitting each slice as soon as it
// is in the buffer, while it is still in the cache.
class LineListBuilder {
  public:
    // `expected` is the size the bytes will likely have; more may come.
    explicit LineListBuilder(std::size_t expected) { lines_.Reserve(expected); }

    // Where the next bytes go and how many fit there, at most `most`. The buffer grows only
    // when it is full, so an expected size that was right is never exceeded.
    std::span<char> Room(std::size_t most) {
        if (lines_.used_ == lines_.capacity_) {
            lines_.Reserve(2 * lines_.capacity_);
        }
        return {lines_.bytes_.get() + lines_.used_,
                std::min(most, lines_.capacity_ - lines_.used_)};
    }

    void Commit(std::size_t count) {
        const std::size_t from = lines_.used_;
        lines_.used_ += count;
        if (from == 0) {
            ReserveSpansLike(count);
        }
        Split(from);
    }

    LineList Finish() && {
        if (lineStart_ < lines_.used_) {
            AddLine(lines_.used_);
        }
        return std::move(lines_);
    }

  private:
    // Sizes the line table for the whole expected buffer at the density of its first slice,
    // never beyond one line a byte.
    void ReserveSpansLike(std::size_t firstSlice) {
        const char* const data = lines_.bytes_.get();
        const auto breaks = static_cast<std::size_t>(std::count(data, data + firstSlice, '\n'));
        const std::size_t slices = lines_.capacity_ / std::max<std::size_t>(firstSlice, 1) + 1;
        ReserveSpans(std::min((breaks + 1) * slices, lines_.capacity_ + 1));
    }

    void ReserveSpans(std::size_t count) {
        constexpr std::size_t kSpan = sizeof(LineList::Span);
        lines_.spans_.reserve(HugePageCapacity(count * kSpan) / kSpan);
        AdviseHugePages(lines_.spans_.data(), lines_.spans_.capacity() * kSpan);
    }

    void AddLine(std::size_t end) {
        if (lines_.spans_.size() == lines_.spans_.capacity()) {
            ReserveSpans(2 * lines_.spans_.capacity() + 16);
        }
        lines_.spans_.push_back({lineStart_, end - lineStart_});
    }

    // Splits the new bytes [from, used_). A CR at their very end may be the first half of a
    // CR LF whose LF is still to come.
    void Split(std::size_t from) {
        const char* const base = lines_.bytes_.get();
        const char* const end = base + lines_.used_;
        const char* cur = base + from;
        if (afterCr_ && cur < end) {
            afterCr_ = false;
            if (*cur == '\n') {
                lineStart_ = static_cast<std::size_t>(++cur - base);
            }
        }
        // Positions of the next LF and CR, each searched again only once passed, so that bytes
        // with only one kind of break are still scanned once.
        const auto find = [end](const char* at, char c) {
            const void* p = std::memchr(at, c, static_cast<std::size_t>(end - at));
            return p ? static_cast<const char*>(p) : end;
        };
        const char* nextLf = find(cur, '\n');
        const char* nextCr = find(cur, '\r');
        while (cur < end) {
            if (nextLf < cur) {
                nextLf = find(cur, '\n');
            }
            if (nextCr < cur) {
                nextCr = find(cur, '\r');
            }
            const char* const brk = std::min(nextLf, nextCr);
            if (brk == end) {
                break;
            }
            AddLine(static_cast<std::size_t>(brk - base));
            cur = brk + 1;
            if (*brk == '\r') {
                if (cur == end) {
                    afterCr_ = true;
                } else if (*cur == '\n') {
                    ++cur;
                }
            }
            lineStart_ = static_cast<std::size_t>(cur - base);
        }
    }

    LineList lines_;
    std::size_t lineStart_ = 0;
    bool afterCr_ = false;  // the last byte so far is a CR that ended a line
};

LineList::LineList(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) {
        push_back(line);
    }
}

LineList::LineList(std::size_t count, std::string_view line) {
    Reserve(count * line.size());
    spans_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        push_back(line);
    }
}

LineList::LineList(const LineList& other) : spans_(other.spans_) {
    Reserve(other.used_);
    if (other.used_ > 0) {
        std::memcpy(bytes_.get(), other.bytes_.get(), other.used_);
    }
    used_ = other.used_;
}

LineList& LineList::operator=(const LineList& other) {
    if (this != &other) {
        LineList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void LineList::Reserve(std::size_t bytes) {
    if (bytes <= capacity_ && bytes_) {
        return;
    }
    const std::size_t capacity = std::max<std::size_t>(HugePageCapacity(bytes), 1);
    std::unique_ptr<char[]> grown(new char[capacity]);
    AdviseHugePages(grown.get(), capacity);
    if (used_ > 0) {
        std::memcpy(grown.get(), bytes_.get(), used_);
    }
    bytes_ = std::move(grown);
    capacity_ = capacity;
}

void LineList::push_back(std::string_view line) {
    if (used_ + line.size() > capacity_ || !bytes_) {
        Reserve(std::max(used_ + line.size(), 2 * capacity_));
    }
    if (!line.empty()) {
        std::memcpy(bytes_.get() + used_, line.data(), line.size());
    }
    spans_.push_back({used_, line.size()});
    used_ += line.size();
}

LineList LineList::Slice(std::size_t from, std::size_t to) const {
    LineList part;
    for (std::size_t i = from; i < to; ++i) {
        part.push_back((*this)[i]);
    }
    return part;
}

bool operator==(const LineList& a, const LineList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

LineList SplitFileLines(std::string_view bytes) {
    LineListBuilder builder(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const std::span<char> room = builder.Room(std::min(kSlice, bytes.size() - at));
        std::memcpy(room.data(), bytes.data() + at, room.size());
        builder.Commit(room.size());
        at += room.size();
    }
    return std::move(builder).Finish();
}

LineList LoadPresetFromFile(const std::string& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
    FileCloser closer(fd);
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        throw FileOpenError(
            path, errno == EWOULDBLOCK ? std::string(kLockedReason) : ReasonFromErrno(errno));
    }
    struct stat st {};
    std::size_t expected = kSlice;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        if (static_cast<std::uintmax_t>(st.st_size) > limit) {
            throw FileOpenError(path, std::string(kTooLargeReason));
        }
        expected = static_cast<std::size_t>(st.st_size) + 1;  // + 1 to meet the end at once
    }
    // Reads at most one byte past the limit: enough to know the file is too large.
    const std::size_t most = limit < SIZE_MAX ? limit + 1 : limit;
    LineListBuilder builder(std::min(expected, most));
    std::size_t total = 0;
    for (;;) {
        const std::span<char> room = builder.Room(std::min(kSlice, most - total));
        const ssize_t n = ::read(fd, room.data(), room.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            throw FileOpenError(path, ReasonFromErrno(errno));
        }
        if (n == 0) {
            return std::move(builder).Finish();
        }
        total += static_cast<std::size_t>(n);
        if (total > limit) {
            throw FileOpenError(path, std::string(kTooLargeReason));
        }
        builder.Commit(static_cast<std::size_t>(n));
    }
}

void ParsePresetLines(const LineList& lines, PresetRecord& record) {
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
                throw ListIndexError(count);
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
                    throw ListIndexError(count);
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

bool StartsWithAnyKey(std::string_view line) {
    for (const FieldInfo& info : kFieldTable) {
        if (line.starts_with(info.key)) {
            return true;
        }
    }
    return false;
}

}  // namespace quorvane
