// apply changes a JPEG only where the preset's values live: its XMP segment, its IIM datasets,
// and the EXIF texts MWG readers take first, repointed so that no other EXIF byte moves. The
// fixtures are landscape.jpg with EXIF or XMP of the test's own making in place of its own.

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "nms_writer.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

// The APP1 signature of an XMP segment: the namespace text and its closing NUL, 29 bytes. The
// explicit length keeps the NUL, where a plain literal constructor would stop at it.
const std::string kXmpSignature{"http://ns.adobe.com/xap/1.0/\0", 29};
// Six bytes for the same reason: both trailing NULs belong to the signature that starts EXIF's
// APP1 data.
const std::string kExifSignature{"Exif\0\0", 6};

// One JPEG segment as found in the file, kept whole so it can be compared or copied back byte for
// byte.
struct Segment {
    unsigned char marker;
    std::string bytes;  // marker, length and data
};

// Walks the segments from just after the two-byte start-of-image marker. Each big-endian length
// counts itself but not the marker, so a length of 16 spans 18 bytes. The walk stops at the first
// spot without a 0xFF byte or with under four bytes left. Start-of-scan takes the rest of the
// file, image data and end marker included.
std::vector<Segment> SegmentsOf(const std::string& jpeg) {
    std::vector<Segment> segments;
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
        // Entropy-coded data follows start-of-scan with no length field, so it cannot be walked as
        // segments.
        if (marker == 0xDA) {
            segments.push_back({marker, jpeg.substr(at)});
            break;
        }
        const std::size_t length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) |
                                   static_cast<unsigned char>(jpeg[at + 3]);
        segments.push_back({marker, jpeg.substr(at, 2 + length)});
        at += 2 + length;
    }
    return segments;
}

// Skipping marker and length, this matches the three kinds apply may rewrite: EXIF or XMP in APP1
// and Photoshop resources in APP13. rfind at position 0 tests only for a prefix.
bool IsMetadata(const Segment& segment) {
    const std::string data = segment.bytes.substr(4);
    return (segment.marker == 0xE1 &&
            (data.rfind(kXmpSignature, 0) == 0 || data.rfind(kExifSignature, 0) == 0)) ||
           (segment.marker == 0xED && data.rfind(std::string("Photoshop 3.0\0", 14), 0) == 0);
}

// Everything apply must leave alone, in file order, with the image data in the last element. Equal
// vectors mean no other segment moved, changed or was added.
std::vector<std::string> OtherSegments(const std::string& jpeg) {
    std::vector<std::string> kept;
    for (const Segment& segment : SegmentsOf(jpeg)) {
        if (!IsMetadata(segment)) {
            kept.push_back(segment.bytes);
        }
    }
    return kept;
}

// The data of the first APP1 carrying `signature`, after that signature. It is empty when there is
// none, which the XMP-free test relies on.
std::string PayloadWith(const std::string& jpeg, const std::string& signature) {
    for (const Segment& segment : SegmentsOf(jpeg)) {
        if (segment.marker == 0xE1 && segment.bytes.substr(4).rfind(signature, 0) == 0) {
            return segment.bytes.substr(4 + signature.size());
        }
    }
    return {};
}

// Builds a segment from its data; the length field adds its own two bytes. Callers keep data small
// enough for the 16-bit field.
std::string SegmentOf(unsigned char marker, const std::string& data) {
    const std::size_t length = data.size() + 2;
    return std::string{'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8),
                       static_cast<char>(length & 0xFF)} +
           data;
}

// landscape.jpg with the APP1 segment of `signature` replaced by one holding `payload`.
std::string LandscapeWith(const std::string& signature, const std::string& payload) {
    // Only an existing segment of this signature is swapped; if there is none, the fixture comes
    // back byte for byte.
    const std::string jpeg = ReadBytes(PhotoFixture("landscape.jpg"));
    std::string out = jpeg.substr(0, 2);
    for (const Segment& segment : SegmentsOf(jpeg)) {
        const bool replaced =
            segment.marker == 0xE1 && segment.bytes.substr(4).rfind(signature, 0) == 0;
        out += replaced ? SegmentOf(0xE1, signature + payload) : segment.bytes;
    }
    return out;
}

