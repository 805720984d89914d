// import and export with other programs' presets: each format written and read back, the
// values a hand-written preset of each gives, what is refused, and the digiKam list kept.

#include <gtest/gtest.h>

#include <chrono>

#include "cli_harness.h"
#include "nms_writer.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

using F = PresetField;

// The fields that the full formats below must give back; Profile and ProfileComment are left out
// because the round-trip test checks them apart or not at all.
const std::vector<F> kAllValues = {
    F::Caption,  F::EventID, F::Headline, F::ObjectName,  F::City,         F::State,  F::Country,
    F::Category, F::SuppCat, F::Byline,   F::BylineTitle, F::WriterEditor, F::Credit, F::Source};

// One export-then-import case for a single format.
struct RoundTrip {
    // The name given to export's --as option.
    const char* as;
    // The name export writes under in the scratch folder; import is given only this path.
    const char* file;
    std::vector<F> held;  // the fields the format has
    bool titled;          // whether it keeps the profile name as the preset's title
};

// Every format but exiftool keeps the title "Harbour"; the exiftool import yields "harbour",
// spelled as its file harbour.args is named.
const RoundTrip kRoundTrips[] = {
    {"lightroom", "Harbour.lrtemplate", kAllValues, true},
    {"capture-one", "Harbour.copreset", kAllValues, true},
    {"digikam",
     "template.xml",
     {F::Byline, F::BylineTitle, F::Credit, F::Source, F::City, F::State, F::Country},
     true},
    {"darktable", "Harbour.dtpreset", {F::Byline, F::ObjectName, F::Caption}, true},
    {"exiftool", "harbour.args", kAllValues, false},
};

// A preset with every field filled is exported to each format and imported back, then compared
// field by field: each held field must return equal, and every other field must return empty.
TEST(CliExchange, EachFormatGivesBackTheValuesItHolds) {
    const PresetRecord preset = PresetWithEveryField("Harbour");
    for (const RoundTrip& c : kRoundTrips) {
        // A fresh scratch folder for each format, so one format's file cannot be read in place of
        // another's.
        const ScratchDir scratch;
        const std::string exported = scratch / c.file;
        const CliResult out =
            RunCli({"export", PresetFile(scratch, preset), "--as", c.as, "-o", exported});
        ASSERT_EQ(out.status, 0) << c.as << ": " << out.err;
        const CliResult in = RunCli({"import", exported});
        ASSERT_EQ(in.status, 0) << c.as << ": " << in.err;
        const PresetRecord back = ParsePresetText(in.out);
        // The loop walks kFieldTable, so a field added there is expected to come back empty from
        // every format until it is listed in that format's held fields.
        for (const FieldInfo& info : kFieldTable) {
            const bool held = std::find(c.held.begin(), c.held.end(), info.field) != c.held.end();
            const std::string expected = held ? preset.Get(info.field) : "";
            if (info.field == F::Profile) {
                EXPECT_EQ(back.Get(info.field), c.titled ? "Harbour" : "harbour") << c.as;
            } else if (info.field == F::Caption) {
                EXPECT_EQ(back.CaptionLines(),
                          held ? preset.CaptionLines() : std::vector<std::string>{})
                    << c.as;
            } else if (info.field != F::ProfileComment) {
                EXPECT_EQ(back.Get(info.field), expected) << c.as << " " << info.name;
            }
        }
    }
}

// One hand-written preset of another program, with the exact preset it must import to.
struct ImportCase {
    const char* file;
    std::string bytes;
    std::vector<std::pair<F, std::string>> values;  // every value the preset gets
    std::string note;                               // what had no field, "" for nothing
};

