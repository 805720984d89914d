// apply and import as readers following the metadata working group's rules see photos: the IIM
// digest kept in step, IIM changed by another tool winning on import, and a camera's preview
// still found through its multi-picture index after the rewrite.

#include <gtest/gtest.h>

#include <sstream>

#include "cli_harness.h"
#include "nms_writer.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

// Writes the record's preset text to preset.nms in the scratch directory and returns that path, so
// a second call in the same directory replaces the first preset.
std::string PresetFile(const ScratchDir& scratch, const PresetRecord& record) {
    const std::string path = scratch / "preset.nms";
    WriteBytes(path, FormatPresetText(record));
    return path;
}

// One tag's raw value as ExifTool gives it with the MWG rules in force.
std::string MwgValue(const std::string& path, const std::string& tag) {
    // -b prints the bare value with no tag name, so the output can be compared byte for byte with
    // the expected text; a non-zero exit is recorded as a failure, but the output is still
    // returned.
    const CliResult result = RunProgram("exiftool", {"-use", "MWG", "-b", "-" + tag, path});
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
}

// The digest stored in the Photoshop resources, as against the one ExifTool computes from the IIM
// as it now stands (CurrentDigest below); the two are equal when the digest is in step.
std::string StoredDigest(const nlohmann::json& tags) {
    return TagText(tags, "Photoshop:IPTCDigest");
}

std::string CurrentDigest(const nlohmann::json& tags) {
    return TagText(tags, "File:CurrentIPTCDigest");
}

// Longer than the IIM caption's 2000 bytes.
const std::string kLongCaption = std::string(1500, 'a') + " " + std::string(700, 'b');

// One caption line of 2201 bytes (1500 + 1 + 700), too long for the IIM to hold whole, plus a city
// so a short field is checked alongside it.
PresetRecord LongCaptionPreset() {
    PresetRecord record;
    record.SetCaptionLines({kLongCaption});
    record.Set(PresetField::City, "Lyon");
    return record;
}

TEST(CliPhotoMwg, DigestInStepBeforeIsInStepAfterSoMwgReadersSeeTheWholeCaption) {
    // Each fixture, one JPEG and one TIFF, starts with its digest in step. Apply must change the
    // IIM, so the current digest moves, and must store the new digest. MWG readers must then read
    // the whole caption, not a copy cut at 2000 bytes.
    for (const char* fixture : {"digest.jpg", "digest.tif"}) {
        const ScratchDir scratch;
        const std::string photo = CopyPhoto(scratch, fixture, fixture);
        const nlohmann::json before = ReadTagsWithExifTool(photo);
        // Precondition: if the fixture's digest were already stale, the later checks would prove
        // nothing about apply.
        ASSERT_EQ(StoredDigest(before), CurrentDigest(before)) << fixture;

        const CliResult result = RunCli({"apply", PresetFile(scratch, LongCaptionPreset()), photo});
        EXPECT_EQ(result.status, 0) << fixture << ": " << result.err;

        const nlohmann::json after = ReadTagsWithExifTool(photo);
        EXPECT_NE(CurrentDigest(after), CurrentDigest(before)) << fixture;
        EXPECT_EQ(StoredDigest(after), CurrentDigest(after)) << fixture;
        EXPECT_EQ(MwgValue(photo, "MWG:Description"), kLongCaption) << fixture;
        EXPECT_EQ(MwgValue(photo, "MWG:City"), "Lyon") << fixture;
    }
}

// The first APP13 segment of a JPEG, whole.
std::string FirstResourceSegment(const std::string& jpeg) {
    // Starts just after the two-byte start-of-image marker. Each segment is a marker pair and then
    // a big-endian length that counts itself but not the marker, so length bytes 0x01 0x00 (256)
    // put the next segment 258 bytes on. The walk stops at start of scan (0xDA), after which
    // segments are no longer length-prefixed. The at + 4 bound keeps the length bytes in range.
    for (std::size_t at = 2; at + 4 <= jpeg.size() && jpeg[at + 1] != '\xDA';) {
        const std::size_t length = (static_cast<unsigned char>(jpeg[at + 2]) << 8) |
                                   static_cast<unsigned char>(jpeg[at + 3]);
        // 0xED is the APP13 marker, whose segment holds the Photoshop resources and so the IIM and
        // its digest.
        if (jpeg[at + 1] == '\xED') {
            return jpeg.substr(at, 2 + length);
        }
        at += 2 + length;
    }
    // Reaching the scan or the end of the bytes without an APP13 fails the test and returns an
    // empty string.
    ADD_FAILURE() << "no APP13 segment";
    return {};
}

