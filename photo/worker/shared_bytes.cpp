/*
 * Checks, maps and makes sealed memory files. FromSealedFile accepts a descriptor only after it
 * confirms both the seals and the size. SealedFileOf writes bytes into a new memfd and then seals
 * it. PhotoBytesView maps such a file read-only so its bytes can be inspected, and unmaps it when
 * the view is destroyed.
 */
#include "shared_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <cerrno>

#include "whole_file.h"

namespace quorvane::photo {
namespace {

#ifdef __linux__
// These are the three seals FromSealedFile demands. SealedFileOf adds F_SEAL_SEAL on top of them,
// so the set of seals can no longer change once the file is handed over.
constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;

#endif

}  // namespace

std::optional<PhotoBytes> PhotoBytes::FromSealedFile(FileCloser file, std::uint64_t size) {
#ifdef __linux__
    struct stat st {};
    const int seals = ::fcntl(file.get(), F_GET_SEALS);
    if (seals < 0 || (seals & kSeals) != kSeals || ::fstat(file.get(), &st) != 0 ||
        !S_ISREG(st.st_mode) || st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) != size) {
        return std::nullopt;
    }
    PhotoBytes bytes;
    bytes.file_ = std::move(file);
    bytes.fileSize_ = size;
    return bytes;
#else
    (void)file;
    (void)size;
    return std::nullopt;
#endif
}

NewContents PhotoBytes::contents() const {
    if (inFile()) {
        return {file_.get(), fileSize_};
    }
    return inMemory_;
}

PhotoBytesView::PhotoBytesView(const PhotoBytes& bytes) {
    if (!bytes.inFile()) {
        bytes_ = bytes.inMemory();
        return;
    }
    // An mmap of length zero fails, so an empty file gets an empty view rather than none.
    if (bytes.size() == 0) {
        bytes_ = std::string_view();
        return;
    }
    void* mapped = ::mmap(nullptr, static_cast<std::size_t>(bytes.size()), PROT_READ, MAP_PRIVATE,
                          bytes.file(), 0);
    if (mapped == MAP_FAILED) {
        // bytes_ stays empty here, which bytes() reports as the file not being mappable.
        return;
    }
    mapped_ = mapped;
    mappedSize_ = static_cast<std::size_t>(bytes.size());
    bytes_ = std::string_view(static_cast<const char*>(mapped), mappedSize_);
}

PhotoBytesView::~PhotoBytesView() {
    if (mapped_ != nullptr) {
        ::munmap(mapped_, mappedSize_);
    }
}

FileCloser SealedFileOf(std::string_view bytes) {
#ifdef __linux__
    FileCloser file(::memfd_create("quorvane-photo", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!file || !WriteAll(file.get(), bytes) ||
        ::fcntl(file.get(), F_ADD_SEALS, kSeals | F_SEAL_SEAL) != 0) {
        return {};
    }
    return file;
#else
    (void)bytes;
    return {};
#endif
}

}  // namespace quorvane::photo