// Besides the keys the notes list, some keys are neither mapped nor named: Lightroom's id,
// internalName, type, version, the empty label and the keyless string; Capture One's UUID; and
// exiftool's -overwrite_original option and photo.jpg argument. Caption line breaks become "\r\n"
// in the preset, the LOC string gives the text after "=", and the exiftool profile comes from the
// file name.
const ImportCase kImportCases[] = {
    // The creator's contact address is not the photo's location; the credit is "provider".
    {"Zurich.lrtemplate",
     "-- exported by hand\ns = {\n\tid = \"0F3A\",\n\tinternalName = \"Z\xc3\xbcrich\",\n\ttitle = "
     "\"Z\xc3\xbcrich\",\n\ttype = \"Metadata\",\n\tvalue = {\n\t\tcaption = \"On the lake\\nat "
     "dawn\",\n\t\tcopyright = \"\xc2\xa9 Ann\",\n\t\tcopyrightState = true,\n\t\tcreator = "
     "'Ann \\\"A\\\" Example',\n\t\tcreatorCity = \"Basel\",\n\t\tcity = [[Z\xc3\xbcrich]],\n\t\t"
     "provider = \"Lake Press\",\n\t\theadline = LOC \"$$$/Presets/Headline=Dawn\",\n\t\tlabel "
     "= \"\",\n\t\t[[a note kept aside]],\n\t},\n\tversion = 0,\n}\n",
     {{F::Profile, "Z\xc3\xbcrich"},
      {F::Caption, "On the lake\r\nat dawn"},
      {F::Byline, "Ann \"A\" Example"},
      {F::City, "Z\xc3\xbcrich"},
      {F::Credit, "Lake Press"},
      {F::Headline, "Dawn"}},
     "copyright, copyrightState, creatorCity"},
    {"Studio.copreset",
     "<?xml version=\"1.0\"?>\n<SL Engine=\"1300\">\n\t<E K=\"Name\" V=\"Studio\" />\n\t<E "
     "K=\"UUID\" V=\"1\" />\n\t<E K=\"IPTC_Byline\" V=\"Bo &amp; Co\" />\n\t<E K=\"IPTC_City\" "
     "V=\"Lyon\" />\n\t<E K=\"Contact_City\" V=\"Paris\" />\n</SL>\n",
     {{F::Profile, "Studio"}, {F::Byline, "Bo & Co"}, {F::City, "Lyon"}},
     "Contact_City"},
    // darktable before version 5: the texts in a fixed order, creator first, then publisher,
    // title, description, rights.
    {"old.dtpreset",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<darktable_preset version=\"1.0\"><preset>"
     "<name>Old</name><operation>metadata</operation><op_params>"
     "416e6e00507562005469746c6500446573630043432042590000000000</op_params><op_version>4"
     "</op_version></preset></darktable_preset>\n",
     {{F::Profile, "Old"}, {F::Byline, "Ann"}, {F::ObjectName, "Title"}, {F::Caption, "Desc"}},
     "Xmp.dc.publisher, Xmp.dc.rights"},
    // A line break by #[CSTR], a list by repeated tags, a value from a file never read.
    {"trip.args",
     "# trip\n-overwrite_original\n  -XMP-dc:Creator=Ann\n-XMP-dc:Creator+=Bob\n-IPTC:By-line=Ann"
     "\n#[CSTR]-XMP-dc:Description=One\\nTwo\n-City=Oslo\n-XMP-dc:Rights=(c) Ann\n"
     "-Headline<=/etc/hostname\nphoto.jpg\n",
     {{F::Profile, "trip"}, {F::Byline, "Ann; Bob"}, {F::Caption, "One\r\nTwo"}, {F::City, "Oslo"}},
     "XMP-dc:Rights, Headline"},
};

// The whole of standard output is compared, so an extra field would fail the test; for standard
// error only the first line is fixed.
TEST(CliExchange, ImportTakesTheMappedValuesAndNamesTheRestOnce) {
    for (const ImportCase& c : kImportCases) {
        const ScratchDir scratch;
        const std::string path = scratch / c.file;
        WriteBytes(path, c.bytes);
        const CliResult run = RunCli({"import", path});
        ASSERT_EQ(run.status, 0) << c.file << ": " << run.err;
        PresetRecord expected;
        for (const auto& [field, value] : c.values) {
            expected.Set(field, value);
        }
        // A record built from the listed values alone, so any value not in the list must be
        // absent.
        EXPECT_EQ(run.out, FormatPresetText(expected)) << c.file;
        const std::string note =
            ErrorLine("\"" + path +
                      "\": these values have no field in a preset and were left out: " + c.note);
        // Only the prefix is compared, so further lines may follow the note.
        EXPECT_EQ(run.err.substr(0, note.size()), note) << c.file;
    }
}

const std::string kTwoTemplates =
    "<!DOCTYPE XMLTemplateList>\n<templatelist version=\"2.0\" client=\"digikam\" "
    "encoding=\"UTF-8\">\n <template>\n  <templatetitle value=\"Studio\"/>\n  <authors>\n   "
    "<name value=\"Ann\"/>\n  </authors>\n  <copyright>\n   <x-default value=\"(c) Ann\"/>\n  "
    "</copyright>\n  <contactcity value=\"Lyon\"/>\n </template>\n <template>\n  "
    "<templatetitle value=\"Travel\"/>\n  <locationcity value=\"Oslo\"/>\n  <my-own "
    "value=\"kept\"/>\n </template>\n</templatelist>\n";

