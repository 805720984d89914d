/*
 * Expands a list of paths into the photos to write. A folder is walked depth-first: at each level
 * its sorted regular files are filtered by their leading bytes, then its sorted subfolders are
 * descended into. Any other path passes through as given. ListFolder reads one level, and
 * AddPhotosIn recurses into subfolders and appends to the one output vector it is handed.
 */
#include "photo_folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "file_closer.h"
#include "photo_kind.h"
#include "preset_error.h"
#include "safe_file.h"

namespace quorvane::photo {
namespace {

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True unless the file's first bytes say it is no photo to write: a sidecar, a video, a
// document. One that cannot be read is apply's to report.
bool HoldsPhoto(const std::string& path) {
    const FileCloser file(::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file) {
        return true;
    }
    std::string head(kKindHeadBytes, '\0');
    std::size_t got = 0;
    // Reads until kKindHeadBytes are in or the file ends, retrying on EINTR; a 10-byte file yields
    // a 10-byte head.
    while (got < head.size()) {
        const ssize_t n = ::read(file.get(), head.data() + got, head.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return true;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // Trims the unread zeros so KindOfBytes sees only real bytes.
    head.resize(got);
    switch (KindOfBytes(head)) {
        case PhotoKind::XmpPacket:
        case PhotoKind::Video:
        case PhotoKind::NotAPhoto:
            return false;
        default:
            return true;
    }
}

struct Entries {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

Entries ListFolder(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        throw FileOpenError(folder, ReasonFromErrno(errno));
    }
    Entries entries;
    // readdir returns null both at the end and on failure; only a nonzero errno afterwards means
    // failure.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name.front() == '.' || IsNewFileName(name)) {
            continue;
        }
        // Avoids a doubled slash: "card/" and "x" give "card/x".
        const std::string path = folder.ends_with('/') ? folder + name : folder + '/' + name;
        struct stat st {};
        // lstat, not stat: a symbolic link is neither folder nor regular file, so it falls through
        // and is dropped, never descended into.
        if (::lstat(path.c_str(), &st) != 0) {
            entries.files.push_back(path);  // gone or unreadable: apply says which
        } else if (S_ISDIR(st.st_mode)) {
            entries.folders.push_back(path);
        } else if (S_ISREG(st.st_mode)) {
            entries.files.push_back(path);
        }
    }
    const int failure = errno;
    ::closedir(dir);
    if (failure != 0) {
        throw FileOpenError(folder, ReasonFromErrno(failure));
    }
    // std::string compares bytes, so "B.jpg" sorts before "a.jpg".
    std::sort(entries.files.begin(), entries.files.end());
    std::sort(entries.folders.begin(), entries.folders.end());
    return entries;
}

void AddPhotosIn(const std::string& folder, std::vector<std::string>& photos) {
    Entries entries = ListFolder(folder);
    for (std::string& file : entries.files) {
        if (HoldsPhoto(file)) {
            photos.push_back(std::move(file));
        }
    }
    for (const std::string& sub : entries.folders) {
        AddPhotosIn(sub, photos);
    }
}

}  // namespace

std::vector<std::string> PhotosIn(const std::vector<std::string>& given) {
    std::vector<std::string> photos;
    for (const std::string& path : given) {
        // stat follows links, so a given link to a folder is walked, unlike links met inside
        // folders.
        if (IsFolder(path)) {
            AddPhotosIn(path, photos);
        } else {
            photos.push_back(path);
        }
    }
    return photos;
}

}  // namespace quorvane::photo