// Every IPTC digest ExifTool finds stored, then the one it computes, a line each.
std::vector<std::string> DigestsOf(const std::string& photo) {
    // -a keeps duplicate tags, so each APP13's stored digest gets its own line, in file order,
    // ahead of the computed one; -s3 prints bare values.
    const CliResult result =
        RunProgram("exiftool", {"-a", "-s3", "-IPTCDigest", "-CurrentIPTCDigest", photo});
    EXPECT_EQ(result.status, 0) << result.err;
    std::vector<std::string> digests;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        digests.push_back(line);
    }
    return digests;
}

// Two writers' APP13 segments, each with its own IIM and a digest in step with it: after the
// merge every stored digest is the new IIM's, so a reader that takes the last one sees no
// change made behind XMP's back.
TEST(CliPhotoMwg, EveryDigestOfTwoResourceSegmentsIsInStepAfter) {
    const ScratchDir scratch;
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "DSC_0001.JPG");
    const std::string other = CopyPhoto(scratch, "landscape.jpg", "other.JPG");
    // Each copy gets an IIM holding a single field and a digest in step with it; the two IIMs
    // differ, so their digests differ too.
    EditWithExifTool(photo, {"-IPTC:all=", "-IPTC:City=Paris", "-IPTCDigest=new"});
    EditWithExifTool(other, {"-IPTC:all=", "-IPTC:Headline=Old headline", "-IPTCDigest=new"});
    std::string bytes = ReadBytes(photo);
    const std::string first = FirstResourceSegment(bytes);
    // Puts the other copy's APP13 straight after this photo's own, giving two resource segments in
    // a row.
    bytes.insert(bytes.find(first) + first.size(), FirstResourceSegment(ReadBytes(other)));
    WriteBytes(photo, bytes);
    const std::vector<std::string> before = DigestsOf(photo);
    // Two stored digests and then the computed one; the computed digest matches the first
    // segment's and not the second's.
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(before[0], before[2]);
    ASSERT_NE(before[1], before[2]);

    PresetRecord record;
    record.Set(PresetField::City, "Lyon");
    const CliResult result = RunCli({"apply", PresetFile(scratch, record), photo});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> after = DigestsOf(photo);
    ASSERT_EQ(after.size(), 3u);
    // The IIM changed, so the computed digest moves, and every stored digest must now equal it,
    // the second segment's included.
    EXPECT_NE(after[2], before[2]);
    EXPECT_EQ(after[0], after[2]);
    EXPECT_EQ(after[1], after[2]);
    EXPECT_EQ(MwgValue(photo, "MWG:City"), "Lyon");
    // Compared with the merged bytes rather than the fixture: apply may rewrite the metadata
    // segments but must leave the image data as it was.
    EXPECT_EQ(JpegImageData(ReadBytes(photo)), JpegImageData(bytes));
}

TEST(CliPhotoMwg, StaleDigestStaysAsItWasAndAbsentOneStaysAbsent) {
    // stale_digest.jpg holds a digest that differs from its IIM; the other two fixtures have no
    // stored digest.
    const struct {
        const char* fixture;
        bool hasDigest;
    } cases[] = {{"stale_digest.jpg", true}, {"landscape.jpg", false}, {"scan.tif", false}};
    for (const auto& c : cases) {
        const ScratchDir scratch;
        const std::string photo = CopyPhoto(scratch, c.fixture, c.fixture);
        const nlohmann::json before = ReadTagsWithExifTool(photo);
        ASSERT_EQ(before.contains("Photoshop:IPTCDigest"), c.hasDigest) << c.fixture;

        const CliResult result = RunCli({"apply", PresetFile(scratch, LongCaptionPreset()), photo});
        EXPECT_EQ(result.status, 0) << c.fixture << ": " << result.err;

        const nlohmann::json after = ReadTagsWithExifTool(photo);
        EXPECT_EQ(after.contains("Photoshop:IPTCDigest"), c.hasDigest) << c.fixture;
        // A stale digest is left exactly as it was, not refreshed to match the IIM that apply
        // writes.
        EXPECT_EQ(StoredDigest(after), StoredDigest(before)) << c.fixture;
        if (c.hasDigest) {
            // Still stale after apply: the stored digest must not equal the digest of the IIM now
            // in the file.
            EXPECT_NE(StoredDigest(after), CurrentDigest(after)) << c.fixture;
        }
    }
}

