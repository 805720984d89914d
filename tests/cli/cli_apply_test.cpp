// apply: a preset's values into photos, read back by ExifTool; raw files through sidecars;
// photos that cannot be written are left as they were while the others are done.

#include <unistd.h>

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "nms_writer.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

// Where ExifTool shows each field: its XMP tag and its IIM tag ("" where IIM has none).
struct TagPair {
    // The preset field whose value both tags below must read back as.
    PresetField field;
    const char* xmp;
    // An empty string here means the field has no IIM tag; ExpectValuesIn checks the first
    // character and skips the IIM comparison for such rows.
    const char* iim;
};

// This one table drives both sides of the checks. ExpectValuesIn reads it for what must have been
// written, and MayChange reads it for which tags may differ afterwards, so a row added here is
// both expected and excused.
const TagPair kTags[] = {
    {PresetField::Caption, "XMP-dc:Description", "IPTC:Caption-Abstract"},
    {PresetField::EventID, "XMP-iptcExt:Event", ""},
    {PresetField::Headline, "XMP-photoshop:Headline", "IPTC:Headline"},
    {PresetField::ObjectName, "XMP-dc:Title", "IPTC:ObjectName"},
    {PresetField::City, "XMP-photoshop:City", "IPTC:City"},
    {PresetField::State, "XMP-photoshop:State", "IPTC:Province-State"},
    {PresetField::Country, "XMP-photoshop:Country", "IPTC:Country-PrimaryLocationName"},
    {PresetField::Category, "XMP-photoshop:Category", "IPTC:Category"},
    {PresetField::SuppCat, "XMP-photoshop:SupplementalCategories", "IPTC:SupplementalCategories"},
    {PresetField::Byline, "XMP-dc:Creator", "IPTC:By-line"},
    {PresetField::BylineTitle, "XMP-photoshop:AuthorsPosition", "IPTC:By-lineTitle"},
    {PresetField::WriterEditor, "XMP-photoshop:CaptionWriter", "IPTC:Writer-Editor"},
    {PresetField::Credit, "XMP-photoshop:Credit", "IPTC:Credit"},
    {PresetField::Source, "XMP-photoshop:Source", "IPTC:Source"},
};

