#pragma once
// Preset values out of and into photos and XMP sidecars. JPEG, TIFF and XMP are read and
// rewritten by our own code, other formats only read, through exiv2. Files are read whole and
// changed in memory; writing them back is the caller's, through the safe replacement.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "preset_record.h"
#include "user_text.h"

namespace quorvane::photo {

// Keeps exiv2's XMP toolkit set up, and its warnings off standard error, while it lives. One
// per run of a photo verb, made before any other call here.
// The toolkit is told to take `toolkitLock_` around its shared state, so that photos may be read
// and written on several threads at once.
class MetadataSession {
  public:
    MetadataSession();
    ~MetadataSession();
    MetadataSession(const MetadataSession&) = delete;
    MetadataSession& operator=(const MetadataSession&) = delete;

  private:
    std::mutex toolkitLock_;
};

// The largest photo or sidecar read: far above any real photo (a raw file is tens of
// megabytes), low enough that reading and rewriting one in memory cannot exhaust it.
inline constexpr std::size_t kPhotoFileLimit = std::size_t{1} << 30;  // 1 GiB

// Every byte of the regular file at `path`, read without blocking. Throws FileOpenError with
// the system's reason, with "File too large" above kPhotoFileLimit, and naming what it is
// for a folder, FIFO, device or socket.
std::string ReadPhotoBytes(const std::string& path);

// The preset values in the metadata of a photo or XMP sidecar whose file `path` holds `bytes`:
// XMP first, IIM where XMP has none, and IIM first where its stored digest says it was changed
// after XMP; EXIF ImageDescription and Artist before both where they are not blank, as readers
// following the metadata working group's rules do. Profile and ProfileComment stay empty. A
// photo's XMP that cannot be read whole is left out, and said in `notes` ("its XMP cannot be
// read: ..."). Throws FileOpenError when the photo cannot be read, or a sidecar's XMP.
PresetRecord ReadPhotoFields(std::string_view bytes, const std::string& path,
                             std::vector<UserText>* notes = nullptr);

// True when any field a photo can hold has a value.
bool HasPhotoValues(const PresetRecord& record);

// The new bytes of a JPEG or TIFF with the record's non-empty values in its XMP and IIM,
// everything else as it was: an IIM digest that was in step is set to the new IIM's, and a
// multi-picture index follows the segments it counts from. A JPEG changes in its XMP segment,
// its Photoshop segment's IIM datasets and digest, and its EXIF ImageDescription and Artist where
// they hold text (repointed at new text appended to the EXIF block), and nowhere else; its new
// bytes are read back and checked so before they are returned. An XMP that cannot be read whole
// is never rewritten (FileWriteError "its XMP cannot be read: ..."). Values IIM cannot hold whole
// are cut there, kept whole in XMP, and named in `cutInIim` ("Caption (2000 bytes at most)"). An
// XMP packet is rewritten as WriteFieldsIntoSidecar rewrites it. Throws FileOpenError when a
// JPEG's segments cannot be followed, FileWriteError when the photo cannot be rewritten, its
// multi-picture index cannot be mended, or it is of any other kind ("Photos of this kind are not
// rewritten; use --sidecar"): those get sidecars. With `kept` (the values the photo keeps, as
// keep_existing says), a rewrite of its IIM also puts each kept value there that IIM lacks.
std::string WriteFieldsIntoPhoto(std::string_view bytes, const PresetRecord& record,
                                 const std::string& path, std::vector<UserText>& cutInIim,
                                 const PresetRecord* kept = nullptr);

// An XMP sidecar's new bytes: `bytes` (empty for a new sidecar) with the record's non-empty
// values merged in, every other node kept, and checked so. Throws as WriteFieldsIntoPhoto.
std::string WriteFieldsIntoSidecar(std::string_view bytes, const PresetRecord& record,
                                   const std::string& path);

// A new sidecar at `path` for the photo at `photoPath` whose bytes are `photo`, so that readers
// that take the sidecar instead of the photo lose none of its values: the photo's own XMP
// packet where it holds one in UTF-8, with the values ReadPhotoFields reads from the photo and
// then the record's non-empty ones. Throws as ReadPhotoFields and WriteFieldsIntoSidecar.
std::string WriteFieldsIntoNewSidecar(std::string_view photo, const PresetRecord& record,
                                      const std::string& path, const std::string& photoPath);

}  // namespace quorvane::photo
