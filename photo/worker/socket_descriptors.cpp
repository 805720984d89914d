/*
 * Wraps sendmsg and recvmsg with SCM_RIGHTS control data so that one descriptor travels with a
 * message. Sending attaches it only to the first call. Receiving puts at most one into the
 * caller's FileCloser and closes any other that arrives, failing the call.
 */
#include "socket_descriptors.h"

#include <fcntl.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace quorvane::photo {
namespace {

#ifdef MSG_CMSG_CLOEXEC
// Where recvmsg can mark received descriptors close-on-exec itself, no window is left open before
// fcntl would do it; elsewhere the flag is set afterwards.
constexpr int kCloseOnExec = MSG_CMSG_CLOEXEC;
#else
constexpr int kCloseOnExec = 0;
#endif

// Room for one descriptor and a little more, so that more than one is seen, not cut.
union Control {
    char bytes[CMSG_SPACE(2 * sizeof(int))];
    cmsghdr align;
};

}  // namespace

ssize_t SendWithDescriptor(int socket, std::string_view bytes, int file) {
    iovec part{const_cast<char*>(bytes.data()), bytes.size()};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    Control control{};
    if (file >= 0) {
        message.msg_control = control.bytes;
        // Only one int's space is declared, although the buffer has room for two, so exactly one
        // descriptor is sent.
        message.msg_controllen = CMSG_SPACE(sizeof(int));
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &file, sizeof file);
    }
#ifdef MSG_NOSIGNAL
    return ::sendmsg(socket, &message, MSG_NOSIGNAL);
#else
    return ::sendmsg(socket, &message, 0);
#endif
}

bool SendAll(int socket, std::string_view bytes, int file) {
    while (!bytes.empty()) {
        const ssize_t put = SendWithDescriptor(socket, bytes, file);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        file = -1;  // sent with the first byte
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

ssize_t ReceiveWithDescriptor(int socket, char* data, std::size_t size, FileCloser& file,
                              bool dontWait) {
    iovec part{data, size};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    Control control{};
    message.msg_control = control.bytes;
    message.msg_controllen = sizeof control.bytes;
    const ssize_t got = ::recvmsg(socket, &message, kCloseOnExec | (dontWait ? MSG_DONTWAIT : 0));
    if (got < 0) {
        return got;
    }
    // A cut-off control message means descriptors were lost, so the whole receive is refused, even
    // if one of them arrived.
    bool refused = (message.msg_flags & MSG_CTRUNC) != 0;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr;
         header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) {
            refused = true;
            continue;
        }
        // For example, on Linux x86-64 CMSG_LEN(0) is 16, and a header carrying two descriptors
        // has a cmsg_len of 24, which gives a count of 2.
        const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int fd = -1;
            std::memcpy(&fd, CMSG_DATA(header) + i * sizeof(int), sizeof fd);
            FileCloser passed(fd);  // closed unless it is the one taken
            // Once anything has been refused, every later descriptor is still walked, so that each
            // one is wrapped and closed rather than left open.
            if (file || refused) {
                refused = true;
                continue;
            }
            if (kCloseOnExec == 0) {
                ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            }
            file = std::move(passed);
        }
    }
    if (refused) {
        errno = EPROTO;
        return -1;
    }
    return got;
}

}  // namespace quorvane::photo