// Tags a rewrite may change besides the values: the file's own facts, the writing toolkit,
// the IIM character set and digest, where a TIFF's strip now lies, and the EXIF texts MWG
// readers take first.
bool MayChange(const std::string& key) {
    // Each entry is matched as a prefix of the key. "System:" and "ExifTool:" therefore excuse
    // whole groups, while the longer entries excuse only keys that begin with that exact text.
    for (const char* prefix :
         {"System:", "File:CurrentIPTCDigest", "ExifTool:", "XMP-x:XMPToolkit",
          "IPTC:CodedCharacterSet", "IFD0:StripOffsets", "IFD0:Artist", "IFD0:ImageDescription"}) {
        // rfind with a start position of 0 can only match at the very start, so this is a
        // starts-with test.
        if (key.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    // Tags apply writes are excused here by exact name; their new values are checked by
    // ExpectValuesIn instead.
    for (const TagPair& pair : kTags) {
        if (key == pair.xmp || key == pair.iim) {
            return true;
        }
    }
    return false;
}

// Every tag of `before` that apply must leave alone is in `after` with the same value.
void ExpectOtherTagsKept(const nlohmann::json& before, const nlohmann::json& after,
                         const std::string& photo) {
    // Only keys present before are walked. A tag that apply adds is never flagged; only tags lost
    // or given another value are.
    for (const auto& [key, value] : before.items()) {
        if (MayChange(key)) {
            continue;
        }
        // The ASSERT ends this helper at the first lost tag, so at() below is never reached for a
        // missing key, which would throw.
        ASSERT_TRUE(after.contains(key)) << photo << " lost " << key;
        EXPECT_EQ(after.at(key), value) << photo << ": " << key;
    }
}

// The preset may hold its caption lines joined by CR LF, while the photo holds a line feed. For
// example, "a\r\nb" becomes "a\nb"; a lone CR or LF is left as it is.
std::string CaptionAsPhotosHoldIt(const PresetRecord& record) {
    std::string text = record.Get(PresetField::Caption);
    // The search restarts from the beginning after each replacement. It still ends, because each
    // pass removes one CR LF pair and adds none.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n")) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// Pass withIim as false for sidecars, which carry XMP only, so their absent IIM tags are not
// compared.
void ExpectValuesIn(const nlohmann::json& tags, const PresetRecord& record, bool withIim,
                    const std::string& file) {
    for (const TagPair& pair : kTags) {
        const std::string expected = pair.field == PresetField::Caption
                                         ? CaptionAsPhotosHoldIt(record)
                                         : record.Get(pair.field);
        EXPECT_EQ(TagText(tags, pair.xmp), expected) << file << ": " << pair.xmp;
        if (withIim && *pair.iim != '\0') {
            EXPECT_EQ(TagText(tags, pair.iim), expected) << file << ": " << pair.iim;
        }
    }
}

// Both formats go through a single apply call. Each photo's full tag set and image data are
// captured first and compared afterwards.
TEST(CliApply, WritesEveryValueAndKeepsAllElseOfJpegAndTiff) {
    const ScratchDir scratch;
    const PresetRecord preset = PresetWithEveryField("Harbour");
    const std::string jpeg = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");
    const std::string tiff = CopyPhoto(scratch, "scan.tif", "scan.tif");
    ::chmod(tiff.c_str(), 0640);
    const nlohmann::json jpegBefore = ReadTagsWithExifTool(jpeg);
    const nlohmann::json tiffBefore = ReadTagsWithExifTool(tiff);
    // The image data is taken before the run to prove that only metadata moved; the TIFF's strip
    // offsets may change but its pixels may not.
    const std::string jpegImage = JpegImageData(ReadBytes(jpeg));
    const std::string tiffImage = TiffImageData(tiff);

    // Both photos are named in one call, so one failure would show up as a nonzero status or as
    // text on stderr.
    const CliResult result = RunCli({"apply", PresetFile(scratch, preset), jpeg, tiff});
    EXPECT_EQ(result.status, 0) << result.err;
    // Apart from its summary, stderr must be empty: no warning for either photo, since every value
    // fits.
    EXPECT_EQ(WithoutSummary(result.err), "");

    const nlohmann::json jpegAfter = ReadTagsWithExifTool(jpeg);
    const nlohmann::json tiffAfter = ReadTagsWithExifTool(tiff);
    ExpectValuesIn(jpegAfter, preset, true, jpeg);
    ExpectValuesIn(tiffAfter, preset, true, tiff);
    EXPECT_EQ(TagText(jpegAfter, "IPTC:CodedCharacterSet"), "\x1b%G");
    // The Latin-1 keyword the fixture holds still reads the same now that IIM is UTF-8.
    EXPECT_EQ(TagText(jpegAfter, "IPTC:Keywords"),
              "Gletscher; Stra\xc3\x9f"
              "e");
    ExpectOtherTagsKept(jpegBefore, jpegAfter, jpeg);
    ExpectOtherTagsKept(tiffBefore, tiffAfter, tiff);
    EXPECT_EQ(JpegImageData(ReadBytes(jpeg)), jpegImage);
    EXPECT_EQ(TiffImageData(tiff), tiffImage);
    // Masking with perms::all drops the set-id and sticky bits. What is compared is owner read and
    // write plus group read, the same as the 0640 set above.
    EXPECT_EQ(fs::status(tiff).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(CliApply, ValueTooLongForIimIsCutThereKeptWholeInXmpWithAWarning) {
    const ScratchDir scratch;
    PresetRecord preset;
    // The value is 40 bytes, 8 more than the 32 the warning names. So IIM gets the first 32 'c's,
    // while XMP keeps all 40.
    const std::string city(40, 'c');
    preset.Set(PresetField::City, city);
    preset.Set(PresetField::Source, "Own work");
    const std::string jpeg = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");

    const CliResult result = RunCli({"apply", PresetFile(scratch, preset), jpeg});
    // A value cut short is only a warning, so the status stays 0.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(WithoutSummary(result.err),
              "quorvane-cli: " + jpeg +
                  ": City (32 bytes at most) is longer than IIM allows; cut short in IIM, kept "
                  "whole in XMP\n");
    const nlohmann::json tags = ReadTagsWithExifTool(jpeg);
    EXPECT_EQ(TagText(tags, "XMP-photoshop:City"), city);
    EXPECT_EQ(TagText(tags, "IPTC:City"), city.substr(0, 32));
    EXPECT_EQ(TagText(tags, "IPTC:Source"), "Own work");
    // Credit is not in this preset, yet the fixture's existing Credit is read back. A field the
    // preset leaves unset keeps the photo's own value.
    EXPECT_EQ(TagText(tags, "IPTC:Credit"), "Agence Dupr\xc3\xa9");
}

TEST(CliApply, PresetWithoutIimValuesGivesThePhotoNoIim) {
    const ScratchDir scratch;
    PresetRecord preset;
    preset.Set(PresetField::EventID, "Festival of the Sea");
    const std::string tiff = CopyPhoto(scratch, "scan.tif", "scan.tif");
    // EventID is the only field set, and its kTags row has no IIM tag. So nothing should cause an
    // IIM block to be written.
    ASSERT_EQ(RunCli({"apply", PresetFile(scratch, preset), tiff}).status, 0);
    const nlohmann::json tags = ReadTagsWithExifTool(tiff);
    EXPECT_EQ(TagText(tags, "XMP-iptcExt:Event"), "Festival of the Sea");
    for (const auto& [key, value] : tags.items()) {
        // rfind at position 0 returning anything but 0 means the key does not begin with "IPTC:".
        // 0u matches the size_t return type.
        EXPECT_NE(key.rfind("IPTC:", 0), 0u) << key;
    }
}

TEST(CliApply, RawFileGetsANewSidecarAndStaysByteForByte) {
    const ScratchDir scratch;
    const PresetRecord preset = PresetWithEveryField("Harbour");
    // A TIFF fixture is given a raw extension, so the file extension alone decides that apply
    // writes a sidecar instead of the file.
    const std::string raw = CopyPhoto(scratch, "scan.tif", "DSC_0001.NEF");
    const std::string rawBytes = ReadBytes(raw);

    const CliResult result = RunCli({"apply", PresetFile(scratch, preset), raw});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(raw), rawBytes);
    // The new sidecar replaces the extension (DSC_0001.xmp); a name with ".xmp" appended must not
    // appear.
    EXPECT_FALSE(fs::exists(scratch / "DSC_0001.NEF.xmp"));
    // withIim is false because the sidecar is XMP only.
    ExpectValuesIn(ReadTagsWithExifTool(scratch / "DSC_0001.xmp"), preset, false, "sidecar");
}

// The sidecar beside its raw, or given itself as the photo: merged alike, and no other writer's
// mark added to it.
TEST(CliApply, ExistingSidecarIsMergedKeepingWhatElseItHolds) {
    // Each round gets a fresh scratch folder: first the raw is named, then the sidecar itself is
    // named.
    for (const bool givenItself : {false, true}) {
        const ScratchDir scratch;
        PresetRecord preset;
        preset.Set(PresetField::City, "Gda\xc5\x84sk");
        preset.SetCaptionLines({"New caption"});
        const std::string raw = CopyPhoto(scratch, "scan.tif", "DSC_0002.nef");
        // The existing sidecar uses the appended name. Apply must find and merge it, and must not
        // create the replaced-extension name or a doubled ".xmp".
        const std::string sidecar = CopyPhoto(scratch, "template.xmp", "DSC_0002.nef.xmp");
        const std::string rawBytes = ReadBytes(raw);

        const CliResult result =
            RunCli({"apply", PresetFile(scratch, preset), givenItself ? sidecar : raw});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(ReadBytes(raw), rawBytes);
        EXPECT_FALSE(fs::exists(scratch / "DSC_0002.xmp"));
        EXPECT_FALSE(fs::exists(sidecar + ".xmp"));
        const nlohmann::json tags = ReadTagsWithExifTool(sidecar);
        EXPECT_EQ(TagText(tags, "XMP-photoshop:City"), "Gda\xc5\x84sk") << givenItself;
        EXPECT_EQ(TagText(tags, "XMP-dc:Description"), "New caption");
        // The Polish alternative of the description survives, even though the default description
        // is replaced by the preset's caption.
        EXPECT_EQ(TagText(tags, "XMP-dc:Description-pl"), "\xc5\x81odzie w porcie");
        EXPECT_EQ(TagText(tags, "XMP-xmp:Rating"), "5");
        EXPECT_EQ(TagText(tags, "XMP-dc:Subject"), "boats");
        EXPECT_EQ(TagText(tags, "XMP-photoshop:Headline"), "Harbour at night");
        // An empty result means no toolkit tag was added to the sidecar. This is unlike JPEG and
        // TIFF rewrites, where MayChange allows that tag to change.
        EXPECT_EQ(TagText(tags, "XMP-x:XMPToolkit"), "") << givenItself;
    }
}

TEST(CliApply, SidecarOptionLeavesAJpegAlone) {
    const ScratchDir scratch;
    const PresetRecord preset = PresetWithEveryField("Harbour");
    const std::string jpeg = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");
    const std::string bytes = ReadBytes(jpeg);
    // With --sidecar, even a JPEG gets a sidecar, named with ".xmp" appended to the full file
    // name, unlike the raw case.
    const CliResult result = RunCli({"apply", "--sidecar", PresetFile(scratch, preset), jpeg});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(jpeg), bytes);
    ExpectValuesIn(ReadTagsWithExifTool(scratch / "landscape.jpg.xmp"), preset, false, "sidecar");
}

TEST(CliApply, DryRunSaysWhatWouldChangeAndWritesNothing) {
    const ScratchDir scratch;
    PresetRecord preset;
    preset.Set(PresetField::City, "Lyon");
    preset.Set(PresetField::Headline, "Lake at dawn");  // already so: no change
    const std::string jpeg = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");
    const std::string raw = CopyPhoto(scratch, "scan.tif", "DSC_0003.NEF");
    const std::string bytes = ReadBytes(jpeg);

    // Only fields whose value would change are listed. The JPEG already has this headline, so it
    // gets one line, while the raw has no sidecar yet, so both fields show as changes from "".
    const CliResult result = RunCli({"apply", "--dry-run", PresetFile(scratch, preset), jpeg, raw});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string sidecar = scratch / "DSC_0003.xmp";
    // The lines name the sidecar that would be created, not the raw. Headline comes before City,
    // the order of the kTags rows, not the order in which the preset set them.
    EXPECT_EQ(result.out, jpeg + ": City: \"Gen\xc3\xa8ve\" -> \"Lyon\"\n" + sidecar +
                              ": Headline: \"\" -> \"Lake at dawn\"\n" + sidecar +
                              ": City: \"\" -> \"Lyon\"\n");
    EXPECT_EQ(ReadBytes(jpeg), bytes);
    // The dry run creates no sidecar.
    EXPECT_FALSE(fs::exists(scratch / "DSC_0003.xmp"));
}

// The photo library patches a TIFF whose new values fit where the old ones stood in place; the
// dry run must still compare against the photo as it was read.
TEST(CliApply, DryRunOfATiffPatchedInPlaceSaysWhatWouldChange) {
    const ScratchDir scratch;
    const std::string tiff = CopyPhoto(scratch, "scan.tif", "scan.tif");
    PresetRecord first;
    first.Set(PresetField::City, "Lyon");
    // The first real apply puts "Lyon" in the TIFF. The bytes are captured after it, so the dry
    // run below is compared against that state.
    ASSERT_EQ(RunCli({"apply", PresetFile(scratch, first), tiff}).status, 0);
    const std::string bytes = ReadBytes(tiff);
    PresetRecord second;
    // "Lodz" has the same 4 bytes as "Lyon", so the new value fits in place.
    second.Set(PresetField::City, "Lodz");  // as long as the old value

    const CliResult result = RunCli({"apply", "--dry-run", PresetFile(scratch, second), tiff});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, tiff + ": City: \"Lyon\" -> \"Lodz\"\n");
    // The file must be byte-for-byte what it was after the first apply.
    EXPECT_EQ(ReadBytes(tiff), bytes);
}

// A caption's lines are shown as apply writes them: joined by a line feed.
TEST(CliApply, DryRunShowsACaptionAsItIsWritten) {
    const ScratchDir scratch;
    PresetRecord preset;
    preset.SetCaptionLines({"two", "lines"});
    const std::string jpeg = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");
    const CliResult result = RunCli({"apply", "--dry-run", PresetFile(scratch, preset), jpeg});
    EXPECT_EQ(result.status, 0) << result.err;
    // The line feed between the two lines is printed as the two characters backslash and n, so the
    // whole caption stays on one output line.
    EXPECT_EQ(result.out, jpeg + ": Caption: \"\" -> \"two\\nlines\"\n");
}

// A photo's values are outside input: a control character in them (here CSI, U+009B) never
// reaches the terminal raw: import makes it a space, apply's dry run shows it escaped.
TEST(CliApply, ControlCharactersOfAPhotoReachTheTerminalEscaped) {
    const ScratchDir scratch;
    const std::string jpeg = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");
    // The literal is split because a hex escape keeps consuming hex digits, and the 'B' would
    // otherwise join the escape.
    EditWithExifTool(jpeg, {"-XMP-photoshop:City=A\xc2\x9b"
                            "B"});
    const CliResult imported = RunCli({"import", jpeg});
    EXPECT_EQ(imported.status, 0) << imported.err;
    // Imported, the control character of a one-line value becomes a space, with a warning.
    EXPECT_NE(
        imported.err.find(ErrorLine(
            "\"" + jpeg + "\": City held line breaks or control characters; each became a space")),
        std::string::npos)
        << imported.err;
    // In import's output, the City row holds a plain space where the control character was.
    EXPECT_NE(imported.out.find("\n203,photoshop,City,A B\n"), std::string::npos) << imported.out;

    PresetRecord preset;
    preset.Set(PresetField::City, "Lyon");
    const CliResult dryRun = RunCli({"apply", "--dry-run", PresetFile(scratch, preset), jpeg});
    EXPECT_EQ(dryRun.status, 0) << dryRun.err;
    EXPECT_EQ(dryRun.out, jpeg + ": City: \"A\\u009bB\" -> \"Lyon\"\n");
}

// As root, permissions do not stop a write; the companion then runs as nobody, from a copy.
CliResult RunCliWithoutPrivileges(const std::vector<std::string>& args) {
    // A non-root user is already stopped by permissions, so the plain run is enough.
    if (::geteuid() != 0) {
        return RunCli(args);
    }
    const CliCopy copy;
    return RunAsNobody(copy.cli(), args);
}

// A worker that is not there, or that this user may not reach, is named with the system's
// reason and the places looked at; no photo is touched.
TEST(CliApply, AWorkerThatCannotBeStartedIsNamedWithTheSystemsReason) {
    const ScratchDir scratch;
    // The scratch folder is opened to everyone, and the files below are set to 0666, so that the
    // run as nobody can still reach the preset and the photo.
    fs::permissions(scratch.path(), fs::perms::all);
    const std::string preset = CityPresetFile(scratch);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "DSC_0001.JPG");
    for (const std::string& path : {preset, photo}) {
        ::chmod(path.c_str(), 0666);
    }
    const std::string bytes = ReadBytes(photo);
    struct Case {
        const char* what;
        std::string reason;
        bool asNobody;
    };
    // Each case pairs a way of making the worker unstartable with the system reason expected in
    // the message.
    for (const Case& unstartable : {Case{"missing", "Not found", false},
                                    Case{"unreachable", "Permission denied", true}}) {
        if (unstartable.asNobody && ::geteuid() != 0) {
            continue;  // needs root to run as another user
        }
        const CliCopy copy;
        const std::string worker = (copy.workerFolder() / "quorvane-photo-worker").string();
        if (unstartable.asNobody) {
            // Only the owner may enter the worker folder, so nobody gets "Permission denied" while
            // the worker still exists.
            fs::permissions(copy.workerFolder(), fs::perms::owner_all);
        } else {
            // The worker is deleted, so both places looked at give "Not found".
            fs::remove(worker);
        }
        const std::string folder = fs::path(copy.cli()).parent_path().string();
        // The message names two places: beside the CLI, and the worker folder given relative to
        // the CLI's folder. This rebuilds that second path as the program would print it.
        const std::string relative =
            fs::relative(copy.workerFolder(), folder).string() + "/quorvane-photo-worker";
        const std::vector<std::string> args{"apply", preset, photo};
        const CliResult result =
            unstartable.asNobody ? RunAsNobody(copy.cli(), args) : RunProgram(copy.cli(), args);
        // Status 2 marks a failure that stops every photo, unlike status 1, where one photo fails
        // and the rest are done.
        EXPECT_EQ(result.status, 2) << unstartable.what;
        EXPECT_EQ(result.err, ErrorLine("Unable to start the photo worker: " + unstartable.reason +
                                        ": " + folder + "/quorvane-photo-worker, " + folder + "/" +
                                        relative))
            << unstartable.what;
        EXPECT_EQ(ReadBytes(photo), bytes) << unstartable.what;
        // No temporary file or sidecar is left in the scratch folder; only the two files put there
        // remain.
        EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{photo, preset}));
    }
}