// Big-endian, to match the "MM" byte order that the EXIF built below declares.
std::string U16(unsigned v) {
    return {static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)};
}
std::string U32(unsigned v) {
    return U16(v >> 16) + U16(v & 0xFFFF);
}
// One 12-byte directory entry. The value field is padded with NULs or cut to four bytes. So a
// SHORT written with U16 sits left-justified, as big-endian TIFF wants, and a text of four bytes
// or fewer, like "0230", is stored inline.
std::string Entry(unsigned tag, unsigned type, unsigned count, const std::string& value) {
    return U16(tag) + U16(type) + U32(count) + (value + std::string(4, '\0')).substr(0, 4);
}

// Big-endian EXIF: IFD0 with ImageDescription, Artist (when given) and the EXIF pointer; the
// EXIF directory with a MakerNote whose own directory points by absolute offset at its text,
// as Casio's and older Nikon's do: moving the MakerNote would leave that offset wrong.
std::string ExifWithMakerNote(const std::string& description, const std::string& artist) {
    // Traced with the first test's texts, every offset counted from the TIFF header. The 23-byte
    // description sits at 62, after the 8-byte header and a four-entry directory (8 + 2 + 48 + 4).
    // The 11-byte artist is at 86 once rounded to even, the EXIF directory at 98, the MakerNote at
    // 128 and its text at 146.
    const std::string descriptionValue = description + '\0';
    const std::string artistValue = artist + '\0';
    // An empty artist drops its entry, leaving three.
    const unsigned entries = artist.empty() ? 3 : 4;
    const unsigned afterIfd0 = 8 + 2 + entries * 12 + 4;
    const unsigned descriptionAt = afterIfd0;
    // Adding one and then clearing the low bit rounds up to an even offset, so each value starts
    // on a word boundary.
    const unsigned artistAt = (descriptionAt + descriptionValue.size() + 1) & ~1u;
    const unsigned exifIfd = (artistAt + (artist.empty() ? 0 : artistValue.size()) + 1) & ~1u;
    const unsigned makerNote = exifIfd + 2 + 2 * 12 + 4;
    const std::string makerText = "MAKER-OFFSET-OK";
    // The MakerNote's own directory is a count, one entry and a next-directory link, then its
    // text, so the text begins 18 bytes in.
    const unsigned makerTextAt = makerNote + 2 + 12 + 4;
    // The 16-byte text does not fit inline, so its entry stores makerTextAt, an offset from the
    // TIFF header rather than from the MakerNote.
    const std::string maker =
        U16(1) + Entry(1, 2, makerText.size() + 1, U32(makerTextAt)) + U32(0) + makerText + '\0';
    std::string tiff = "MM" + U16(42) + U32(8) + U16(entries) +
                       Entry(0x010E, 2, descriptionValue.size(), U32(descriptionAt));
    if (!artist.empty()) {
        tiff += Entry(0x013B, 2, artistValue.size(), U32(artistAt));
    }
    // The last IFD0 entry points at the EXIF directory, and U32(0) ends the chain of directories.
    tiff += Entry(0x0213, 3, 1, U16(1)) + Entry(0x8769, 4, 1, U32(exifIfd)) + U32(0);
    tiff += descriptionValue;
    // resize pads with NULs up to the even offsets chosen above, so each value starts where its
    // entry says.
    tiff.resize(artistAt, '\0');
    if (!artist.empty()) {
        tiff += artistValue;
    }
    tiff.resize(exifIfd, '\0');
    // The EXIF directory holds two entries: a four-byte version inline and the MakerNote by
    // offset. The MakerNote itself follows as the last bytes.
    tiff += U16(2) + Entry(0x9000, 7, 4, "0230") + Entry(0x927C, 7, maker.size(), U32(makerNote)) +
            U32(0) + maker;
    return tiff;
}

// Writes the preset as text under one fixed name, so a second call in the same scratch folder
// overwrites the first.
std::string PresetFile(const ScratchDir& scratch, const PresetRecord& record) {
    const std::string path = scratch / "preset.nms";
    WriteBytes(path, FormatPresetText(record));
    return path;
}

// Byline and supplemental categories each hold two items joined by "; ", so lists are exercised as
// well as plain text.
PresetRecord Preset() {
    PresetRecord record;
    record.SetCaptionLines({"New caption"});
    record.Set(PresetField::Byline, "Ann; Bob");
    record.Set(PresetField::City, "Lyon");
    record.Set(PresetField::SuppCat, "news; sport");
    return record;
}

// -sep "; " joins list items, letting a two-name creator compare equal to "Ann; Bob".
std::string MwgValue(const std::string& path, const std::string& tag) {
    return RunProgram("exiftool", {"-use", "MWG", "-b", "-sep", "; ", "-" + tag, path}).out;
}

