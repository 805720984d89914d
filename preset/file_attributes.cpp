#include "file_attributes.h"

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if defined(__linux__)
#include <sys/xattr.h>
#endif

namespace quorvane {
namespace {

// Root gives the file back to its owner; anyone else may still give it the old group when
// they are one of its members.
bool KeepOwner(int to, const struct stat& old) {
    struct stat st {};
    if (::fstat(to, &st) == 0 && st.st_uid == old.st_uid && st.st_gid == old.st_gid) {
        return true;
    }
    if (::fchown(to, old.st_uid, old.st_gid) == 0) {
        return true;
    }
    (void)::fchown(to, static_cast<uid_t>(-1), old.st_gid);
    return ::fstat(to, &st) == 0 && st.st_uid == old.st_uid && st.st_gid == old.st_gid;
}

// A medium without permission bits (a FAT card) gives every file the same ones and may not
// implement changing them; that is no failure.
int KeepPermissions(int to, mode_t mode) {
    struct stat st {};
    if (::fstat(to, &st) == 0 && (st.st_mode & 07777) == (mode & 07777)) {
        return 0;
    }
    if (::fchmod(to, mode & 07777) == 0 || errno == EPERM || errno == ENOTSUP || errno == ENOSYS) {
        return 0;
    }
    return errno;
}

#if defined(__linux__)

constexpr std::string_view kAccessList = "system.posix_acl_access";

// Attributes that belong to one inode and are never copied, as the system's own copy leaves
// them out.
bool IsNeverCopied(std::string_view name) {
    return name == "security.evm";
}

bool IsAccessList(std::string_view name) {
    return name == kAccessList || name == "system.nfs4_acl";
}

std::vector<std::string> AttributeNames(int fd) {
    std::vector<char> buffer(1024);
    for (;;) {
        const ssize_t length = ::flistxattr(fd, buffer.data(), buffer.size());
        if (length >= 0) {
            std::vector<std::string> names;
            for (std::size_t at = 0; at < static_cast<std::size_t>(length);) {
                names.emplace_back(buffer.data() + at);
                at += names.back().size() + 1;
            }
            return names;
        }
        if (errno != ERANGE) {
            return {};  // a medium without extended attributes has none to copy
        }
        buffer.resize(buffer.size() * 4);
    }
}

// The value of attribute `name` of the file open at `fd`; nothing when it has none or it cannot
// be read (the medium keeps no such attributes).
std::optional<std::vector<char>> AttributeValue(int fd, const std::string& name) {
    std::vector<char> value(256);
    for (;;) {
        const ssize_t length = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
        if (length >= 0) {
            value.resize(static_cast<std::size_t>(length));
            return value;
        }
        if (errno != ERANGE) {
            return std::nullopt;
        }
        value.resize(value.size() * 4);
    }
}

bool CopyAttribute(int from, int to, const std::string& name) {
    const std::optional<std::vector<char>> value = AttributeValue(from, name);
    if (!value) {
        return true;  // nothing that could be read, so nothing to keep
    }
    return ::fsetxattr(to, name.c_str(), value->data(), value->size(), 0) == 0;
}

// An attribute that could not be set may be on the new file all the same: a medium that
// stores no labels (a FAT card) shows one label on every file, and a folder's default list
// gives the new file the old one's list. Only a value the new file lacks is lost.
bool Lost(int from, int to, const std::string& name) {
    return AttributeValue(to, name) != AttributeValue(from, name);
}

bool HasAttribute(const std::vector<std::string>& names, std::string_view name) {
    for (const std::string& present : names) {
        if (present == name) {
            return true;
        }
    }
    return false;
}

// The names of the attributes that could not be copied.
std::vector<std::string> CopyExtendedAttributes(int from, int to, AttributeLoss& loss) {
    const std::vector<std::string> names = AttributeNames(from);
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        if (!IsNeverCopied(name) && !CopyAttribute(from, to, name)) {
            failed.push_back(name);
        }
    }
    // A folder's default list is inherited by every new file; the old file had none of its own.
    if (!HasAttribute(names, kAccessList) && ::fremovexattr(to, kAccessList.data()) != 0 &&
        errno != ENODATA && errno != ENOTSUP) {
        loss.accessList = true;
    }
    return failed;
}

// Once the bits are set (they are the list's mask), which failed attributes are really lost.
void NameLostAttributes(int from, int to, const std::vector<std::string>& failed,
                        AttributeLoss& loss) {
    for (const std::string& name : failed) {
        if (!Lost(from, to, name)) {
            continue;
        }
        if (IsAccessList(name)) {
            loss.accessList = true;
        } else if (name.starts_with("security.")) {
            loss.label = true;
        }
        // Anything else (user tags on a medium that keeps none) goes without a word.
    }
}

#else

std::vector<std::string> CopyExtendedAttributes(int, int, AttributeLoss&) {
    return {};
}

void NameLostAttributes(int, int, const std::vector<std::string>&, AttributeLoss&) {}

#endif

}  // namespace

AttributeLoss GiveAttributesOf(int from, const struct stat& old, int to) {
    AttributeLoss loss;
    // The owner first: a change of owner clears set-id bits and file capabilities.
    loss.owner = !KeepOwner(to, old);
    const std::vector<std::string> failed = CopyExtendedAttributes(from, to, loss);
    loss.modeError = KeepPermissions(to, old.st_mode);
    NameLostAttributes(from, to, failed, loss);
    return loss;
}

}  // namespace quorvane
