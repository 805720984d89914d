#pragma once
// Bytes on a Unix socket with, at most, one open descriptor passed beside them: how the engine
// hands a worker a locked photo and a worker hands back a sealed memory file.

#include <sys/types.h>

#include <cstddef>
#include <string_view>

#include "file_closer.h"

namespace quorvane::photo {

// send(2) of `bytes` (MSG_NOSIGNAL), passing `file` with the first byte unless it is -1.
ssize_t SendWithDescriptor(int socket, std::string_view bytes, int file);

// All of `bytes` sent, after EINTR and short sends, `file` passed with the first byte unless it
// is -1; false with errno set when the other end is gone or the send fails.
bool SendAll(int socket, std::string_view bytes, int file = -1);

// recv(2) of up to `size` bytes (MSG_DONTWAIT when `dontWait`). A descriptor that came with them
// is put in `file`, close-on-exec; a second one while `file` still holds one, or one cut off for
// want of room, fails the call with EPROTO, as does any other kind of passed data.
ssize_t ReceiveWithDescriptor(int socket, char* data, std::size_t size, FileCloser& file,
                              bool dontWait = false);

}  // namespace quorvane::photo
