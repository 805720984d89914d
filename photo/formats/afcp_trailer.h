#pragma once
// Some JPEGs end in an AFCP trailer: a header and an end record marked "AXS!" (big-endian) or
// "AXS*" (little-endian), and a directory whose entries place their data by absolute file
// offsets, as the end record places the header. When a rewrite moves the image data and what
// follows it, those offsets must move with it, as ExifTool's writer moves them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::photo {

// The bytes of `jpeg` from `from` to its end as they must read once everything before `from`
// has grown by `shift` (shrunk, when negative): in an AFCP trailer that lies wholly past `from`
// (its end record naming its header there, its directory inside it), the end record's start and
// every entry offset at or past `from` moved by `shift`. A tail without such a trailer comes back
// as it is. Nothing when a moved offset would not fit in 32 bits.
std::optional<std::string> TailWithAfcpMoved(std::string_view jpeg, std::size_t from,
                                             std::int64_t shift);

// Moves the offsets of the AFCP trailer in `written`, the JPEG `original` rewritten with its
// bytes from the first scan on unchanged, by as much as that scan moved. Leaves `written` as it
// is when `original` has no trailer. Throws FileWriteError for `path` when an offset would no
// longer fit.
void MendAfcpTrailer(std::string_view original, std::string& written, const std::string& path);

}  // namespace quorvane::photo