// Without --template, or with a title that is not in the list, import exits with status 2. The
// error names the titles in file order, and no output file is created.
TEST(CliExchange, AListOfSeveralTakesTheOneTitled) {
    const ScratchDir scratch;
    const std::string list = scratch / "template.xml";
    WriteBytes(list, kTwoTemplates);
    const CliResult unchosen = RunCli({"import", list, "-o", scratch / "out.nms"});
    EXPECT_EQ(unchosen.status, 2);
    EXPECT_EQ(unchosen.err, ErrorLine("\"" + list +
                                      "\" holds 2 presets: \"Studio\", \"Travel\"; choose one "
                                      "with --template TITLE"));
    const CliResult unknown =
        RunCli({"import", list, "--template", "Home", "-o", scratch / "out.nms"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, ErrorLine("\"" + list + "\" holds no preset titled \"Home\""));
    // A refused import never creates the -o file.
    EXPECT_FALSE(fs::exists(scratch / "out.nms"));
    // The chosen template's title becomes the preset's profile, and its location city becomes the
    // city.
    const CliResult chosen = RunCli({"import", list, "--template", "Travel"});
    EXPECT_EQ(chosen.status, 0) << chosen.err;
    EXPECT_EQ(ParsePresetText(chosen.out).Get(F::City), "Oslo");
    EXPECT_EQ(ParsePresetText(chosen.out).Get(F::Profile), "Travel");
}

// The export replaces Studio's template where it stood, leaves Travel byte for byte as it was, and
// refuses to touch a list it cannot parse.
TEST(CliExchange, ExportToDigikamAddsToTheListAndKeepsTheOthers) {
    const ScratchDir scratch;
    const std::string list = scratch / "template.xml";
    WriteBytes(list, kTwoTemplates);
    PresetRecord preset;
    preset.Set(F::Profile, "Studio");
    preset.Set(F::City, "Nice");
    const std::string nms = PresetFile(scratch, preset);
    // Studio is replaced where it stood; Travel, with an element we do not know, stays whole.
    ASSERT_EQ(RunCli({"export", nms, "--as", "digikam", "-o", list}).status, 0);
    const std::string written = ReadBytes(list);
    // The substring runs from Travel's opening tag to the end of the file, so it also requires the
    // closing </templatelist> to come back unchanged.
    const std::string travel =
        kTwoTemplates.substr(kTwoTemplates.find(" <template>\n  <templatetitle value=\"Travel\""));
    EXPECT_NE(written.find(travel), std::string::npos) << written;
    EXPECT_EQ(written.find("(c) Ann"), std::string::npos) << written;
    // The new Studio still comes before Travel, as the old one did.
    EXPECT_LT(written.find("value=\"Nice\""), written.find("Travel"));
    const CliResult travelBack = RunCli({"import", list, "--template", "Travel"});
    EXPECT_EQ(ParsePresetText(travelBack.out).Get(F::City), "Oslo");

    // A file that begins as a list but is not whole is left as it is.
    const std::string broken = "<templatelist>\n <template>\n";
    WriteBytes(list, broken);
    const CliResult refused = RunCli({"export", nms, "--as", "digikam", "-o", list});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("cannot be read as a digiKam preset"), std::string::npos)
        << refused.err;
    EXPECT_EQ(ReadBytes(list), broken);
    // Two files remain, the list and the preset, so the refused export left no temporary file
    // behind.
    EXPECT_EQ(FilesIn(scratch.path()).size(), 2U);
}

// A reason containing % is a whole error message, with % replaced by the file's path; any other
// reason follows the quoted path.
struct RefusedCase {
    const char* what;
    std::string bytes;
    std::string reason;
};