// The validation warnings, compared before and after a run so that apply is held to add none.
std::string Warnings(const std::string& path) {
    return RunProgram("exiftool", {"-validate", "-warning", "-a", "-b", path}).out;
}

// Every tag but those the preset writes (and those that name the file itself) as it was.
void ExpectOtherTagsKept(const nlohmann::json& before, const nlohmann::json& after) {
    // A tag missing after the run reads as null and fails the comparison. Tags that only appear
    // afterwards are not checked.
    for (const auto& [key, value] : before.items()) {
        bool written = false;
        for (const char* prefix :
             {"System:", "File:", "ExifTool:", "XMP-dc:Description", "XMP-dc:Creator",
              "XMP-photoshop:City", "XMP-photoshop:SupplementalCategories", "IPTC:Caption",
              "IPTC:By-line", "IPTC:City", "IPTC:SupplementalCategories", "IFD0:ImageDescription",
              "IFD0:Artist", "IPTC:ApplicationRecordVersion"}) {
            // A prefix test, so every System, File and ExifTool tag is skipped along with the
            // written ones.
            written = written || key.rfind(prefix, 0) == 0;
        }
        if (!written) {
            EXPECT_EQ(after.value(key, nlohmann::json()), value) << key;
        }
    }
}

TEST(CliApplyInPlace, OnlyXmpIimAndTheRepointedExifTextsChange) {
    const ScratchDir scratch;
    // The offsets these texts produce are traced in ExifWithMakerNote: description at 62, artist
    // at 86, MakerNote text at 146.
    const std::string tiff = ExifWithMakerNote("OLYMPUS DIGITAL CAMERA", "Anna Nowak");
    const std::string photo = scratch / "photo.jpg";
    WriteBytes(photo, LandscapeWith(kExifSignature, tiff));
    const std::string before = ReadBytes(photo);
    const nlohmann::json tagsBefore = ReadTagsWithExifTool(photo);
    const std::string warningsBefore = Warnings(photo);

    const CliResult result = RunCli({"apply", PresetFile(scratch, Preset()), photo});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string after = ReadBytes(photo);

    // JFIF, image data and every other segment must be identical and in the same order.
    EXPECT_EQ(OtherSegments(after), OtherSegments(before));
    // Every old EXIF byte where it was, but the two entries' type, count and offset.
    std::string oldExif = tiff;
    // Only the first tiff.size() bytes are set against the old EXIF; anything past them is left
    // out of the comparison.
    std::string newExif = PayloadWith(after, kExifSignature).substr(0, tiff.size());
    // Offsets 10 and 22 are the first two IFD0 entries, ImageDescription and Artist, after the
    // 8-byte header and 2-byte count. Each must have a new count or offset. Each is then blanked
    // in both copies, so the comparison below covers every other byte, the MakerNote's text offset
    // included.
    for (const std::size_t entry : {10u, 22u}) {
        EXPECT_NE(newExif.substr(entry + 4, 8), oldExif.substr(entry + 4, 8));
        oldExif.replace(entry, 12, 12, '\0');
        newExif.replace(entry, 12, 12, '\0');
    }
    EXPECT_EQ(newExif, oldExif);

    const nlohmann::json tagsAfter = ReadTagsWithExifTool(photo);
    // Both EXIF texts must now read the preset's values.
    EXPECT_EQ(TagText(tagsAfter, "IFD0:ImageDescription"), "New caption");
    EXPECT_EQ(TagText(tagsAfter, "IFD0:Artist"), "Ann; Bob");
    EXPECT_EQ(MwgValue(photo, "MWG:Description"), "New caption");
    EXPECT_EQ(MwgValue(photo, "MWG:Creator"), "Ann; Bob");
    EXPECT_EQ(MwgValue(photo, "MWG:City"), "Lyon");
    ExpectOtherTagsKept(tagsBefore, tagsAfter);
    EXPECT_EQ(Warnings(photo), warningsBefore);

    // Import reads the EXIF texts first, as MWG readers do.
    const CliResult imported = RunCli({"import", photo});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The EXIF Artist comes back as the byline.
    EXPECT_EQ(ParsePresetText(imported.out).Get(PresetField::Byline), "Ann; Bob");
}