// city and headline are the values import must print for the fixture once edits have been applied.
struct ImportCase {
    const char* name;
    const char* fixture;
    std::vector<std::string> edits;  // ExifTool arguments applied to the copy first
    const char* city;
    const char* headline;
};

// The fixtures' XMP says Genève and "Lake at dawn"; their IIM Zürich and "Old headline", or
// after the stale digest's edit Bern and "Edited headline".
const ImportCase kImportCases[] = {
    {"digest in step: XMP wins", "digest.jpg", {}, "Gen\xc3\xa8ve", "Lake at dawn"},
    {"no digest: XMP wins", "landscape.jpg", {}, "Gen\xc3\xa8ve", "Lake at dawn"},
    {"stale digest: changed IIM wins", "stale_digest.jpg", {}, "Bern", "Edited headline"},
    {"stale digest, IIM value missing: XMP stays",
     "stale_digest.jpg",
     {"-IPTC:City="},
     "Gen\xc3\xa8ve",
     "Edited headline"},
};

TEST(CliPhotoMwg, ImportTakesIimChangedAfterXmpAsMwgReadersDo) {
    for (const ImportCase& c : kImportCases) {
        const ScratchDir scratch;
        const std::string photo = CopyPhoto(scratch, c.fixture, "photo.jpg");
        // Each case's ExifTool edits run before import; the last case removes the IIM city from
        // the stale-digest fixture, so XMP's city must stay.
        EditWithExifTool(photo, c.edits);
        const CliResult result = RunCli({"import", photo});
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        const PresetRecord record = ParsePresetText(result.out);
        EXPECT_EQ(record.Get(PresetField::City), c.city) << c.name;
        EXPECT_EQ(record.Get(PresetField::Headline), c.headline) << c.name;
        // Credit is the same in every case, a field that none of the edits touches.
        EXPECT_EQ(record.Get(PresetField::Credit), "Agence Dupr\xc3\xa9") << c.name;
        // Only unedited copies are compared with ExifTool's own MWG reading, showing that import
        // and ExifTool pick the same side between XMP and IIM.
        if (c.edits.empty()) {
            EXPECT_EQ(MwgValue(photo, "MWG:City"), c.city) << c.name;
        }
    }
}

// An IIM caption that is the XMP caption cut at 2000 bytes is no change, digest or not.
TEST(CliPhotoMwg, ImportWithStaleDigestKeepsTheWholeCaptionWhereIimHoldsItCut) {
    const ScratchDir scratch;
    const std::string photo = CopyPhoto(scratch, "stale_digest.jpg", "photo.jpg");
    // The IIM caption becomes the first 2000 bytes of the 2201-byte XMP caption, while the
    // fixture's digest stays stale.
    EditWithExifTool(photo, {"-XMP-dc:Description=" + kLongCaption,
                             "-IPTC:Caption-Abstract=" + kLongCaption.substr(0, 2000)});
    // Precondition: ExifTool's MWG reading already treats the cut IIM as no change and gives the
    // whole caption.
    ASSERT_EQ(MwgValue(photo, "MWG:Description"), kLongCaption);
    const CliResult result = RunCli({"import", photo});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ParsePresetText(result.out).Get(PresetField::Caption), kLongCaption);
}

TEST(CliPhotoMwg, LanguageAlternativeWithoutDefaultGivesIimElseItsFirstLanguage) {
    const struct {
        const char* name;
        std::vector<std::string> edits;
        const char* title;
    } cases[] = {
        {"IIM title", {"-XMP-dc:Title-pl=Tytu\xc5\x82", "-IPTC:ObjectName=Harbour"}, "Harbour"},
        {"no IIM title", {"-XMP-dc:Title-pl=Tytu\xc5\x82", "-IPTC:ObjectName="}, "Tytu\xc5\x82"},
    };
    for (const auto& c : cases) {
        const ScratchDir scratch;
        const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");
        EditWithExifTool(photo, c.edits);
        const nlohmann::json tags = ReadTagsWithExifTool(photo);
        // The title set only for pl leaves no x-default entry, which ExifTool would list as
        // XMP-dc:Title.
        ASSERT_FALSE(tags.contains("XMP-dc:Title")) << c.name;  // no x-default
        const CliResult result = RunCli({"import", photo});
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        // With an IIM title, import takes the IIM; without one, it takes the title's first, and
        // here only, language.
        EXPECT_EQ(ParsePresetText(result.out).Get(PresetField::ObjectName), c.title) << c.name;
    }
}