TEST(CliApply, PhotoInReadOnlyFolderIsLeftAndTheNextOneDone) {
    const ScratchDir scratch;
    fs::create_directory(scratch / "locked");
    fs::create_directory(scratch / "open");
    PresetRecord preset;
    preset.Set(PresetField::City, "Lyon");
    const std::string presetFile = PresetFile(scratch, preset);
    // The same fixture is copied into both folders, so any difference in the result comes from the
    // folders' modes alone.
    const std::string locked = CopyPhoto(scratch, "landscape.jpg", "locked/a.jpg");
    const std::string open = CopyPhoto(scratch, "landscape.jpg", "open/b.jpg");
    const std::string bytes = ReadBytes(locked);
    for (const std::string& path : {presetFile, locked, open}) {
        ::chmod(path.c_str(), 0666);
    }
    ::chmod(scratch.path().c_str(), 0755);
    ::chmod((scratch / "open").c_str(), 0777);
    ::chmod((scratch / "locked").c_str(), 0555);
    // This listing is taken before the run, to show that afterwards no temporary file is left in
    // either folder.
    const std::vector<std::string> filesBefore = FilesIn(scratch.path());

    const CliResult result = RunCliWithoutPrivileges({"apply", presetFile, locked, open});
    // Run by root, the photos are root's, and the other user it runs as cannot give them back.
    const std::string ownerWarning =
        ::geteuid() != 0 ? ""
                         : "quorvane-cli: \"" + open +
                               "\" could not keep its owner or group; the new file belongs to "
                               "the user who wrote it\n";
    // Status 1: one photo failed, but the run went on and wrote the next photo.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err), "quorvane-cli: Unable to open file \"" + locked +
                                              "\": Its folder \"" + (scratch / "locked") +
                                              "\" is read-only\n" + ownerWarning);
    EXPECT_EQ(ReadBytes(locked), bytes);
    EXPECT_EQ(FilesIn(scratch.path()), filesBefore);
    EXPECT_EQ(TagText(ReadTagsWithExifTool(open), "XMP-photoshop:City"), "Lyon");
}

