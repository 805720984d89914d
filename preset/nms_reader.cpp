#include "nms_reader.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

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

// Bytes that lines[from, to) take in a caption: each line and the CR LF before it.
std::size_t CaptionBytes(const LineList& lines, std::size_t from, std::size_t to) {
    std::size_t bytes = 0;
    for (std::size_t j = from; j < to; ++j) {
        bytes += 2 + lines[j].size();
    }
    return bytes;
}

// A buffer of many megabytes is filled once from start to end; asking for huge pages spares the
// kernel a page fault for every 4 KiB. Only a hint: where it is refused nothing changes.
void AdviseHugePages(const char* data, std::size_t size) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    if (size < 4 * kHugePage) {
        return;
    }
    const auto first = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (first + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (first + size) & ~(kHugePage - 1);
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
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
            text_.reserve(capacity_);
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

// Counted in blocks of 64 bytes into a byte-wide sum, a loop compilers turn into vector code;
// std::count and memchr are several times slower at this.
std::size_t CountLf(std::string_view bytes) {
    constexpr std::size_t kBlock = 64;
    std::size_t count = 0;
    std::size_t i = 0;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
        unsigned char inBlock = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            inBlock += bytes[i + k] == '\n' ? 1 : 0;
        }
        count += inBlock;
    }
    for (; i < bytes.size(); ++i) {
        count += bytes[i] == '\n' ? 1 : 0;
    }
    return count;
}

// The file's bytes in one buffer of the file's size, read straight into it, in slices whose
// LFs are counted while they are still in the cache.
class FileBytes {
  public:
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::size_t lfCount() const { return lfCount_; }
    std::unique_ptr<char[]> Release() { return std::move(data_); }

    void ReadAll(int fd, const std::string& path, std::size_t expected) {
        Grow(expected > 0 ? expected + 1 : kSlice);
        for (;;) {
            if (size_ == capacity_) {
                Grow(2 * capacity_);
            }
            const std::size_t want = std::min(kSlice, capacity_ - size_);
            const ssize_t n = ::read(fd, data_.get() + size_, want);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                throw FileOpenError(path);
            }
            if (n == 0) {
                return;
            }
            lfCount_ += CountLf({data_.get() + size_, static_cast<std::size_t>(n)});
            size_ += static_cast<std::size_t>(n);
        }
    }

  private:
    static constexpr std::size_t kSlice = std::size_t{1} << 20;

    void Grow(std::size_t capacity) {
        std::unique_ptr<char[]> data(new char[capacity]);
        AdviseHugePages(data.get(), capacity);
        if (size_ > 0) {
            std::memcpy(data.get(), data_.get(), size_);
        }
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t lfCount_ = 0;
};

}  // namespace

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
    if (bytes <= capacity_) {
        return;
    }
    std::unique_ptr<char[]> grown(new char[bytes]);
    if (used_ > 0) {
        std::memcpy(grown.get(), bytes_.get(), used_);
    }
    bytes_ = std::move(grown);
    capacity_ = bytes;
}

void LineList::push_back(std::string_view line) {
    if (used_ + line.size() > capacity_) {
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

LineList LineList::SplitOwnedBytes(std::unique_ptr<char[]> bytes, std::size_t used,
                                   std::size_t capacity, std::size_t lfCount) {
    LineList lines;
    lines.bytes_ = std::move(bytes);
    lines.used_ = used;
    lines.capacity_ = capacity;
    if (used == 0) {
        return lines;
    }
    lines.spans_.reserve(lfCount + 1);
    AdviseHugePages(reinterpret_cast<const char*>(lines.spans_.data()),
                    lines.spans_.capacity() * sizeof(Span));
    const char* const begin = lines.bytes_.get();
    const char* const end = begin + used;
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
        lines.spans_.push_back(
            {static_cast<std::size_t>(cur - begin), static_cast<std::size_t>(brk - cur)});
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

LineList SplitFileLines(std::string_view bytes) {
    std::unique_ptr<char[]> copy(new char[bytes.size()]);
    if (!bytes.empty()) {
        std::memcpy(copy.get(), bytes.data(), bytes.size());
    }
    return LineList::SplitOwnedBytes(std::move(copy), bytes.size(), bytes.size(), CountLf(bytes));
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
    struct stat st {};
    std::size_t expected = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        expected = static_cast<std::size_t>(st.st_size);
    }
    FileBytes bytes;
    bytes.ReadAll(fd, path, expected);
    const std::size_t size = bytes.size();
    const std::size_t capacity = bytes.capacity();
    const std::size_t lfCount = bytes.lfCount();
    return LineList::SplitOwnedBytes(bytes.Release(), size, capacity, lfCount);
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
