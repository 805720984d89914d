#pragma once
// Reads NMS files leniently: any line that starts with a key sets its field, all else is passed
// over. Only the caption spans lines and carries quotation marks.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "preset_record.h"

namespace quorvane {

// The lines of a file, without their breaks. The bytes are held once, in one buffer and in the
// order of the lines, and each line is a span of it: a file of a million lines costs two
// allocations, not a million. Lines are handed out as views that stay valid as long as the
// list is neither changed nor destroyed; moving the list keeps them valid.
class LineList {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        std::string_view operator*() const { return (*list_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

      private:
        friend class LineList;
        const_iterator(const LineList* list, std::size_t index) : list_(list), index_(index) {}
        const LineList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    LineList() = default;
    LineList(std::initializer_list<std::string_view> lines);
    // `count` copies of `line`.
    LineList(std::size_t count, std::string_view line);
    LineList(const LineList& other);
    LineList& operator=(const LineList& other);
    LineList(LineList&&) noexcept = default;
    LineList& operator=(LineList&&) noexcept = default;
    ~LineList() = default;

    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }
    std::string_view operator[](std::size_t i) const {
        return {bytes_.get() + spans_[i].begin, spans_[i].size};
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Appends a copy of `line`, which may hold any byte; the list does not check for breaks.
    void push_back(std::string_view line);
    // Copies of lines [from, to).
    LineList Slice(std::size_t from, std::size_t to) const;

    friend bool operator==(const LineList& a, const LineList& b);

  private:
    friend class LineListBuilder;

    struct Span {
        std::size_t begin;
        std::size_t size;
    };

    void Reserve(std::size_t bytes);

    std::unique_ptr<char[]> bytes_;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Span> spans_;
};

// Splits file bytes into lines. A line ends at LF, at CR, or at a CR LF pair (one break); LF CR
// is two breaks. A break at the very end starts no further line; an empty input gives no lines.
// Every other byte, NUL included, belongs to its line; nothing is decoded or stripped (no BOM
// handling).
LineList SplitFileLines(std::string_view bytes);

// The most bytes a preset file may hold to be loaded: far above any real preset (a few hundred
// bytes, at most a few kilobytes), low enough that no file can exhaust memory.
inline constexpr std::size_t kPresetFileLimit = std::size_t{16} << 20;  // 16 MiB

// Reads the whole file at `path` under a shared non-blocking lock and splits it into lines.
// Throws FileOpenError when the file cannot be opened, locked (another process holds an
// exclusive lock) or read, e.g. a directory; its reason is the system's, or kLockedReason, or
// kTooLargeReason when it holds more than `limit` bytes: a regular file is refused before it is
// read, a device or FIFO that never ends (/dev/zero) as soon as the limit is passed.
LineList LoadPresetFromFile(const std::string& path, std::size_t limit = kPresetFileLimit);

// Assigns the fields found in `lines` to `record`, in the order their lines are met; a field's
// last line wins and fields without a line keep their value. Keys match byte for byte at
// column 1, case-sensitively.
// Caption: a description line that ends with '"', or is followed by a title line, is a one-line
// caption (from column 21 minus that last '"', else from column 20). Otherwise the caption runs
// over the following lines, each losing one trailing '"', up to the next line that begins with
// the title key; its lines are still examined for their own keys afterwards. The caption is
// held with its lines joined by CR LF.
// Throws ListIndexError(lines.size()) when a caption would need a line past the last; every
// assignment made up to then, the caption lines gathered so far included, stays in `record`.
// Runs in time linear in the total size of `lines`.
void ParsePresetLines(const LineList& lines, PresetRecord& record);

// Where a caption would not read back as it was written.
enum class CaptionHazardKind {
    EmptyFirstLine,  // multi-line caption whose first line is empty
    EndsWithQuote,   // a line (not the last of a multi-line caption) ends with '"'
    StartsWithKey,   // a continuation line begins with "#" or a key
};

struct CaptionHazard {
    std::size_t line;  // index into record.CaptionLines()
    CaptionHazardKind kind;
};

// The caption lines of `record` that FormatPresetText followed by ParsePresetLines would not
// give back unchanged. Empty when the caption reads back as written.
std::vector<CaptionHazard> FindCaptionHazards(const PresetRecord& record);

// Hands `visit` the hazards FindCaptionHazards lists, in the same order, without a list: a
// caption of millions of lines may have as many.
void ForEachCaptionHazard(const PresetRecord& record,
                          const std::function<void(const CaptionHazard&)>& visit);

// True when `line` begins with "#" or with one of the sixteen keys.
bool StartsWithAnyKey(std::string_view line);

}  // namespace quorvane