// What a Lua reader that ran the file, or trusted it, would get wrong: each is refused with its
// reason, quickly, and nothing is written.
TEST(CliExchange, ALightroomFileThatIsNotDataIsRefused) {
    // The nesting case has 100,000 opening braces, far past the depth limit of 64. The last case
    // is 100 << 20 = 104,857,600 spaces, and it fails when the file is opened, before the
    // Lightroom reader runs, so its message uses the % form.
    const RefusedCase cases[] = {
        {"code", "s = {\n type = \"Metadata\",\n value = { creator = os.getenv(\"HOME\") },\n}\n",
         "cannot be read as a Lightroom Classic preset: it holds code, not data, at line 3"},
        {"a second statement", "s = { type = \"Metadata\" }\nos.execute(\"true\")\n",
         "cannot be read as a Lightroom Classic preset: it holds code, not data, at line 2"},
        {"a string cut short", "s = {\n type = \"Metadata\",\n value = { creator = \"Ann\n } }\n",
         "cannot be read as a Lightroom Classic preset: a string or comment is cut short at line "
         "3"},
        {"nested 100,000 deep", "s = " + std::string(100000, '{') + std::string(100000, '}') + "\n",
         "cannot be read as a Lightroom Classic preset: its tables are nested deeper than 64"},
        {"no metadata preset", "s = { title = \"Warm\", type = \"Develop\", value = {} }\n",
         "cannot be read as a Lightroom Classic preset: it is a Develop preset, not a metadata "
         "preset"},
        {"100 MB", "s = {" + std::string(100 << 20, ' ') + "}\n",
         "Unable to open file \"%\": File too large"},
    };
    for (const RefusedCase& c : cases) {
        const ScratchDir scratch;
        const std::string path = scratch / "preset.lrtemplate";
        WriteBytes(path, c.bytes);
        const std::string output = scratch / "out.nms";
        // The output is filled in advance, so the test can see that a refused import neither
        // truncates nor replaces it.
        WriteBytes(output, "kept");
        const auto start = std::chrono::steady_clock::now();
        const CliResult run = RunCli({"import", path, "-o", output});
        // Five seconds bounds each case, so a reader that recursed or scanned slowly through the
        // large inputs would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << c.what;
        EXPECT_EQ(run.status, 2) << c.what;
        std::string reason = c.reason;
        if (const std::size_t mark = reason.find('%'); mark != std::string::npos) {
            reason.replace(mark, 1, path);
            EXPECT_EQ(run.err, ErrorLine(reason)) << c.what;
        } else {
            EXPECT_EQ(run.err, ErrorLine("\"" + path + "\" " + reason)) << c.what;
        }
        EXPECT_EQ(ReadBytes(output), "kept") << c.what;
        // Two files remain, the input and the output, so no temporary file was left behind.
        EXPECT_EQ(FilesIn(scratch.path()).size(), 2U) << c.what;
    }
}

// The argument file, given to the real exiftool, makes MWG readers see the preset's values,
// over a camera's EXIF description and a stale IIM digest as well.
TEST(CliExchange, ExifToolArgumentsReachMwgReaders) {
    // Each fixture first gets a camera's EXIF description; exiftool then applies the exported
    // argument file with -@, and the tags are read back through the MWG composite tags.
    const PresetRecord preset = PresetWithEveryField("Harbour");
    for (const char* fixture : {"landscape.jpg", "stale_digest.jpg"}) {
        const ScratchDir scratch;
        const std::string photo = CopyPhoto(scratch, fixture, "photo.jpg");
        EditWithExifTool(photo, {"-EXIF:ImageDescription=OLYMPUS DIGITAL CAMERA"});
        const std::string arguments = scratch / "preset.args";
        ASSERT_EQ(
            RunCli({"export", PresetFile(scratch, preset), "--as", "exiftool", "-o", arguments})
                .status,
            0);
        EditWithExifTool(photo, {"-@", arguments});
        const CliResult read = RunProgram(
            "exiftool", {"-use", "MWG", "-json", "-G1", "-Creator", "-Description", "-City",
                         "-State", "-Country", "-Headline", "-Credit", "-Source", photo});
        ASSERT_EQ(read.status, 0) << read.err;
        const nlohmann::json tags = nlohmann::json::parse(read.out).at(0);
        EXPECT_EQ(TagText(tags, "MWG:Creator"), preset.Get(F::Byline)) << fixture;
        // The caption is compared with a literal, not with the preset's caption lines; its two
        // lines are expected joined by a single line feed.
        EXPECT_EQ(TagText(tags, "MWG:Description"), "Boats in the harbour\nsecond line") << fixture;
        EXPECT_EQ(TagText(tags, "MWG:City"), preset.Get(F::City)) << fixture;
        EXPECT_EQ(TagText(tags, "MWG:State"), preset.Get(F::State)) << fixture;
        EXPECT_EQ(TagText(tags, "MWG:Country"), preset.Get(F::Country)) << fixture;
        // Headline and Credit have no MWG tag in this read, so they are taken from the
        // XMP-photoshop and IPTC groups.
        EXPECT_EQ(TagText(tags, "XMP-photoshop:Headline"), preset.Get(F::Headline)) << fixture;
        EXPECT_EQ(TagText(tags, "IPTC:Credit"), preset.Get(F::Credit)) << fixture;
    }
}

}  // namespace
}  // namespace quorvane::cli::test