TEST(CliApplyInPlace, BlankOrMissingExifTextsAreNeitherChangedNorAdded) {
    const ScratchDir scratch;
    // Five spaces and no Artist entry. The EXIF payload must match byte for byte, while MWG still
    // gives the preset's values.
    const std::string tiff = ExifWithMakerNote("     ", "");
    const std::string photo = scratch / "photo.jpg";
    WriteBytes(photo, LandscapeWith(kExifSignature, tiff));

    const CliResult result = RunCli({"apply", PresetFile(scratch, Preset()), photo});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(PayloadWith(ReadBytes(photo), kExifSignature), tiff);
    EXPECT_EQ(MwgValue(photo, "MWG:Description"), "New caption");
    EXPECT_EQ(MwgValue(photo, "MWG:Creator"), "Ann; Bob");
}

// A minimal XMP packet. `namespaces` goes into the rdf:Description start tag, `body` inside it and
// `before` ahead of the packet header; the 500 spaces sit inside the packet.
std::string Packet(const std::string& namespaces, const std::string& body,
                   const std::string& before = "") {
    return before + "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n" +
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"" +
           namespaces + ">\n" + body + "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n" +
           std::string(500, ' ') + "\n<?xpacket end=\"w\"?>";
}

TEST(CliApplyInPlace, XmpThatCannotBeReadWholeLeavesThePhotoAsItIs) {
    const ScratchDir scratch;
    const std::string photo = scratch / "photo.jpg";
    // Two xmp:Rating attributes on one element make the XML malformed, so the packet cannot be
    // parsed at all.
    const std::string bytes = LandscapeWith(
        kXmpSignature,
        Packet(" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"4\" xmp:Rating=\"5\"",
               "<dc:subject><rdf:Bag><rdf:li>lake</rdf:li></rdf:Bag></dc:subject>\n"));
    WriteBytes(photo, bytes);

    const CliResult result = RunCli({"apply", PresetFile(scratch, Preset()), photo});
    // The run fails with the parser's message, and the file must be left exactly as it was
    // written.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("its XMP cannot be read: Attribute xmp:Rating redefined"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(ReadBytes(photo), bytes);

    // Import says so too, and still takes what IIM holds.
    const CliResult imported = RunCli({"import", photo});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.err.find("its XMP cannot be read"), std::string::npos) << imported.err;
    // The city compared is the one the fixture's IIM holds, read even though the XMP cannot be.
    EXPECT_EQ(ParsePresetText(imported.out).Get(PresetField::City), "Z\xc3\xbcrich");
}

// What toolkits drop or rewrite: a document type, a duplicate property, a node ID on the
// description, an unknown namespace under a known prefix, an empty list item, ExifVersion.
TEST(CliApplyInPlace, XmpNodesOutsideThePresetAreKeptAndListsHaveTheirTypes) {
    const ScratchDir scratch;
    const std::string photo = scratch / "photo.jpg";
    // Two City elements, a nodeID, an empty list item, an xmp prefix bound to another namespace
    // and a creator list of the wrong type.
    const std::string packet = Packet(
        " xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\""
        " xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" rdf:nodeID=\"top\"",
        "<photoshop:City>Old</photoshop:City>\n<photoshop:City>Older</photoshop:City>\n"
        "<exif:ExifVersion>0230</exif:ExifVersion>\n"
        "<dc:subject><rdf:Bag><rdf:li>lake</rdf:li><rdf:li/><rdf:li>dawn</rdf:li></rdf:Bag>"
        "</dc:subject>\n"
        "<xmp:Label xmlns:xmp=\"urn:example:other\">mine</xmp:Label>\n"
        "<dc:creator><rdf:Bag><rdf:li>Wrong type</rdf:li></rdf:Bag></dc:creator>\n",
        "<!DOCTYPE x:xmpmeta>");
    WriteBytes(photo, LandscapeWith(kXmpSignature, packet));
    const nlohmann::json before = ReadTagsWithExifTool(photo);

    const CliResult result = RunCli({"apply", PresetFile(scratch, Preset()), photo});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string xmp = PayloadWith(ReadBytes(photo), kXmpSignature);
    ExpectOtherTagsKept(before, ReadTagsWithExifTool(photo));
    // Each of these must appear verbatim in the rewritten packet.
    for (const char* kept : {"<!DOCTYPE x:xmpmeta>", "rdf:nodeID=\"top\"", "<rdf:li/>",
                             "<exif:ExifVersion>0230</exif:ExifVersion>",
                             "<xmp:Label xmlns:xmp=\"urn:example:other\">mine</xmp:Label>"}) {
        EXPECT_NE(xmp.find(kept), std::string::npos) << kept << "\n" << xmp;
    }
    // Both old City values, the duplicate included, must be gone.
    EXPECT_EQ(xmp.find("Old"), std::string::npos) << xmp;
    const std::size_t creator = xmp.find("<dc:creator>");
    const std::size_t categories = xmp.find("<photoshop:SupplementalCategories>");
    ASSERT_NE(creator, std::string::npos);
    ASSERT_NE(categories, std::string::npos);
    // After the 12-character "<dc:creator>", the first rdf element must be the Seq, so the creator
    // list was retyped from its Bag.
    EXPECT_EQ(xmp.find("<rdf:", creator + 12), xmp.find("<rdf:Seq>", creator)) << xmp;
    // The categories list must open with a Bag. Offset 10 only has to land inside the start tag,
    // which holds no "<rdf:".
    EXPECT_EQ(xmp.find("<rdf:", categories + 10), xmp.find("<rdf:Bag>", categories)) << xmp;
    EXPECT_EQ(MwgValue(photo, "MWG:City"), "Lyon");
}