// A JPEG grown by a comment segment of `size` bytes after its start marker.
std::string JpegWithComment(std::size_t size) {
    // The segment goes in at offset 2, right after the two-byte start marker. Its length field is
    // big-endian and counts its own two bytes, so 60000 gives 60002 = 0xEA62, that is 0xEA then
    // 0x62. size must stay at most 65533 to fit in two bytes.
    std::string bytes = ReadBytes(PhotoFixture("landscape.jpg"));
    std::string segment = "\xFF\xFE";
    segment += static_cast<char>((size + 2) >> 8);
    segment += static_cast<char>((size + 2) & 0xFF);
    segment += std::string(size, 'x');
    return bytes.insert(2, segment);
}

TEST(CliApply, PhotoThatOutgrowsAFullMediumIsLeftAndTheNextOneDone) {
    const ScratchDir scratch;
    PresetRecord preset;
    preset.Set(PresetField::City, "Lyon");
    const std::string presetFile = PresetFile(scratch, preset);
    const std::string large = scratch / "large.jpg";
    // The large comment makes this photo too big to be written under the size limit below, while
    // the small photo can still be written.
    WriteBytes(large, JpegWithComment(60000));
    const std::string small = CopyPhoto(scratch, "landscape.jpg", "small.jpg");
    const std::string largeBytes = ReadBytes(large);
    const std::vector<std::string> filesBefore = FilesIn(scratch.path());

    // The file size limit makes writing the large photo fail with "File too large"; the small
    // photo, named after it, must still be done.
    const CliResult result = RunCliWithFileSizeLimit(64, {"apply", presetFile, large, small});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err),
              "quorvane-cli: Unable to write file \"" + large + "\": File too large\n");
    EXPECT_EQ(ReadBytes(large), largeBytes);
    // A failed write leaves no partial or temporary file in the folder.
    EXPECT_EQ(FilesIn(scratch.path()), filesBefore);
    EXPECT_EQ(TagText(ReadTagsWithExifTool(small), "XMP-photoshop:City"), "Lyon");
}

TEST(CliApply, PartlyReadPresetIsRefusedAndNoPhotoTouched) {
    const ScratchDir scratch;
    const std::string jpeg = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");
    const std::string bytes = ReadBytes(jpeg);
    // This fixture stops its parse partway through. The whole preset is refused before any photo
    // is opened.
    const CliResult result = RunCli({"apply", Fixture("description_last.nms"), jpeg});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err),
              "quorvane-cli: List index (3) out of bounds; the preset was read only in part and "
              "is not used\n");
    // The photo is untouched, because the preset was refused first.
    EXPECT_EQ(ReadBytes(jpeg), bytes);
}

}  // namespace
}  // namespace quorvane::cli::test
