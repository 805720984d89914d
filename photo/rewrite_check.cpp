/*
 * Checks a rewrite's output against its input before it replaces the photo. Each check first
 * compares everything the rewrite was not meant to touch: JPEG by segment lists and the image
 * tail, TIFF by the old bytes in place with changed entries masked, and a sidecar by XMP alone. It
 * then parses the new XMP, IIM, digest and EXIF and reads the preset's fields back. The first
 * mismatch is returned as a translatable reason, an empty text means the bytes pass, and an
 * XmpUnreadable becomes a reason rather than escaping.
 */
#include "rewrite_check.h"

#include <algorithm>
#include <optional>

#include "afcp_trailer.h"
#include "exif_text.h"
#include "field_values.h"
#include "iptc_digest.h"
#include "jpeg_rewrite.h"
#include "photoshop_resources.h"
#include "tiff_directory.h"
#include "tiff_rewrite.h"

namespace quorvane::photo {
namespace {

// These identify a multi-picture (MPF) index in APP2. The index holds offsets into the file, so it
// may change when earlier segments grow.
constexpr unsigned char kApp2 = 0xE2;
constexpr std::string_view kMpfSignature{"MPF\0", 4};
// A classic TIFF directory entry has two bytes of tag, two of type, four of count and four of
// value or offset.
constexpr std::size_t kEntrySize = 12;

// The segments a rewrite leaves alone, each as its bytes.
std::vector<std::string_view> UntouchedParts(std::string_view bytes, bool exifChanged) {
    // Both files are walked the same way, and the two lists are compared by their bytes, so kept
    // segments must stay in the same order with the same content.
    std::vector<std::string_view> parts;
    const JpegLayout layout = ReadJpegLayout(bytes);
    // Only the first XMP segment is skipped, along with the first EXIF segment when EXIF is meant
    // to change. Later ones, such as a second XMP segment, must stay as they were.
    bool firstXmp = true;
    bool firstExif = true;
    for (const JpegSegment& segment : layout.segments) {
        const std::string_view whole =
            bytes.substr(segment.start, segment.dataStart + segment.dataSize - segment.start);
        const JpegPart part = PartOfSegment(bytes, segment);
        const bool mpf = segment.marker == kApp2 &&
                         bytes.substr(segment.dataStart, kMpfSignature.size()) == kMpfSignature;
        // Photoshop resources hold the IIM and digest, which are checked apart. The flags are
        // cleared in both branches, so with segments XMP, XMP only the first is skipped.
        if (part == JpegPart::Resources || mpf || (part == JpegPart::Xmp && firstXmp) ||
            (part == JpegPart::Exif && firstExif && exifChanged)) {
            firstXmp = firstXmp && part != JpegPart::Xmp;
            firstExif = firstExif && part != JpegPart::Exif;
            continue;
        }
        firstXmp = firstXmp && part != JpegPart::Xmp;
        firstExif = firstExif && part != JpegPart::Exif;
        parts.push_back(whole);
    }
    return parts;
}

// The image data and all that follows it are the old bytes, but for the offsets of an AFCP
// trailer, which follow the data as it moves.
bool SameImageData(std::string_view before, std::string_view after) {
    // The new tail must be the old one with AFCP offsets shifted by the scan's move: a scan moving
    // from 5000 to 5200 shifts them by +200.
    const std::optional<std::size_t> oldScan = ReadJpegLayout(before).scanStart;
    const std::optional<std::size_t> newScan = ReadJpegLayout(after).scanStart;
    // A scan on one side only fails. With none on either side, there is no image data to compare.
    if (!oldScan || !newScan) {
        return oldScan.has_value() == newScan.has_value();
    }
    const std::optional<std::string> expected = TailWithAfcpMoved(
        before, *oldScan,
        static_cast<std::int64_t>(*newScan) - static_cast<std::int64_t>(*oldScan));
    return expected && after.substr(*newScan) == *expected;
}

// Where the entry `tag` of the first directory lies, to leave it out of the comparison.
std::optional<std::size_t> EntryAt(std::string_view tiff, std::uint16_t tag) {
    // Returns the byte offset where the entry starts in `tiff`, found by scanning the first
    // directory's raw entries in the header's byte order.
    const auto header = ReadTiffHeader(tiff);
    if (!header) {
        return std::nullopt;
    }
    const auto entries = ReadTiffDirectory(tiff, header->bigEndian, header->firstDirectory);
    const std::size_t directory = header->firstDirectory;
    // The parsed entries only confirm that the directory reads. The scan below works on raw bytes
    // and stops at the buffer's end.
    if (!entries || directory + 2 > tiff.size()) {
        return std::nullopt;
    }
    // The two-byte count is read both ways and the header picks one: bytes 03 00 give 3 when
    // little-endian.
    const std::size_t count = (static_cast<unsigned char>(tiff[directory]) << 8 |
                               static_cast<unsigned char>(tiff[directory + 1]));
    const std::size_t littleCount = (static_cast<unsigned char>(tiff[directory + 1]) << 8 |
                                     static_cast<unsigned char>(tiff[directory]));
    const std::size_t entryCount = header->bigEndian ? count : littleCount;
    for (std::size_t i = 0; i < entryCount; ++i) {
        const std::size_t at = directory + 2 + i * kEntrySize;
        if (at + kEntrySize > tiff.size()) {
            break;
        }
        const auto first = static_cast<unsigned char>(tiff[at]);
        const auto second = static_cast<unsigned char>(tiff[at + 1]);
        if ((header->bigEndian ? (first << 8) | second : (second << 8) | first) == tag) {
            return at;
        }
    }
    return std::nullopt;
}

// The old EXIF must lie in the new one where it was, but for the repointed entries.
bool ExifKeptInPlace(std::string_view before, std::string_view after,
                     const IntendedChanges& intended) {
    // Appended values may make the new EXIF longer, so only its first before.size() bytes are
    // compared. A shorter EXIF cannot hold the old bytes in place.
    if (after.size() < before.size()) {
        return false;
    }
    std::string masked(before);
    std::string maskedAfter(after.substr(0, before.size()));
    // Only an entry meant to change is masked, at its offset in the old EXIF, in both copies. A
    // tag the old EXIF lacks masks nothing.
    for (const auto& [changed, tag] : {std::pair{intended.exifDescription, kImageDescriptionTag},
                                       std::pair{intended.exifArtist, kArtistTag}}) {
        if (const auto at = changed ? EntryAt(before, tag) : std::nullopt) {
            masked.replace(*at, kEntrySize, kEntrySize, '\0');
            maskedAfter.replace(*at, kEntrySize, kEntrySize, '\0');
        }
    }
    return masked == maskedAfter;
}

bool IsReplaced(const IimDataset& dataset, const std::vector<IimReplacement>& replaced) {
    return std::any_of(replaced.begin(), replaced.end(), [&dataset](const IimReplacement& r) {
        return r.record == dataset.record && r.number == dataset.number;
    });
}

// These are the encoded bytes of each dataset that was not replaced, in file order, so a
// reordering of kept datasets fails the comparison.
std::vector<std::string_view> OtherDatasets(const IimBlock& iim,
                                            const std::vector<IimReplacement>& replaced) {
    std::vector<std::string_view> kept;
    for (const IimDataset& dataset : iim.datasets) {
        if (!IsReplaced(dataset, replaced)) {
            kept.push_back(dataset.encoded);
        }
    }
    return kept;
}

// The IIM and the IPTC digest are left out because the rewrite may change them.
std::vector<std::string> OtherResources(const std::vector<ImageResource>& resources) {
    std::vector<std::string> kept;
    for (const ImageResource& resource : resources) {
        if (resource.id != kIimResourceId && resource.id != kIptcDigestResourceId) {
            kept.push_back(resource.encoded);
        }
    }
    return kept;
}

// An absent packet reads as an empty one, so a photo gaining its first XMP is compared against
// nothing.
std::optional<XmpPacket> PacketOf(std::optional<std::string_view> packet) {
    return packet ? XmpPacket(*packet) : XmpPacket::Empty();
}

// The values the record wrote, as they read back.
UserText MissingValues(const PresetRecord& record, const PresetRecord& read) {
    // Fields the record leaves empty are not checked. Each field that reads back differently adds
    // its XMP name, giving for example "City, Credit".
    std::string missing;
    for (const FieldMapping& mapping : kFieldMappings) {
        const std::vector<std::string> wanted = PhotoItems(record, mapping);
        if (!wanted.empty() && PhotoItems(read, mapping) != wanted) {
            missing += (missing.empty() ? "" : ", ") + std::string(mapping.xmpName);
        }
    }
    if (missing.empty()) {
        return {};
    }
    //: %1 is a list of XMP property names, such as "City, Credit".
    return {Translatable("PhotoReason", "it would not read back with %1"),
            {UserText::Verbatim(std::move(missing))}};
}

UserText NewXmpUnreadable(const XmpUnreadable& error) {
    //: %1 is why the new XMP cannot be read.
    return {Translatable("PhotoReason", "its new XMP cannot be read: %1"), {error.reason()}};
}

}  // namespace

std::vector<XmpPropertyName> WrittenXmpProperties(const PresetRecord& record) {
    // Each mapping with items in the record gives its schema URI and XMP name. These are the nodes
    // the other checks leave out.
    std::vector<XmpPropertyName> written;
    for (const FieldMapping& mapping : kFieldMappings) {
        if (!PhotoItems(record, mapping).empty()) {
            written.push_back({mapping.schema.uri, mapping.xmpName});
        }
    }
    return written;
}

UserText CheckJpegRewrite(std::string_view before, std::string_view after,
                          const PresetRecord& record, const IntendedChanges& intended) {
    // The checks run from raw bytes to parsed values, and each returns at its first failure.
    const bool exifChanged = intended.exifDescription || intended.exifArtist;
    if (UntouchedParts(before, exifChanged) != UntouchedParts(after, exifChanged) ||
        !SameImageData(before, after)) {
        return Translatable("PhotoReason", "its other segments or its image data would change");
    }
    const auto old = ReadJpegParts(before);
    const auto now = ReadJpegParts(after);
    if (!old || !now || (old->exif.has_value() != now->exif.has_value())) {
        return Translatable("PhotoReason", "its segments would not read back");
    }
    if (exifChanged && !ExifKeptInPlace(*old->exif, *now->exif, intended)) {
        return Translatable("PhotoReason",
                            "EXIF entries other than its description and artist would change");
    }
    try {
        const XmpPacket oldXmp = *PacketOf(old->xmp);
        const XmpPacket newXmp = *PacketOf(now->xmp);
        const std::vector<XmpPropertyName> written = WrittenXmpProperties(record);
        // Nodes outside the written properties and the LocationShown fields set must be equal.
        if (oldXmp.OtherNodes(written, intended.locations) !=
            newXmp.OtherNodes(written, intended.locations)) {
            return Translatable("PhotoReason",
                                "XMP properties other than the preset's would change");
        }
        // A missing resources segment reads as an empty block, so a rewrite may add one holding
        // only IIM and the digest.
        const auto oldResources = ReadImageResources(old->resources.value_or(""));
        const auto newResources = ReadImageResources(now->resources.value_or(""));
        if (!oldResources || !newResources ||
            OtherResources(*oldResources) != OtherResources(*newResources)) {
            return Translatable("PhotoReason",
                                "Photoshop image resources other than IIM would change");
        }
        // The IIM is looked up in copies of both resource lists. A missing IIM resource reads as
        // an empty block.
        auto resourcesCopy = *newResources;
        const ImageResource* iimResource = FindImageResource(resourcesCopy, kIimResourceId);
        auto oldCopy = *oldResources;
        const ImageResource* oldIimResource = FindImageResource(oldCopy, kIimResourceId);
        const auto newIim = ReadIimBlock(iimResource != nullptr ? iimResource->data() : "");
        const auto oldIim = ReadIimBlock(oldIimResource != nullptr ? oldIimResource->data() : "");
        if (!newIim || !oldIim ||
            OtherDatasets(*oldIim, intended.iim) != OtherDatasets(*newIim, intended.iim)) {
            return Translatable("PhotoReason", "IIM datasets other than the preset's would change");
        }
        PhotoTexts texts;
        texts.xmp = &newXmp;
        texts.iim = &*newIim;
        // The digest state is read from the whole new file. The EXIF texts are read only when the
        // file has EXIF.
        texts.digest = ReadIptcDigestState(after);
        if (now->exif) {
            texts.imageDescription = ReadExifText(*now->exif, kImageDescriptionTag);
            texts.artist = ReadExifText(*now->exif, kArtistTag);
        }
        return MissingValues(record, ReadFieldValues(texts));
    } catch (const XmpUnreadable& error) {
        return NewXmpUnreadable(error);
    }
}

namespace {

// This is the TIFF tag of the Photoshop image resources, which hold the IPTC digest.
constexpr std::uint16_t kImageResourcesTag = 34377;

// Where in `tiff` the stored digest's 16 bytes lie, if it has one.
std::optional<std::size_t> DigestAt(std::string_view tiff) {
    // The offset is found by walking the resources from the block's start, adding each encoded
    // size. A 16-byte digest has even length, so no padding follows it, and it is the resource's
    // last 16 bytes.
    const auto blocks = TiffEntryData(tiff, kImageResourcesTag);
    const auto resources = blocks ? ReadImageResources(*blocks) : std::nullopt;
    if (!resources) {
        return std::nullopt;
    }
    std::size_t at = static_cast<std::size_t>(blocks->data() - tiff.data());
    for (const ImageResource& resource : *resources) {
        if (resource.id == kIptcDigestResourceId && resource.data().size() == 16) {
            return at + resource.encoded.size() - 16;
        }
        at += resource.encoded.size();
    }
    return std::nullopt;
}

std::optional<IimBlock> TiffIim(std::string_view tiff) {
    return ReadIimBlock(TiffEntryData(tiff, kTiffIimTag).value_or(""));
}

}  // namespace

UserText CheckTiffRewrite(std::string_view before, std::string_view after,
                          const PresetRecord& record, const IntendedChanges& intended,
                          const std::vector<std::uint16_t>& changedTags) {
    // A rewrite in place keeps old bytes where they were. Bytes beyond before.size() are not
    // compared here.
    if (after.size() < before.size()) {
        return Translatable("PhotoReason", "it would lose bytes");
    }
    std::string old(before);
    std::string now(after.substr(0, before.size()));
    auto mask = [&](std::size_t at, std::size_t size) {
        old.replace(at, size, size, '\0');
        now.replace(at, size, size, '\0');
    };
    // Bytes 4 to 7 of the TIFF header hold the first directory's offset, which the rewrite may
    // change.
    mask(4, 4);
    // Each changed tag's whole 12-byte entry is masked at its place in the old first directory. A
    // tag the old file lacks masks nothing.
    for (const std::uint16_t tag : changedTags) {
        if (const auto at = EntryAt(before, tag)) {
            mask(*at, kEntrySize);
        }
    }
    // The stored digest follows the IIM, so its 16 bytes are masked too.
    if (const auto digest = DigestAt(before)) {
        mask(*digest, 16);
    }
    if (old != now) {
        return Translatable("PhotoReason", "its other entries or its image data would change");
    }
    try {
        const auto oldPacket = TiffEntryData(before, kTiffXmpTag);
        const auto newPacket = TiffEntryData(after, kTiffXmpTag);
        const XmpPacket oldXmp = *PacketOf(oldPacket);
        const XmpPacket newXmp = *PacketOf(newPacket);
        const std::vector<XmpPropertyName> written = WrittenXmpProperties(record);
        if (oldXmp.OtherNodes(written, intended.locations) !=
            newXmp.OtherNodes(written, intended.locations)) {
            return Translatable("PhotoReason",
                                "XMP properties other than the preset's would change");
        }
        const auto oldIim = TiffIim(before);
        const auto newIim = TiffIim(after);
        if (!oldIim || !newIim ||
            OtherDatasets(*oldIim, intended.iim) != OtherDatasets(*newIim, intended.iim)) {
            return Translatable("PhotoReason", "IIM datasets other than the preset's would change");
        }
        PhotoTexts texts;
        texts.xmp = &newXmp;
        texts.iim = &*newIim;
        texts.digest = ReadIptcDigestState(after);
        texts.imageDescription = ReadExifText(after, kImageDescriptionTag);
        texts.artist = ReadExifText(after, kArtistTag);
        return MissingValues(record, ReadFieldValues(texts));
    } catch (const XmpUnreadable& error) {
        return NewXmpUnreadable(error);
    }
}

UserText CheckSidecarRewrite(std::string_view before, std::string_view after,
                             const PresetRecord& record) {
    try {
        // A new sidecar is compared against an empty packet. No LocationShown fields are excluded,
        // and only XMP feeds the read-back.
        const XmpPacket oldXmp = before.empty() ? XmpPacket::Empty() : XmpPacket(before);
        const XmpPacket newXmp(after);
        const std::vector<XmpPropertyName> written = WrittenXmpProperties(record);
        if (oldXmp.OtherNodes(written, {}) != newXmp.OtherNodes(written, {})) {
            return Translatable("PhotoReason",
                                "XMP properties other than the preset's would change");
        }
        PhotoTexts texts;
        texts.xmp = &newXmp;
        return MissingValues(record, ReadFieldValues(texts));
    } catch (const XmpUnreadable& error) {
        return NewXmpUnreadable(error);
    }
}

}  // namespace quorvane::photo
