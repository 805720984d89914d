#include "photo_metadata.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <exiv2/exiv2.hpp>
#include <memory>

#include "afcp_trailer.h"
#include "exif_text.h"
#include "field_mapping.h"
#include "field_values.h"
#include "iim_block.h"
#include "iptc_digest.h"
#include "jpeg_rewrite.h"
#include "jpeg_segments.h"
#include "keep_existing.h"
#include "mpf_index.h"
#include "photoshop_resources.h"
#include "preset_error.h"
#include "rewrite_check.h"
#include "tiff_directory.h"
#include "tiff_rewrite.h"
#include "whole_file.h"
#include "xmp_packet.h"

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

//: %1 is why: a reason of its own or the XML parser's words.
constexpr TextSource kUnreadableXmp = Translatable("PhotoReason", "its XMP cannot be read: %1");
//: %1 says what would be wrong with the new bytes.
constexpr TextSource kFailedCheck =
    Translatable("PhotoReason", "its new bytes did not pass the check before writing: %1");
constexpr TextSource kUnreadableResources =
    Translatable("PhotoReason", "its Photoshop image resources or IIM cannot be read");
constexpr TextSource kUnreadableJpeg =
    Translatable("PhotoReason", "its JPEG segments cannot be followed to its image data");
//: --sidecar is an option of quorvane-cli and stays as it is.
constexpr TextSource kSegmentTooLarge = Translatable(
    "PhotoReason", "its new XMP or EXIF would not fit in one JPEG segment; use --sidecar");

constexpr unsigned char kApplicationRecord = 2;
constexpr std::string_view kRecordVersion{"\0\4", 2};

UserText UnreadableXmp(const XmpUnreadable& error) {
    return {kUnreadableXmp, {error.reason()}};
}

//: --sidecar is an option of quorvane-cli and stays as it is.
constexpr TextSource kWideXmpInPhoto = Translatable(
    "PhotoReason", "its XMP is in UTF-16 or UTF-32, which is never rewritten; use --sidecar");

enum class PacketHome { Photo, Sidecar };

// A packet that cannot be read whole is never rewritten: nothing of it could be kept. A photo's
// packet in UTF-16 is read, though, so a sidecar can take over its values.
XmpPacket PacketToWrite(std::optional<std::string_view> packet, const std::string& path,
                        PacketHome home) {
    try {
        XmpPacket xmp = packet ? XmpPacket(*packet) : XmpPacket::Empty();
        if (!xmp.IsUtf8() && home == PacketHome::Photo) {
            throw FileWriteError(path, kWideXmpInPhoto);
        }
        if (!xmp.IsUtf8()) {
            throw XmpUnreadable(Translatable("PhotoReason", "it is not in UTF-8"));
        }
        return xmp;
    } catch (const XmpUnreadable& error) {
        throw FileWriteError(path, UnreadableXmp(error));
    }
}

constexpr std::array<std::pair<PresetField, std::string_view>, 3> kLocationFields{{
    {PresetField::City, kLocationCity},
    {PresetField::State, kLocationState},
    {PresetField::Country, kLocationCountry},
}};

// The record's values into the packet; a location shown is updated where it has the field.
void SetXmpValues(const PresetRecord& record, XmpPacket& xmp, IntendedChanges& intended) {
    for (const FieldMapping& mapping : kFieldMappings) {
        xmp.Set(mapping.schema, mapping.xmpName, mapping.form, PhotoItems(record, mapping));
    }
    if (!xmp.HasLocationShown()) {
        return;
    }
    for (const auto& [field, location] : kLocationFields) {
        for (const FieldMapping& mapping : kFieldMappings) {
            const std::vector<std::string> items = PhotoItems(record, mapping);
            if (mapping.field == field && !items.empty()) {
                xmp.SetLocationShownField(location, items.front());
                intended.locations.push_back(location);
            }
        }
    }
}

const FieldMapping& MappingOf(PresetField field) {
    return *std::find_if(kFieldMappings.begin(), kFieldMappings.end(),
                         [field](const FieldMapping& m) { return m.field == field; });
}

bool HasDataset(const IimBlock& iim, unsigned char record, unsigned char number) {
    return std::any_of(iim.datasets.begin(), iim.datasets.end(), [&](const IimDataset& d) {
        return d.record == record && d.number == number;
    });
}

