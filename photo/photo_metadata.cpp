#include "photo_metadata.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <exiv2/exiv2.hpp>
#include <memory>

#include "field_mapping.h"
#include "iptc_digest.h"
#include "metadata_fields.h"
#include "mpf_index.h"
#include "preset_error.h"
#include "whole_file.h"

namespace quorvane::photo {
namespace {

// exiv2 0.27 hands images out in std::auto_ptr; they are taken over at once.
using ImagePointer = std::unique_ptr<Exiv2::Image>;

ImagePointer OpenInMemory(std::string_view bytes, const std::string& path) {
    try {
        ImagePointer image(
            Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.data()),
                                      static_cast<long>(bytes.size()))
                .release());
        image->readMetadata();
        return image;
    } catch (const Exiv2::AnyError& error) {
        throw FileOpenError(path, UserText::Verbatim(error.what()));
    }
}

// For a rewrite: exiv2 patches some files in place through the buffer of its memory io, so it
// is given a copy of its own, never the caller's bytes.
ImagePointer OpenCopyInMemory(std::string_view bytes, const std::string& path) {
    try {
        Exiv2::BasicIo::AutoPtr io(new Exiv2::MemIo);
        io->write(reinterpret_cast<const Exiv2::byte*>(bytes.data()),
                  static_cast<long>(bytes.size()));
        ImagePointer image(Exiv2::ImageFactory::open(io).release());
        if (!image) {  // opening an io gives no image where opening bytes throws
            throw Exiv2::Error(Exiv2::kerMemoryContainsUnknownImageType);
        }
        image->readMetadata();
        return image;
    } catch (const Exiv2::AnyError& error) {
        throw FileOpenError(path, UserText::Verbatim(error.what()));
    }
}

ImagePointer CreateSidecar() {
    return ImagePointer(Exiv2::ImageFactory::create(Exiv2::ImageType::xmp).release());
}

bool CanWrite(const Exiv2::Image& image, Exiv2::MetadataId metadata) {
    return (image.checkMode(metadata) & Exiv2::amWrite) != 0;
}

// The io is exiv2's memory io, so its map is its buffer itself: one copy, not two.
std::string BytesOf(Exiv2::BasicIo& io) {
    io.open();
    const Exiv2::byte* data = io.mmap();
    std::string bytes(reinterpret_cast<const char*>(data), io.size());
    io.munmap();
    io.close();
    return bytes;
}

// Photos are read, rewritten and dropped one after another. glibc would hand each buffer of a
// photo's size back to the system and fault in fresh pages for the next; keeping them costs
// a few megabytes and makes a run of photos several times faster.
void KeepPhotoBuffersForReuse() {
#ifdef __GLIBC__
    constexpr int kLargestKeptBuffer = 32 << 20;
    constexpr int kKeptFreeMemory = 256 << 20;
    ::mallopt(M_MMAP_THRESHOLD, kLargestKeptBuffer);
    ::mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
#endif
}

// The XMP toolkit's lock callback: `lock` is the session's mutex.
void LockToolkit(void* lock, bool take) {
    auto* mutex = static_cast<std::mutex*>(lock);
    if (take) {
        mutex->lock();
    } else {
        mutex->unlock();
    }
}

std::string WriteBack(Exiv2::Image& image, const std::string& path) {
    try {
        image.writeMetadata();
        return BytesOf(image.io());
    } catch (const Exiv2::AnyError& error) {
        throw FileWriteError(path, UserText::Verbatim(error.what()));
    }
}

}  // namespace

MetadataSession::MetadataSession() {
    KeepPhotoBuffersForReuse();
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::XmpParser::initialize(&LockToolkit, &toolkitLock_);
}

MetadataSession::~MetadataSession() {
    Exiv2::XmpParser::terminate();
}

std::string ReadPhotoBytes(const std::string& path) {
    return ReadRegularFile(path, kPhotoFileLimit);
}

PresetRecord ReadPhotoFields(std::string_view bytes, const std::string& path) {
    ImagePointer image = OpenInMemory(bytes, path);
    return ReadFields(image->xmpData(), image->iptcData(), ReadIptcDigestState(bytes));
}

bool HasPhotoValues(const PresetRecord& record) {
    return std::any_of(kFieldMappings.begin(), kFieldMappings.end(),
                       [&record](const FieldMapping& m) { return !record.Get(m.field).empty(); });
}

std::string WriteFieldsIntoPhoto(std::string_view bytes, const PresetRecord& record,
                                 const std::string& path, std::vector<UserText>& cutInIim) {
    ImagePointer image = OpenCopyInMemory(bytes, path);
    const IptcDigestState digest = ReadIptcDigestState(bytes);
    if (!CanWrite(*image, Exiv2::mdXmp)) {
        //: --sidecar is an option of quorvane-cli and stays as it is.
        throw FileWriteError(
            path, Translatable("PhotoReason", "This kind of file cannot hold XMP; use --sidecar"));
    }
    WriteXmpFields(record, image->xmpData());
    if (CanWrite(*image, Exiv2::mdIptc)) {
        WriteIimFields(record, image->iptcData(), cutInIim);
    }
    std::string written = WriteBack(*image, path);
    // A digest that was in step stays so; a stale one still tells readers IIM was changed.
    if (digest == IptcDigestState::Matching) {
        RefreshIptcDigest(written);
    }
    MendMpfIndex(bytes, written, path);
    return written;
}

std::string WriteFieldsIntoSidecar(std::string_view bytes, const PresetRecord& record,
                                   const std::string& path) {
    ImagePointer image = bytes.empty() ? CreateSidecar() : OpenCopyInMemory(bytes, path);
    if (image->imageType() != Exiv2::ImageType::xmp) {
        throw FileOpenError(path, Translatable("PhotoReason", "Not an XMP sidecar"));
    }
    WriteXmpFields(record, image->xmpData());
    return WriteBack(*image, path);
}

}  // namespace quorvane::photo
