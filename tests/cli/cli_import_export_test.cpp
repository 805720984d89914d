// import (photo or sidecar to preset) and export (preset to sidecar), read back both ways.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "cli_harness.h"
#include "nms_writer.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

TEST(CliImport, SidecarGivesEveryFieldNamedAfterTheFile) {
    const CliResult result = RunCli({"import", PhotoFixture("template.xmp")});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, FormatPresetText(PresetWithEveryField("template")));
}

struct ImportCase {
    const char* name;
    std::vector<std::string> edits;  // ExifTool arguments applied to a copy of landscape.jpg
    const char* city;
    const char* headline;
    const char* credit;
};

// The fixture's XMP and its Latin-1 IIM disagree on City and Headline; Credit and Byline are
// in IIM alone. Its EXIF Artist names the first creator, and is read first, as MWG readers do.
const ImportCase kImportCases[] = {
    {"XMP wins over IIM", {}, "Gen\xc3\xa8ve", "Lake at dawn", "Agence Dupr\xc3\xa9"},
    {"IIM only, Latin-1", {"-XMP:all="}, "Z\xc3\xbcrich", "Old headline", "Agence Dupr\xc3\xa9"},
    {"IIM only, UTF-8",
     {"-XMP:all=", "-IPTC:CodedCharacterSet=UTF8", "-IPTC:City=Krak\xc3\xb3w",
      "-IPTC:Credit=\xc3\x89"
      "ditions"},
     "Krak\xc3\xb3w",
     "Old headline",
     "\xc3\x89"
     "ditions"},
};

TEST(CliImport, EachFieldFromXmpElseFromIimInItsCharacterSet) {
    for (const ImportCase& c : kImportCases) {
        const ScratchDir scratch;
        const std::string photo = CopyPhoto(scratch, "landscape.jpg", "landscape.jpg");
        EditWithExifTool(photo, c.edits);
        const CliResult result = RunCli({"import", photo});
        ASSERT_EQ(result.status, 0) << c.name << ": " << result.err;
        const PresetRecord record = ParsePresetText(result.out);
        EXPECT_EQ(record.Get(PresetField::Profile), "landscape") << c.name;
        EXPECT_EQ(record.Get(PresetField::City), c.city) << c.name;
        EXPECT_EQ(record.Get(PresetField::Headline), c.headline) << c.name;
        EXPECT_EQ(record.Get(PresetField::Credit), c.credit) << c.name;
        EXPECT_EQ(record.Get(PresetField::Byline), "Anna Nowak") << c.name;
    }
}

TEST(CliImport, PrintsTheCheckFindingsOnStandardError) {
    const CliResult result = RunCli({"import", PhotoFixture("landscape.jpg")});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.err.find("landscape.jpg: City: 1 character the camera cannot edit: "
                              "\"\xc3\xa8\"\n"),
              std::string::npos)
        << result.err;
}