// What a rewrite puts into IIM: the record's values, and those the photo keeps where IIM has
// none of its own.
PresetRecord IimRecord(const PresetRecord& record, const PresetRecord* kept, const IimBlock& iim) {
    return kept != nullptr ? WithKeptValuesIimLacks(record, *kept, iim) : record;
}

// The image resources with the record's IIM datasets in place of the old ones.
std::string ResourcesWithIim(std::string_view resourceBytes, const PresetRecord& record,
                             const PresetRecord* kept, const std::string& path,
                             std::vector<UserText>& cutInIim, IntendedChanges& intended) {
    auto resources = ReadImageResources(resourceBytes);
    if (!resources) {
        throw FileWriteError(path, kUnreadableResources);
    }
    const ImageResource* old = FindImageResource(*resources, kIimResourceId);
    const auto iim = ReadIimBlock(old != nullptr ? old->data() : std::string_view());
    if (!iim) {
        throw FileWriteError(path, kUnreadableResources);
    }
    intended.iim = IimReplacementsFor(IimRecord(record, kept, *iim), *iim, cutInIim);
    if (!HasDataset(*iim, kApplicationRecord, 0)) {
        intended.iim.push_back({kApplicationRecord, 0, {std::string(kRecordVersion)}});
    }
    SetImageResource(*resources, kIimResourceId, ReplaceIimDatasets(*iim, intended.iim));
    return JoinImageResources(*resources);
}