// A TIFF keeps every old byte where it was: the new values, and a directory that gained an
// entry, are appended, and only the header's offset, the changed entries and the digest differ.
TEST(CliApplyInPlace, TiffGetsItsValuesAppendedAndEveryOldByteKept) {
    // Each fixture gets its own scratch folder, and every failure names the fixture.
    for (const char* fixture : {"scan.tif", "digest.tif"}) {
        const ScratchDir scratch;
        const std::string photo = CopyPhoto(scratch, fixture, fixture);
        const std::string before = ReadBytes(photo);
        const std::string image = TiffImageData(photo);

        const CliResult result = RunCli({"apply", PresetFile(scratch, Preset()), photo});
        ASSERT_EQ(result.status, 0) << fixture << ": " << result.err;
        const std::string after = ReadBytes(photo);
        // The file must grow, so comparing the first before.size() bytes reaches every old byte.
        ASSERT_GT(after.size(), before.size()) << fixture;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            differing += before[i] != after[i] ? 1 : 0;
        }
        // The bound allows the header's 4-byte directory offset, three 12-byte changed entries and
        // a 16-byte digest: 56 bytes in all.
        EXPECT_LE(differing, 4u + 3 * 12 + 16) << fixture;
        EXPECT_EQ(TiffImageData(photo), image) << fixture;
        EXPECT_EQ(MwgValue(photo, "MWG:Description"), "New caption") << fixture;
        EXPECT_EQ(MwgValue(photo, "MWG:City"), "Lyon") << fixture;
        // A fresh copy stands for the old file, since the photo itself has been rewritten.
        EXPECT_EQ(Warnings(photo), Warnings(CopyPhoto(scratch, fixture, "old.tif"))) << fixture;
    }
}

// landscape.jpg with `extra` image resources after its own, its APP13 segments split as
// Photoshop splits them.
std::string LandscapeWithResources(const std::string& extra) {
    // Each APP13's data starts with this 14-byte signature, its NUL included.
    const std::string signature("Photoshop 3.0\0", 14);
    const std::string jpeg = ReadBytes(PhotoFixture("landscape.jpg"));
    std::string out = jpeg.substr(0, 2);
    for (const Segment& segment : SegmentsOf(jpeg)) {
        if (!(segment.marker == 0xED && segment.bytes.substr(4).rfind(signature, 0) == 0)) {
            out += segment.bytes;
            continue;
        }
        // The fixture's resources with `extra` after them are cut into 60000-byte pieces, each
        // prefixed with the signature. So a segment spans at most 60000 + 14 + 2 = 60016 bytes.
        const std::string resources = segment.bytes.substr(4 + signature.size()) + extra;
        for (std::size_t at = 0; at < resources.size(); at += 60000) {
            out += SegmentOf(0xED, signature + resources.substr(at, 60000));
        }
    }
    return out;
}

