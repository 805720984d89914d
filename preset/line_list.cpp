/*
 * Keeps a LineList's bytes in one growing buffer and its lines as offset and length pairs, filled
 * either line by line through push_back or slice by slice through LineListBuilder. SplitFileLines
 * copies the input into builder slices of at most kSlice bytes. Each Commit runs Split over only
 * the new bytes, adding a span per break and carrying the open line's start and a trailing CR into
 * the next slice. Finish adds the last line when bytes follow the last break. The builder writes
 * LineList's private fields directly, so used_, capacity_ and spans_ must agree after every step.
 */
#include "line_list.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "file_loading.h"

namespace quorvane {

LineList::LineList(std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) {
        push_back(line);
    }
}

// Reserves all bytes up front so the copies never regrow the buffer; an empty `line` asks for zero
// bytes, which Reserve still turns into a buffer of at least one.
LineList::LineList(std::size_t count, std::string_view line) {
    Reserve(count * line.size());
    spans_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        push_back(line);
    }
}

// Spans are offsets, not pointers, so they copy unchanged; only the used bytes go into the new
// buffer, whose capacity may differ from the source's.
LineList::LineList(const LineList& other) : spans_(other.spans_) {
    Reserve(other.used_);
    if (other.used_ > 0) {
        std::memcpy(bytes_.get(), other.bytes_.get(), other.used_);
    }
    used_ = other.used_;
}

LineList& LineList::operator=(const LineList& other) {
    if (this != &other) {
        // Copying before the move leaves this list untouched if the copy throws.
        LineList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Returns early only when a buffer exists and fits, so even Reserve(0) allocates once and bytes_
// is never null afterwards. Growing copies the used prefix into the new block, so views handed out
// earlier dangle.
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
        // Doubling keeps appends amortized constant, and a line larger than that gets exactly what
        // it needs: capacity 8, used 6, a 3-byte line asks for max(9, 16) = 16.
        Reserve(std::max(used_ + line.size(), 2 * capacity_));
    }
    // An empty view may carry no data pointer, so memcpy is skipped for it.
    if (!line.empty()) {
        std::memcpy(bytes_.get() + used_, line.data(), line.size());
    }
    spans_.push_back({used_, line.size()});
    used_ += line.size();
}

bool operator==(const LineList& a, const LineList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

LineListBuilder::LineListBuilder(std::size_t expected) {
    lines_.Reserve(expected);
}

std::span<char> LineListBuilder::Room(std::size_t most) {
    // Grows only when not one byte is free, so Room may offer fewer than `most` bytes.
    if (lines_.used_ == lines_.capacity_) {
        lines_.Reserve(2 * lines_.capacity_);
    }
    return {lines_.bytes_.get() + lines_.used_, std::min(most, lines_.capacity_ - lines_.used_)};
}

void LineListBuilder::Commit(std::size_t count) {
    const std::size_t from = lines_.used_;
    lines_.used_ += count;
    if (from == 0) {
        ReserveSpansLike(count);
    }
    Split(from);
}

LineList LineListBuilder::Finish() && {
    // Bytes after the last break form a final line; input ending in a break, CR included, leaves
    // lineStart_ at used_ and adds none.
    if (lineStart_ < lines_.used_) {
        AddLine(lines_.used_);
    }
    return std::move(lines_);
}

// Sizes the line table once, for the whole expected buffer at the density of its first slice,
// never beyond one line a byte: growing it by doubling would copy and fault in a table of
// 16 bytes a line several times over.
void LineListBuilder::ReserveSpansLike(std::size_t firstSlice) {
    const char* const data = lines_.bytes_.get();
    // Counts LF only, so a first slice broken by CR alone is taken as one line and AddLine later
    // grows the table by doubling.
    const auto breaks = static_cast<std::size_t>(std::count(data, data + firstSlice, '\n'));
    // With capacity 1048576 and a first slice of 262144 bytes holding 999 LF, slices is 4 + 1 = 5
    // and 5000 spans are reserved.
    const std::size_t slices = lines_.capacity_ / std::max<std::size_t>(firstSlice, 1) + 1;
    ReserveSpans(std::min((breaks + 1) * slices, lines_.capacity_ + 1));
}

void LineListBuilder::ReserveSpans(std::size_t count) {
    constexpr std::size_t kSpan = sizeof(LineList::Span);
    lines_.spans_.reserve(HugePageCapacity(count * kSpan) / kSpan);
    AdviseHugePages(lines_.spans_.data(), lines_.spans_.capacity() * kSpan);
}

void LineListBuilder::AddLine(std::size_t end) {
    if (lines_.spans_.size() == lines_.spans_.capacity()) {
        // The added 16 lets an empty table grow, and doubling keeps AddLine amortized constant.
        ReserveSpans(2 * lines_.spans_.capacity() + 16);
    }
    lines_.spans_.push_back({lineStart_, end - lineStart_});
}

// Splits the new bytes [from, used_). A CR at their very end may be the first half of a CR LF
// whose LF is still to come.
void LineListBuilder::Split(std::size_t from) {
    const char* const base = lines_.bytes_.get();
    const char* const end = base + lines_.used_;
    const char* cur = base + from;
    // A CR that ended the previous slice already closed its line, so an LF opening this slice is
    // its pair and only moves the line start past it.
    if (afterCr_ && cur < end) {
        afterCr_ = false;
        if (*cur == '\n') {
            lineStart_ = static_cast<std::size_t>(++cur - base);
        }
    }
    // Positions of the next LF and CR, each searched again only once passed, so that bytes with
    // only one kind of break are still scanned once.
    const auto find = [end](const char* at, char c) {
        const void* p = std::memchr(at, c, static_cast<std::size_t>(end - at));
        return p ? static_cast<const char*>(p) : end;
    };
    const char* nextLf = find(cur, '\n');
    const char* nextCr = find(cur, '\r');
    while (cur < end) {
        // For "a\nb\rc" the first break is the LF at 1. At cur 2 only the LF search is redone
        // (finding end), while the CR found at 3 is kept.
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
        // A CR followed by an LF is one break, because only a CR looks ahead. An LF followed by a
        // CR is two breaks. A CR ending the slice sets afterCr_ so the next Split can skip the LF.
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

LineList SplitFileLines(std::string_view bytes) {
    LineListBuilder builder(bytes.size());
    // Each slice is at most kSlice bytes and no more than Room offers, so a buffer sized to the
    // whole input is filled without growing.
    for (std::size_t at = 0; at < bytes.size();) {
        const std::span<char> room =
            builder.Room(std::min(LineListBuilder::kSlice, bytes.size() - at));
        std::memcpy(room.data(), bytes.data() + at, room.size());
        builder.Commit(room.size());
        at += room.size();
    }
    return std::move(builder).Finish();
}

}  // namespace quorvane
