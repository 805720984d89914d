#pragma once
// The lines of a file as views into one buffer, and the splitting of bytes into such lines.

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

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

// Builds a line list from bytes that arrive slice by slice, splitting each slice as soon as it
// is in the buffer, while it is still in the cache.
class LineListBuilder {
  public:
    // Small enough that a slice just read is still in the cache when it is split.
    static constexpr std::size_t kSlice = std::size_t{256} << 10;

    // `expected` is the size the bytes will likely have; more may come.
    explicit LineListBuilder(std::size_t expected);

    // Where the next bytes go and how many fit there, at most `most`. The buffer grows only
    // when it is full, so an expected size that was right is never exceeded.
    std::span<char> Room(std::size_t most);
    // The first `count` bytes of the last Room now hold bytes of the file.
    void Commit(std::size_t count);
    LineList Finish() &&;

  private:
    void ReserveSpansLike(std::size_t firstSlice);
    void ReserveSpans(std::size_t count);
    void AddLine(std::size_t end);
    void Split(std::size_t from);

    LineList lines_;
    std::size_t lineStart_ = 0;
    bool afterCr_ = false;  // the last byte so far is a CR that ended a line
};

// Splits file bytes into lines. A line ends at LF, at CR, or at a CR LF pair (one break); LF CR
// is two breaks. A break at the very end starts no further line; an empty input gives no lines.
// Every other byte, NUL included, belongs to its line; nothing is decoded or stripped (no BOM
// handling).
LineList SplitFileLines(std::string_view bytes);

}  // namespace quorvane