// MWG readers take EXIF's description and artist first where they are not blank, so there
// they must say what XMP says; where they are blank or missing, none is added.
std::optional<std::string> ExifWithTexts(std::string_view exif, const PresetRecord& record,
                                         IntendedChanges& intended) {
    std::string tiff(exif);
    const struct {
        std::uint16_t tag;
        PresetField field;
        bool& changed;
    } entries[] = {{kImageDescriptionTag, PresetField::Caption, intended.exifDescription},
                   {kArtistTag, PresetField::Byline, intended.exifArtist}};
    for (const auto& entry : entries) {
        const std::vector<std::string> items = PhotoItems(record, MappingOf(entry.field));
        const std::string stored = ReadExifText(tiff, entry.tag);
        if (items.empty() || stored.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        const std::string value = JoinListValue(items);
        if (stored != value) {
            entry.changed = SetExifText(tiff, entry.tag, value);
        }
    }
    if (!intended.exifDescription && !intended.exifArtist) {
        return std::nullopt;
    }
    return tiff;
}

bool HadIimDatasets(const JpegParts& parts) {
    auto resources = ReadImageResources(parts.resources.value_or(""));
    const ImageResource* iim = resources ? FindImageResource(*resources, kIimResourceId) : nullptr;
    const auto block = ReadIimBlock(iim != nullptr ? iim->data() : std::string_view());
    return !block || !block->datasets.empty();
}

std::string WriteFieldsIntoJpeg(std::string_view bytes, const PresetRecord& record,
                                const PresetRecord* kept, const std::string& path,
                                std::vector<UserText>& cutInIim) {
    const auto parts = ReadJpegParts(bytes);
    if (!parts) {
        throw FileOpenError(path, kUnreadableJpeg);
    }
    const IptcDigestState digest = ReadIptcDigestState(bytes);
    IntendedChanges intended;
    XmpPacket xmp = PacketToWrite(parts->xmp, path, PacketHome::Photo);
    SetXmpValues(record, xmp, intended);
    JpegChanges changes;
    changes.xmp = xmp.Serialized();
    if (HasIimValues(record)) {
        changes.resources =
            ResourcesWithIim(parts->resources.value_or(""), record, kept, path, cutInIim, intended);
    }
    if (parts->exif) {
        changes.exif = ExifWithTexts(*parts->exif, record, intended);
    }
    JpegRewriteFault fault = JpegRewriteFault::None;
    std::string written = RewriteJpeg(bytes, changes, fault);
    if (fault != JpegRewriteFault::None) {
        throw FileWriteError(
            path, fault == JpegRewriteFault::TooLarge ? kSegmentTooLarge : kUnreadableJpeg);
    }
    MendMpfIndex(bytes, written, path);
    MendAfcpTrailer(bytes, written, path);
    // A digest that was in step stays so; a stale one still tells readers IIM was changed,
    // unless there was no IIM to change: then XMP and IIM are in step now.
    if (digest == IptcDigestState::Matching ||
        (digest == IptcDigestState::Stale && changes.resources && !HadIimDatasets(*parts))) {
        RefreshIptcDigest(written);
    }
    const UserText problem = CheckJpegRewrite(bytes, written, record, intended);
    if (!problem.empty()) {
        throw FileWriteError(path, {kFailedCheck, {problem}});
    }
    return written;
}

constexpr std::uint16_t kLongType = 4;
constexpr std::uint16_t kAsciiType = 2;

// IIM in a TIFF keeps the type it had; as LONGs (the usual) it is padded to whole ones.
TiffValue IimValueFor(std::string_view tiff, const PresetRecord& record, const PresetRecord* kept,
                      std::vector<UserText>& cutInIim, IntendedChanges& intended,
                      const std::string& path) {
    const auto iim = ReadIimBlock(TiffEntryData(tiff, kTiffIimTag).value_or(""));
    if (!iim) {
        throw FileWriteError(path, kUnreadableResources);
    }
    IimBlock unpadded = *iim;
    unpadded.padding = {};
    intended.iim = IimReplacementsFor(IimRecord(record, kept, unpadded), unpadded, cutInIim);
    if (!HasDataset(unpadded, kApplicationRecord, 0)) {
        intended.iim.push_back({kApplicationRecord, 0, {std::string(kRecordVersion)}});
    }
    const std::uint16_t old = TiffEntryType(tiff, kTiffIimTag);
    const std::uint16_t type = old == 0 ? kLongType : old;
    std::string block = ReplaceIimDatasets(unpadded, intended.iim);
    if (type == kLongType) {
        block.resize((block.size() + 3) & ~std::size_t{3}, '\0');
    }
    return {kTiffIimTag, type, std::move(block)};
}

std::string WriteFieldsIntoTiff(std::string_view bytes, const PresetRecord& record,
                                const PresetRecord* kept, const std::string& path,
                                std::vector<UserText>& cutInIim) {
    const IptcDigestState digest = ReadIptcDigestState(bytes);
    IntendedChanges intended;
    XmpPacket xmp = PacketToWrite(TiffEntryData(bytes, kTiffXmpTag), path, PacketHome::Photo);
    SetXmpValues(record, xmp, intended);
    const std::uint16_t xmpType = TiffEntryType(bytes, kTiffXmpTag);
    std::vector<TiffValue> values{
        {kTiffXmpTag, xmpType == 0 ? std::uint16_t{1} : xmpType, xmp.Serialized()}};
    const auto oldIim = ReadIimBlock(TiffEntryData(bytes, kTiffIimTag).value_or(""));
    const bool hadIim = !oldIim || !oldIim->datasets.empty();
    if (HasIimValues(record)) {
        values.push_back(IimValueFor(bytes, record, kept, cutInIim, intended, path));
    }
    const struct {
        std::uint16_t tag;
        PresetField field;
        bool& changed;
    } texts[] = {{kImageDescriptionTag, PresetField::Caption, intended.exifDescription},
                 {kArtistTag, PresetField::Byline, intended.exifArtist}};
    for (const auto& text : texts) {
        const std::vector<std::string> items = PhotoItems(record, MappingOf(text.field));
        const std::string stored = ReadExifText(bytes, text.tag);
        if (!items.empty() && stored.find_first_not_of(' ') != std::string::npos &&
            stored != JoinListValue(items)) {
            values.push_back({text.tag, kAsciiType, JoinListValue(items) + '\0'});
            text.changed = true;
        }
    }
    std::optional<std::string> written = RewriteTiff(bytes, values);
    if (!written) {
        //: --sidecar is an option of quorvane-cli and stays as it is.
        throw FileWriteError(path, Translatable("PhotoReason",
                                                "its first TIFF directory cannot be read; use "
                                                "--sidecar"));
    }
    if (digest == IptcDigestState::Matching ||
        (digest == IptcDigestState::Stale && intended.iim.size() > 0 && !hadIim)) {
        RefreshIptcDigest(*written);
    }
    std::vector<std::uint16_t> changedTags;
    for (const TiffValue& value : values) {
        changedTags.push_back(value.tag);
    }
    const UserText problem = CheckTiffRewrite(bytes, *written, record, intended, changedTags);
    if (!problem.empty()) {
        throw FileWriteError(path, {kFailedCheck, {problem}});
    }
    return std::move(*written);
}

// An XMP sidecar or packet: the first byte that is not white space or a byte-order mark is
// the start of a tag.
bool LooksLikeXml(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        bytes.remove_prefix(3);
    }
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && bytes[first] == '<';
}

