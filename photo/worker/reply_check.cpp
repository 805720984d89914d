/*
 * Checks a photo worker's result against the bytes it was given. An empty UserText means the
 * result is accepted; anything else is the reason to refuse it. A failed job or a read must bring
 * no bytes back, and neither may a write that changes nothing. A rewrite may grow by no more than
 * LargestResult allows, and its image data must match the original's, judged by the original's
 * kind.
 */
#include "reply_check.h"

#include <algorithm>

#include "image_data.h"
#include "input_limits.h"
#include "photo_kind.h"

namespace quorvane::photo {
namespace {

// The EXIF text a rewrite appends and the segments' own headers, generously.
constexpr std::uint64_t kExifAndFraming = std::uint64_t{1} << 20;

UserText ChangesImageData() {
    return Translatable("PhotoReason", "the photo worker's result changes the image data");
}

PhotoKind KindOfStart(ByteSource& bytes) {
    const auto head = bytes.View(
        0, static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), kKindHeadBytes)));
    // Sniffs at most kKindHeadBytes, or the whole file if it is smaller. A failed View counts as
    // NotAPhoto, which the switch below refuses.
    return head ? KindOfBytes(*head) : PhotoKind::NotAPhoto;
}

}  // namespace

// The old size plus room for a full XMP packet, a full IIM block and 1 MiB of EXIF and framing.
// For example, a 10 MiB photo may come back as at most 11 MiB plus the two limits.
std::uint64_t LargestResult(std::uint64_t oldSize) {
    return oldSize + kXmpLimit + kIimLimit + kExifAndFraming;
}

UserText RefusedResult(JobKind kind, ByteSource& before, const WorkerResult& result) {
    if (result.failure != JobFailure::None || kind == JobKind::ReadFields) {
        if (!result.bytes.empty()) {
            return Translatable("PhotoReason", "the photo worker's answer cannot be read");
        }
        return {};
    }
    // A write that would change nothing comes back with no bytes: the file is left as it is.
    if (result.unchanged) {
        return result.bytes.empty()
                   ? UserText()
                   : Translatable("PhotoReason", "the photo worker's answer cannot be read");
    }
    if (result.bytes.size() > LargestResult(before.size())) {
        return Translatable("PhotoReason",
                            "the photo worker's result is larger than the photo may become");
    }
    const PhotoBytesView view(result.bytes);
    // Result bytes that cannot be viewed are refused as an unreadable answer.
    if (!view.bytes()) {
        return Translatable("PhotoReason", "the photo worker's answer cannot be read");
    }
    ByteSource after(*view.bytes());
    // A sidecar write with no old bytes creates a new sidecar, with nothing to sniff. It is
    // treated as XMP, so its result only has to start as an XMP packet.
    const PhotoKind oldKind = kind == JobKind::WriteSidecar && before.size() == 0
                                  ? PhotoKind::XmpPacket
                                  : KindOfStart(before);
    switch (oldKind) {
        case PhotoKind::Jpeg:
            return SameJpegImageData(before, after) ? UserText() : ChangesImageData();
        case PhotoKind::Tiff:
            return SameTiffImageData(before, after) ? UserText() : ChangesImageData();
        case PhotoKind::XmpPacket:
            if (KindOfStart(after) == PhotoKind::XmpPacket) {
                return {};
            }
            return Translatable("PhotoReason", "the photo worker's result is not an XMP packet");
        default:
            // No other kind is rewritten: a worker that says it did has gone wrong.
            return ChangesImageData();
    }
}

}  // namespace quorvane::photo
