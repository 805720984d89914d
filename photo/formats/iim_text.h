#pragma once
// IIM text: the bytes of a dataset in the record's coded character set read as UTF-8, and a
// UTF-8 value cut to a dataset's byte limit.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane::photo {

// ESC % G: the coded character set (1:90) that says IIM text is UTF-8.
inline constexpr std::string_view kIimUtf8CharacterSet = "\x1b%G";

// The `bytes` of one dataset as UTF-8, read in `characterSet`, the record's coded character set
// ("" when it declares none):
// - UTF-8 (ESC % G): the bytes as they are.
// - ISO 8859-1 (ESC . A, or with any other of , - . /): as Windows-1252, which reads every
//   Latin-1 letter alike and gives 0x80-0x9F the signs writers meant by them.
// - ISO 8859-2, -3, -4, -5, -6, -7, -8, -9 and -15 (ESC - B ... ESC - b): through ICU.
// - none, or any other: as UTF-8 when the bytes are valid UTF-8, else as Windows-1252. Decided
//   for each value on its own, as one record may hold both.
// A byte the set leaves undefined (Windows-1252's 0x81, 0x8D, 0x8F, 0x90, 0x9D among them)
// reads as the Latin-1 character of its value, so nothing is lost.
std::string IimTextToUtf8(std::string_view bytes, std::string_view characterSet);

// The longest start of `utf8` (valid UTF-8) that is at most `maxBytes` long and ends on a whole
// character: `utf8` itself when it fits.
std::string_view CutAtCharacter(std::string_view utf8, std::size_t maxBytes);

}  // namespace quorvane::photo