std::string PreviewWithExifTool(const std::string& path) {
    // The PreviewImage bytes as ExifTool extracts them; a non-zero exit is recorded as a failure.
    const CliResult result = RunProgram("exiftool", {"-b", "-PreviewImage", path});
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
}

std::string ExifToolWarnings(const std::string& path) {
    // Only standard output is kept and the exit status is not checked; callers only search the
    // warning text for words.
    return RunProgram("exiftool", {"-validate", "-warning", "-a", path}).out;
}

TEST(CliPhotoMwg, CameraPreviewIsStillFoundAfterTheSegmentsMoved) {
    const ScratchDir scratch;
    const std::string photo = CopyPhoto(scratch, "mpf.jpg", "mpf.jpg");
    const std::string preview = PreviewWithExifTool(photo);
    ASSERT_FALSE(preview.empty());
    // Image data before apply, to show later that the rewrite left the picture bytes alone.
    const std::string image = JpegImageData(ReadBytes(photo));

    const CliResult result =
        RunCli({"apply", PresetFile(scratch, PresetWithEveryField("Harbour")), photo});
    EXPECT_EQ(result.status, 0) << result.err;

    EXPECT_EQ(TagText(ReadTagsWithExifTool(photo), "XMP-photoshop:City"), "Krak\xc3\xb3w");
    // The same preview bytes after apply, and no warning naming PreviewImage or MPF, so ExifTool
    // still finds the preview through the index after the segments moved.
    EXPECT_EQ(PreviewWithExifTool(photo), preview);
    const std::string warnings = ExifToolWarnings(photo);
    EXPECT_EQ(warnings.find("PreviewImage"), std::string::npos) << warnings;
    EXPECT_EQ(warnings.find("MPF"), std::string::npos) << warnings;
    EXPECT_EQ(JpegImageData(ReadBytes(photo)), image);
}

// mpf.jpg with its index's byte order mark spoilt: the new segments go before the index, so
// nothing it counts from moves and the photo is written with its index as it was.
TEST(CliPhotoMwg, PhotoWhoseIndexCannotBeReadIsWrittenWithTheIndexUntouched) {
    const ScratchDir scratch;
    std::string bytes = ReadBytes(PhotoFixture("mpf.jpg"));
    // MPF, a NUL, then II, the little-endian byte order mark that begins the index.
    const std::size_t mark = bytes.find(std::string("MPF\0II", 6));
    ASSERT_NE(mark, std::string::npos);
    // Overwrites the two bytes after "MPF\0" with XX, so the index's byte order cannot be read.
    bytes.replace(mark + 4, 2, "XX");
    const std::string broken = scratch / "broken.jpg";
    WriteBytes(broken, bytes);
    const std::string good = CopyPhoto(scratch, "mpf.jpg", "good.jpg");
    PresetRecord preset;
    preset.Set(PresetField::City, "Lyon");
    const std::string presetFile = PresetFile(scratch, preset);

    // broken and good go through a single run: status 0 means the unreadable index does not fail
    // the batch, and the City check below shows both files were written.
    const CliResult result = RunCli({"apply", presetFile, broken, good});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string after = ReadBytes(broken);
    // A span of the original bytes starting four bytes before the mark, spoilt byte order mark
    // included, must still appear unchanged in the output.
    const std::string index = bytes.substr(mark - 4, 0x58 + 2);
    EXPECT_NE(after.find(index), std::string::npos);
    // The output's tail must equal the original's bytes from mark + 0x54 to the end, compared over
    // the same length, so nothing after that point changed.
    EXPECT_EQ(after.substr(after.size() - (bytes.size() - mark - 0x54)), bytes.substr(mark + 0x54));
    for (const std::string& photo : {broken, good}) {
        EXPECT_EQ(TagText(ReadTagsWithExifTool(photo), "XMP-photoshop:City"), "Lyon") << photo;
    }
}

}  // namespace
}  // namespace quorvane::cli::test