// Reads what it can: a packet that cannot be read whole is left out and said in `notes`.
std::optional<XmpPacket> PacketToRead(std::string_view packet, std::vector<UserText>* notes) {
    if (packet.empty()) {
        return std::nullopt;
    }
    try {
        return XmpPacket(packet);
    } catch (const XmpUnreadable& error) {
        if (notes != nullptr) {
            notes->push_back(UnreadableXmp(error));
        }
        return std::nullopt;
    }
}

// The XMP packet a photo holds in itself, if any.
std::optional<std::string> EmbeddedXmp(std::string_view bytes, const std::string& path) {
    if (IsJpeg(bytes)) {
        const auto parts = ReadJpegParts(bytes);
        return parts && parts->xmp ? std::optional<std::string>(*parts->xmp) : std::nullopt;
    }
    if (ReadTiffHeader(bytes)) {
        const auto packet = TiffEntryData(bytes, kTiffXmpTag);
        return packet ? std::optional<std::string>(*packet) : std::nullopt;
    }
    std::string packet = OpenInMemory(bytes, path)->xmpPacket();
    return packet.empty() ? std::nullopt : std::optional<std::string>(std::move(packet));
}

PresetRecord ReadTiffFields(std::string_view bytes, std::vector<UserText>* notes) {
    const std::optional<XmpPacket> xmp =
        PacketToRead(TiffEntryData(bytes, kTiffXmpTag).value_or(""), notes);
    const std::optional<IimBlock> iim =
        ReadIimBlock(TiffEntryData(bytes, kTiffIimTag).value_or(""));
    PhotoTexts texts;
    texts.xmp = xmp ? &*xmp : nullptr;
    texts.iim = iim ? &*iim : nullptr;
    texts.digest = ReadIptcDigestState(bytes);
    texts.imageDescription = ReadExifText(bytes, kImageDescriptionTag);
    texts.artist = ReadExifText(bytes, kArtistTag);
    return ReadFieldValues(texts);
}

PresetRecord ReadJpegFields(std::string_view bytes, const JpegParts& parts,
                            std::vector<UserText>* notes) {
    const std::optional<XmpPacket> xmp = PacketToRead(parts.xmp.value_or(""), notes);
    std::optional<IimBlock> iim;
    std::vector<ImageResource> resources;
    if (parts.resources) {
        resources = ReadImageResources(*parts.resources).value_or(resources);
        if (const ImageResource* block = FindImageResource(resources, kIimResourceId)) {
            iim = ReadIimBlock(block->data());
        }
    }
    PhotoTexts texts;
    texts.xmp = xmp ? &*xmp : nullptr;
    texts.iim = iim ? &*iim : nullptr;
    texts.digest = ReadIptcDigestState(bytes);
    if (parts.exif) {
        texts.imageDescription = ReadExifText(*parts.exif, kImageDescriptionTag);
        texts.artist = ReadExifText(*parts.exif, kArtistTag);
    }
    return ReadFieldValues(texts);
}

std::string ExifTextOf(const Exiv2::ExifData& exif, const char* key) {
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    return it != exif.end() && it->typeId() == Exiv2::asciiString ? it->toString() : std::string();
}

// Other formats through exiv2: its packet and IIM as stored, read as a JPEG's are.
PresetRecord ReadOtherFields(std::string_view bytes, const std::string& path,
                             std::vector<UserText>* notes) {
    ImagePointer image = OpenInMemory(bytes, path);
    const std::optional<XmpPacket> xmp = PacketToRead(image->xmpPacket(), notes);
    const Exiv2::DataBuf encoded = Exiv2::IptcParser::encode(image->iptcData());
    const std::optional<IimBlock> iim = ReadIimBlock(std::string_view(
        reinterpret_cast<const char*>(encoded.pData_), static_cast<std::size_t>(encoded.size_)));
    PhotoTexts texts;
    texts.xmp = xmp ? &*xmp : nullptr;
    texts.iim = iim ? &*iim : nullptr;
    texts.digest = ReadIptcDigestState(bytes);
    texts.imageDescription = ExifTextOf(image->exifData(), "Exif.Image.ImageDescription");
    texts.artist = ExifTextOf(image->exifData(), "Exif.Image.Artist");
    return ReadFieldValues(texts);
}

}  // namespace