// Photoshop resources of 100 kB besides IIM (a preview, as Photoshop stores one) no longer fit
// one segment: each new segment holds its signature and stays within the JPEG's 65535 bytes.
TEST(CliApplyInPlace, LargePhotoshopResourcesAreSplitIntoSegmentsThatFit) {
    const ScratchDir scratch;
    std::string preview;
    // 100000 bytes of a varied pattern stand in for the preview's data.
    for (int i = 0; i < 100000; ++i) {
        preview += static_cast<char>((i * 7919) & 0xFF);
    }
    // One image resource block: the "8BIM" tag, a 16-bit ID, an empty two-byte name, a 32-bit size
    // and the data.
    const std::string other =
        "8BIM" + U16(0x0409) + std::string(2, '\0') + U32(preview.size()) + preview;
    const std::string photo = scratch / "photo.jpg";
    WriteBytes(photo, LandscapeWithResources(other));
    const std::string warningsBefore = Warnings(photo);

    const CliResult result = RunCli({"apply", PresetFile(scratch, Preset()), photo});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string after = ReadBytes(photo);
    std::string joined;
    std::size_t segments = 0;
    for (const Segment& segment : SegmentsOf(after)) {
        if (segment.marker == 0xED) {
            // Every APP13 written must start with the signature. The resource bytes after its 18
            // header bytes are joined in file order.
            ASSERT_EQ(segment.bytes.substr(4, 14), std::string("Photoshop 3.0\0", 14));
            joined += segment.bytes.substr(18);
            ++segments;
        }
    }
    // 100 kB cannot fit one segment, so at least two are expected. The block must still come out
    // whole across their boundaries.
    EXPECT_GE(segments, 2u);
    EXPECT_NE(joined.find(other), std::string::npos);
    EXPECT_EQ(JpegImageData(after), JpegImageData(ReadBytes(PhotoFixture("landscape.jpg"))));
    EXPECT_EQ(TagText(ReadTagsWithExifTool(photo), "IPTC:City"), "Lyon");
    EXPECT_EQ(Warnings(photo), warningsBefore);
}

// A photo with EXIF and no XMP gets its XMP segment after the EXIF one: EXIF stays the first
// APP1, right after JFIF, as its readers expect, where it was.
TEST(CliApplyInPlace, NewXmpGoesAfterTheExifSegment) {
    const ScratchDir scratch;
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");
    // With XMP removed the photo holds EXIF alone, so apply has to add an XMP segment.
    EditWithExifTool(photo, {"-XMP:all="});
    const std::string before = ReadBytes(photo);
    ASSERT_EQ(PayloadWith(before, kXmpSignature), "");

    const CliResult result = RunCli({"apply", PresetFile(scratch, Preset()), photo});
    ASSERT_EQ(result.status, 0) << result.err;
    std::vector<std::string> order;
    for (const Segment& segment : SegmentsOf(ReadBytes(photo))) {
        const std::string data = segment.bytes.substr(4);
        // APP0 is classified by marker, the rest by the signature at the start of their data.
        order.push_back(segment.marker == 0xE0               ? "JFIF"
                        : data.rfind(kExifSignature, 0) == 0 ? "EXIF"
                        : data.rfind(kXmpSignature, 0) == 0  ? "XMP"
                                                             : "other");
    }
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 3),
              (std::vector<std::string>{"JFIF", "EXIF", "XMP"}));
    // The EXIF signature at the same file offset means nothing was put before it.
    EXPECT_EQ(ReadBytes(photo).find(kExifSignature), before.find(kExifSignature));
    EXPECT_EQ(MwgValue(photo, "MWG:City"), "Lyon");
}

// A TIFF without XMP or IIM whose first directory goes on past their tags (an EXIF pointer):
// the directory that gains them is in ascending tag order, as TIFF requires.
TEST(CliApplyInPlace, TiffEntriesAddedBeforeOthersAreInTagOrder) {
    const ScratchDir scratch;
    const std::string photo = CopyPhoto(scratch, "scan.tif", "scan.tif");
    // Setting DateTimeOriginal gives the first directory an EXIF pointer, whose tag sorts above
    // those apply adds.
    EditWithExifTool(photo, {"-XMP:all=", "-EXIF:DateTimeOriginal=2024:05:01 06:30:00"});
    const std::string warningsBefore = Warnings(photo);

    const CliResult result = RunCli({"apply", PresetFile(scratch, Preset()), photo});
    ASSERT_EQ(result.status, 0) << result.err;
    // Unchanged validation warnings stand for entries still in ascending tag order.
    EXPECT_EQ(Warnings(photo), warningsBefore);
    EXPECT_EQ(MwgValue(photo, "MWG:City"), "Lyon");
    EXPECT_EQ(TagText(ReadTagsWithExifTool(photo), "IPTC:City"), "Lyon");
}

}  // namespace
}  // namespace quorvane::cli::test