TEST(CliImport, AsciiProfileAndOutputFile) {
    const ScratchDir scratch;
    const CliResult result = RunCli({"import", PhotoFixture("landscape.jpg"), "--ascii",
                                     "--profile", "Lake", "-o", scratch / "lake.nms"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");  // nothing left that the camera cannot take
    const PresetRecord record = ParsePresetText(ReadBytes(scratch / "lake.nms"));
    EXPECT_EQ(record.Get(PresetField::Profile), "Lake");
    EXPECT_EQ(record.Get(PresetField::City), "Geneve");
    EXPECT_EQ(record.Get(PresetField::Credit), "Agence Dupre");
}

TEST(CliImport, SourceWithoutPresetValuesIsRefused) {
    const ScratchDir scratch;
    const CliResult result = RunCli({"import", PhotoFixture("scan.tif"), "-o", scratch / "x.nms"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("holds none of the values a preset takes"), std::string::npos);
    EXPECT_FALSE(fs::exists(scratch / "x.nms"));
}

TEST(CliImport, UnreadableSourceExitsTwo) {
    const ScratchDir scratch;
    WriteBytes(scratch / "notes.txt", "not a photo\n");
    const std::string missing = scratch / "missing.jpg";
    const std::string notes = scratch / "notes.txt";
    for (const auto& [source, error] :
         {std::pair{missing, "Unable to open file \"" + missing + "\": No such file or directory"},
          std::pair{notes, "\"" + notes + "\" is not a photo"}}) {
        const CliResult result = RunCli({"import", source});
        EXPECT_EQ(result.status, 2) << source;
        EXPECT_EQ(result.out, "") << source;
        EXPECT_EQ(result.err, "quorvane-cli: " + error + "\n");
    }
}

// What `args` print on standard output when it is a terminal (a pseudo-terminal here), its
// line ends as the program wrote them.
std::string TerminalOutput(const std::vector<std::string>& args) {
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) {
        ADD_FAILURE() << "no pseudo-terminal";
        return {};
    }
    const std::string screen = ::ptsname(terminal);
    const int held = ::open(screen.c_str(), O_RDWR | O_NOCTTY);  // no hang-up when it exits
    const ScratchDir io;
    WriteBytes(io / "in", "");
    EXPECT_EQ(WaitForExit(StartProgram(QUORVANE_CLI, args, io / "in", screen, io / "err")), 0)
        << ReadBytes(io / "err");
    std::string shown;
    pollfd ready{terminal, POLLIN, 0};
    char chunk[4096];
    while (::poll(&ready, 1, 200) > 0) {
        const ssize_t n = ::read(terminal, chunk, sizeof chunk);
        if (n <= 0) {
            break;
        }
        shown.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(held);
    ::close(terminal);
    for (std::size_t at; (at = shown.find("\r\n")) != std::string::npos;) {
        shown.replace(at, 2, "\n");  // the terminal's own line ends
    }
    return shown;
}

// A photo's IIM values with a line break (an attempt to add a key line) and terminal escapes,
// under a file name holding some too: single-line fields get spaces and a warning each, so the
// preset has its sixteen lines; a file or pipe gets the caption's real bytes, a terminal sees
// every control character escaped.
TEST(CliImport, ControlCharactersNeitherAddLinesNorReachTheTerminal) {
    const ScratchDir scratch;
    const std::string photo =
        CopyPhoto(scratch, "landscape.jpg", std::string("DSC\x1b[2J\n0001.JPG"));
    WriteBytes(scratch / "city", "Paris\r\n203,photoshop,City,Inject");
    WriteBytes(scratch / "headline", "\x1b]0;owned\x07Harbour");
    WriteBytes(scratch / "caption", "Calm\x1b[2J sea");
    EditWithExifTool(photo, {"-m", "-XMP:all=", "-IPTC:all=", "-IPTC:City<=" + scratch / "city",
                             "-IPTC:Headline<=" + scratch / "headline",
                             "-IPTC:Caption-Abstract<=" + scratch / "caption"});
    const std::string saved = scratch / "saved.NMS";

    const CliResult imported = RunCli({"import", photo, "-o", saved});
    ASSERT_EQ(imported.status, 0) << imported.err;
    const std::string name = "\"" + scratch / "DSC\\u001b[2J\\n0001.JPG\": ";
    const std::string warning = " held line breaks or control characters; each became a space";
    EXPECT_EQ(imported.err.substr(0, imported.err.find(saved + ": Caption")),
              ErrorLine(name + "Profile" + warning) + ErrorLine(name + "Headline" + warning) +
                  ErrorLine(name + "City" + warning));
    const std::string preset = ReadBytes(saved);
    EXPECT_EQ(std::count(preset.begin(), preset.end(), '\n'), 16) << preset;
    const CliResult read = RunCli({"read", saved});
    const nlohmann::json values = nlohmann::json::parse(read.out);
    EXPECT_EQ(values.at("City"), "Paris 203,photoshop,City,Inject");
    EXPECT_EQ(values.at("Headline"), " ]0;owned Harbour");
    EXPECT_EQ(values.at("Profile"), "DSC [2J 0001");
    EXPECT_EQ(values.at("Caption"), "Calm\x1b[2J sea");

    EXPECT_EQ(RunCli({"import", photo}).out, preset);  // a pipe: the preset's bytes whole
    const std::string shown = TerminalOutput({"import", photo});
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    EXPECT_NE(shown.find("\"Calm\\u001b[2J sea\"\n"), std::string::npos) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 16) << shown;
}

TEST(CliExport, ImportOfTheSidecarGivesBackEveryField) {
    const ScratchDir scratch;
    const PresetRecord preset = PresetWithEveryField("Harbour");
    WriteBytes(scratch / "harbour.nms", FormatPresetText(preset));
    const CliResult exported = RunCli({"export", scratch / "harbour.nms", "-o", scratch / "t.xmp"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_EQ(RunCli({"export", scratch / "harbour.nms"}).out, ReadBytes(scratch / "t.xmp"));

    const CliResult imported = RunCli({"import", scratch / "t.xmp", "--profile", "Harbour"});
    EXPECT_EQ(imported.status, 0);
    EXPECT_EQ(imported.out, FormatPresetText(preset));

    const nlohmann::json tags = ReadTagsWithExifTool(scratch / "t.xmp");
    EXPECT_EQ(TagText(tags, "XMP-dc:Creator"), "Anna Nowak; Jan Kowalski");
    EXPECT_EQ(TagText(tags, "XMP-dc:Description"), "Boats in the harbour\nsecond line");
    EXPECT_EQ(TagText(tags, "XMP-iptcExt:Event"), "Festival of the Sea");
}

// As apply does: what follows the stop would be missing from the sidecar, and an existing one
// would lose it.
TEST(CliExport, PartlyReadPresetIsRefusedAndNothingWritten) {
    const ScratchDir scratch;
    const std::string sidecar = scratch / "t.xmp";
    WriteBytes(sidecar, "old");
    const CliResult result = RunCli({"export", Fixture("description_last.nms"), "-o", sidecar});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err,
              ErrorLine("List index (3) out of bounds; the preset was read only in part and is "
                        "not used"));
    EXPECT_EQ(ReadBytes(sidecar), "old");
    EXPECT_EQ(FilesIn(scratch.path()), std::vector<std::string>{sidecar});
}

}  // namespace
}  // namespace quorvane::cli::test