MetadataSession::MetadataSession() {
    KeepPhotoBuffersForReuse();
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    Exiv2::XmpParser::initialize(&LockToolkit, &toolkitLock_);
    InitialiseXmpParser();
}

MetadataSession::~MetadataSession() {
    Exiv2::XmpParser::terminate();
}

std::string ReadPhotoBytes(const std::string& path) {
    return ReadRegularFile(path, kPhotoFileLimit);
}

PresetRecord ReadPhotoFields(std::string_view bytes, const std::string& path,
                             std::vector<UserText>* notes) {
    if (IsJpeg(bytes)) {
        if (const auto parts = ReadJpegParts(bytes)) {
            return ReadJpegFields(bytes, *parts, notes);
        }
    }
    if (ReadTiffHeader(bytes) && ReadTiffDirectory(bytes, ReadTiffHeader(bytes)->bigEndian,
                                                   ReadTiffHeader(bytes)->firstDirectory)) {
        return ReadTiffFields(bytes, notes);
    }
    if (LooksLikeXml(bytes)) {
        try {
            const XmpPacket xmp(bytes);
            PhotoTexts texts;
            texts.xmp = &xmp;
            return ReadFieldValues(texts);
        } catch (const XmpUnreadable& error) {
            throw FileOpenError(path, UnreadableXmp(error));
        }
    }
    return ReadOtherFields(bytes, path, notes);
}

bool HasPhotoValues(const PresetRecord& record) {
    return std::any_of(kFieldMappings.begin(), kFieldMappings.end(),
                       [&record](const FieldMapping& m) { return !record.Get(m.field).empty(); });
}

std::string WriteFieldsIntoPhoto(std::string_view bytes, const PresetRecord& record,
                                 const std::string& path, std::vector<UserText>& cutInIim,
                                 const PresetRecord* kept) {
    if (IsJpeg(bytes)) {
        return WriteFieldsIntoJpeg(bytes, record, kept, path, cutInIim);
    }
    if (ReadTiffHeader(bytes)) {
        return WriteFieldsIntoTiff(bytes, record, kept, path, cutInIim);
    }
    if (LooksLikeXml(bytes)) {  // an XMP packet given as the photo is its own sidecar
        return WriteFieldsIntoSidecar(bytes, record, path);
    }
    // Any other kind gets a sidecar: nothing here could keep all of its other bytes as they are.
    //: --sidecar is an option of quorvane-cli and stays as it is.
    throw FileWriteError(
        path, Translatable("PhotoReason", "Photos of this kind are not rewritten; use --sidecar"));
}

std::string WriteFieldsIntoNewSidecar(std::string_view photo, const PresetRecord& record,
                                      const std::string& path, const std::string& photoPath) {
    std::optional<std::string> packet = EmbeddedXmp(photo, photoPath);
    if (packet) {
        try {
            if (!XmpPacket(*packet).IsUtf8()) {
                packet.reset();
            }
        } catch (const XmpUnreadable&) {
            packet.reset();  // the photo's values below still come from its IIM and EXIF
        }
    }
    PresetRecord values = ReadPhotoFields(photo, photoPath);
    for (const FieldMapping& mapping : kFieldMappings) {
        if (!record.Get(mapping.field).empty()) {
            values.Set(mapping.field, record.Get(mapping.field));
        }
    }
    return WriteFieldsIntoSidecar(packet.value_or(""), values, path);
}

std::string WriteFieldsIntoSidecar(std::string_view bytes, const PresetRecord& record,
                                   const std::string& path) {
    if (!bytes.empty() && !LooksLikeXml(bytes)) {
        throw FileOpenError(path, Translatable("PhotoReason", "Not an XMP sidecar"));
    }
    XmpPacket xmp =
        PacketToWrite(bytes.empty() ? std::nullopt : std::optional<std::string_view>(bytes), path,
                      PacketHome::Sidecar);
    IntendedChanges intended;
    SetXmpValues(record, xmp, intended);
    std::string written = xmp.Serialized();
    const UserText fault = CheckSidecarRewrite(bytes, written, record);
    if (!fault.empty()) {
        throw FileWriteError(path, {kFailedCheck, {fault}});
    }
    return written;
}

}  // namespace quorvane::photo
