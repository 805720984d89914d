// The verbs that save: write (JSON to a file), clean (filter a file) and card (onto a card).

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "nms_writer.h"
#include "preset_record.h"

namespace quorvane::cli::test {
namespace {

// Runs the command-line program through RunCli and checks three verbs that save: write turns JSON
// from standard input into a preset file, clean strips characters from a preset and saves the
// result elsewhere or in place, and card stores a preset at a fixed folder path under a card
// folder. Expected bytes are built as PresetRecord values and rendered with FormatPresetText, so
// each test compares against the writer's own output instead of spelled-out file text. Every test
// gets a fresh ScratchDir. Exit status 0 means saved, 1 a preset refused for its content, and 2
// input that could not be parsed or a file or folder that could not be opened, created or written.
constexpr const char* kTripJson = R"({"Profile": "Trip", "Caption": ["a", "b"], "City": "Lyon"})";

// The record kTripJson must turn into: the two-element Caption array becomes two caption lines,
// and fields absent from the JSON stay unset.
PresetRecord TripRecord() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Trip");
    record.SetCaptionLines({"a", "b"});
    record.Set(PresetField::City, "Lyon");
    return record;
}

// Shared by the clean and card tests, which both feed the description_last.nms fixture; it is a
// content refusal, so those runs exit 1, not 2.
const std::string kPartialReadError =
    ErrorLine("List index (3) out of bounds; the preset was read only in part and is not saved");

// A successful save to a file prints nothing on either stream; only the file's bytes tell what was
// written.
TEST(CliWrite, SavesTheJsonPresetToFile) {
    const ScratchDir scratch;
    const CliResult result = RunCli({"write", scratch / "trip.nms"}, kTripJson);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadBytes(scratch / "trip.nms"), FormatPresetText(TripRecord()));
}

TEST(CliWrite, ReplacesALongerFileCompletely) {
    const ScratchDir scratch;
    // 4000 bytes is far longer than the formatted record, so any tail of the old file left past
    // the new end would make the comparison fail.
    WriteBytes(scratch / "trip.nms", std::string(4000, 'x'));
    ASSERT_EQ(RunCli({"write", scratch / "trip.nms"}, kTripJson).status, 0);
    EXPECT_EQ(ReadBytes(scratch / "trip.nms"), FormatPresetText(TripRecord()));
}

TEST(CliWrite, DashWritesStandardOutput) {
    // A path of "-" sends the formatted preset to standard output instead of a file.
    const CliResult result = RunCli({"write", "-"}, kTripJson);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, FormatPresetText(TripRecord()));
}

TEST(CliWrite, BadInputWritesNothing) {
    const ScratchDir scratch;
    WriteBytes(scratch / "kept.nms", "old contents\n");
    // Three ways to fail: JSON cut short, a key the preset does not know, and a Profile that is a
    // number, not a string. Each must exit 2, leave the existing file byte for byte, and not
    // create the new one.
    for (const char* input : {"{", R"({"Nope": ""})", R"({"Profile": 7})"}) {
        const CliResult existing = RunCli({"write", scratch / "kept.nms"}, input);
        EXPECT_EQ(existing.status, 2) << input;
        EXPECT_EQ(ReadBytes(scratch / "kept.nms"), "old contents\n") << input;

        const CliResult fresh = RunCli({"write", scratch / "new.nms"}, input);
        EXPECT_EQ(fresh.status, 2) << input;
        EXPECT_FALSE(fs::exists(scratch / "new.nms")) << input;
    }
}

TEST(CliWrite, UnwritablePathGivesTheOpenErrorAndExitsTwo) {
    const ScratchDir scratch;
    // The parent folder is missing, so the open fails and the system's reason text is appended
    // after the quoted path.
    const std::string path = scratch / "no-such-folder/trip.nms";
    const CliResult result = RunCli({"write", path}, kTripJson);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              ErrorLine("Unable to open file \"" + path + "\": No such file or directory"));
}

// Under `ulimit -f`, a save that outgrows the limit is a write error like a full medium: the old
// file stays whole and the new one is gone, rather than the program being killed between them.
TEST(CliWrite, SaveBeyondTheFileSizeLimitIsAWriteError) {
    const ScratchDir scratch;
    const std::string path = scratch / "trip.nms";
    // The old file holds a valid preset, so "before" is a real save that the failed one must not
    // damage.
    WriteBytes(path, FormatPresetText(TripRecord()));
    const std::string before = ReadBytes(path);
    // The 64 KiB caption is far larger than the file size limit set below, so the write runs out
    // of room partway through.
    const std::string longCaption =
        "{\"Profile\": \"Trip\", \"Caption\": \"" + std::string(64 * 1024, 'x') + "\"}";
    const CliResult result = RunCliWithFileSizeLimit(32, {"write", path}, longCaption);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, ErrorLine("Unable to write file \"" + path + "\": File too large"));
    EXPECT_EQ(ReadBytes(path), before);
    // Only the original path is in the folder afterwards: no temporary or partial file is left
    // beside it.
    EXPECT_EQ(FilesIn(scratch.path()), std::vector<std::string>{path});
}

// Non-ASCII characters go whole, as do the tab, the apostrophe and the grave accent; Category
// is left as it is. The digit zero stays: years and numbers must survive.
PresetRecord DirtyRecord() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Caf\xc3\xa9 2012 trip");
    record.Set(PresetField::ProfileComment,
               "\xc3\x9cn\xc3\xaf"
               "c\xc3\xb6"
               "d\xc3\xa9");
    record.SetCaptionLines({"Line one", "Zeile zw\xc3\xb6lf"});
    record.Set(PresetField::Headline, "It's `x`");
    record.Set(PresetField::City, "Tab\tstop");
    record.Set(PresetField::Category,
               "\xc3\x89"
               "CO");
    record.Set(PresetField::Source, "\xe2\x82\xac\xe2\x82\xac");
    record.Set(PresetField::Credit,
               "\xe2\x80\x9c"
               "Agence\xe2\x80\x9d");
    return record;
}

// Field by field, what clean must make of DirtyRecord: spaces, letters and digits survive, and
// Category is copied as is. Source held nothing but characters that are stripped, so it is
// expected to be absent altogether, not set to an empty value. Credit keeps only its ASCII
// letters.
PresetRecord CleanedRecord() {
    PresetRecord record;
    record.Set(PresetField::Profile, "Caf 2012 trip");
    record.Set(PresetField::ProfileComment, "ncd");
    record.SetCaptionLines({"Line one", "Zeile zwlf"});
    record.Set(PresetField::Headline, "Its x");
    record.Set(PresetField::City, "Tabstop");
    record.Set(PresetField::Category,
               "\xc3\x89"
               "CO");
    record.Set(PresetField::Credit, "Agence");
    return record;
}

TEST(CliClean, SavesTheFilteredPresetToOutput) {
    const ScratchDir scratch;
    WriteBytes(scratch / "dirty.nms", FormatPresetText(DirtyRecord()));
    // "-o" names the output file; the input must be read, filtered and written there.
    const CliResult result = RunCli({"clean", scratch / "dirty.nms", "-o", scratch / "clean.nms"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadBytes(scratch / "clean.nms"), FormatPresetText(CleanedRecord()));
    // Writing to a separate output must leave the input file exactly as it was.
    EXPECT_EQ(ReadBytes(scratch / "dirty.nms"), FormatPresetText(DirtyRecord()));
}

TEST(CliClean, InPlaceReplacesTheFile) {
    const ScratchDir scratch;
    WriteBytes(scratch / "dirty.nms", FormatPresetText(DirtyRecord()));
    // --in-place replaces the input file with the filtered preset.
    const CliResult result = RunCli({"clean", scratch / "dirty.nms", "--in-place"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(ReadBytes(scratch / "dirty.nms"), FormatPresetText(CleanedRecord()));
}

TEST(CliClean, DashesReadStandardInputAndWriteStandardOutput) {
    // Here both the input and the output are "-": the preset comes from standard input and the
    // result goes to standard output.
    const CliResult result = RunCli({"clean", "-", "-o", "-"}, FormatPresetText(DirtyRecord()));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, FormatPresetText(CleanedRecord()));
}

TEST(CliClean, PartialReadIsRefusedAndNothingWritten) {
    const ScratchDir scratch;
    // This fixture can only be read in part; a preset read in part is refused with status 1,
    // whether the target is another file or the input itself.
    const std::string partial = ReadBytes(Fixture("description_last.nms"));
    WriteBytes(scratch / "partial.nms", partial);

    const CliResult toOutput =
        RunCli({"clean", scratch / "partial.nms", "-o", scratch / "out.nms"});
    EXPECT_EQ(toOutput.status, 1);
    EXPECT_EQ(toOutput.err, kPartialReadError);
    EXPECT_FALSE(fs::exists(scratch / "out.nms"));

    const CliResult inPlace = RunCli({"clean", scratch / "partial.nms", "--in-place"});
    EXPECT_EQ(inPlace.status, 1);
    // The in-place run must not have touched the partial file, even though it is both source and
    // target.
    EXPECT_EQ(ReadBytes(scratch / "partial.nms"), partial);
}

TEST(CliClean, FileThatCannotBeOpenedExitsTwo) {
    const ScratchDir scratch;
    // A missing input is an open failure (status 2, like an I/O error), and the output file must
    // not be created before the input is read.
    const CliResult result = RunCli({"clean", scratch / "missing.nms", "-o", scratch / "out.nms"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, ErrorLine("Unable to open file \"" + (scratch / "missing.nms") +
                                    "\": No such file or directory"));
    EXPECT_FALSE(fs::exists(scratch / "out.nms"));
}

TEST(CliCard, CreatesTheFoldersAndSavesUnderNikonIptc) {
    // The card path is tried with and without a trailing slash; in both cases the printed path has
    // a single slash, since it is compared to the same "file" string.
    for (const std::string suffix : {"", "/"}) {
        const ScratchDir scratch;
        fs::create_directory(scratch / "CARD");
        // Only the card folder itself exists; the two folders below it must be created by the card
        // verb.
        const std::string card = scratch / "CARD" + suffix;
        const std::string file = scratch / "CARD/NIKON/IPTC/NCIPTC01.NMS";
        const CliResult result = RunCli({"card", card, Fixture("sample.nms")});
        EXPECT_EQ(result.status, 0) << card;
        EXPECT_EQ(result.err, "") << card;
        EXPECT_EQ(result.out, "File saved as " + file + "\n");
        // The saved file equals the fixture, so a preset read from this fixture and written again
        // comes out byte for byte the same.
        EXPECT_EQ(ReadBytes(file), ReadBytes(Fixture("sample.nms")));
    }
}

TEST(CliCard, ReplacesThePresetAlreadyOnTheCard) {
    const ScratchDir scratch;
    fs::create_directories(scratch / "NIKON/IPTC");
    // An existing 2000-byte file at the target path, longer than the fixture, must be replaced
    // entirely with no leftover tail.
    WriteBytes(scratch / "NIKON/IPTC/NCIPTC01.NMS", std::string(2000, '#'));
    const CliResult result = RunCli({"card", scratch.path().string(), Fixture("sample.nms")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadBytes(scratch / "NIKON/IPTC/NCIPTC01.NMS"), ReadBytes(Fixture("sample.nms")));
}

// A FAT card can hold no extended attributes: each one set fails (EOPNOTSUPP, made here by
// failing every fsetxattr). The warning comes only when the old file had a list of its own
// that the new one lacks, not when the new one has the same (here from its folder's default).
TEST(CliCard, AttributesTheCardCannotHoldAreNamedOnlyWhenOneIsLost) {
    // ownList false gives the folder a default access control list before the first save, so the
    // new file inherits the same entry; ownList true sets the list on the saved file itself
    // afterwards, so a replacement without it would lose it.
    for (const bool ownList : {false, true}) {
        const ScratchDir scratch;
        const std::string folder = scratch / "NIKON/IPTC";
        fs::create_directories(folder);
        const std::string file = folder + "/NCIPTC01.NMS";
        // The file's own list is set on it once saved; a folder's default, before.
        const std::string list = ownList ? "setfacl -m u:1236:rw- '" + file + "'"
                                         : "setfacl -d -m u:1236:rw- '" + folder + "'";
        // Runs setfacl through the shell; a nonzero status means the tool is missing or the file
        // system keeps no such lists, and the case is skipped.
        const auto setList = [&list] { return RunProgram("/bin/sh", {"-c", list}).status == 0; };
        if (!ownList && !setList()) {
            GTEST_SKIP() << "setfacl missing, or the medium keeps no access control lists";
        }
        const std::string preset = scratch / "trip.NMS";
        WriteBytes(preset, "0,nikon,profile,Trip\n");
        ASSERT_EQ(RunCli({"card", scratch.path(), preset}).status, 0);
        if (ownList && !setList()) {
            GTEST_SKIP() << "setfacl missing, or the medium keeps no access control lists";
        }
        // Confirms the entry is really on the file before the save under test, so the warning
        // check below is meaningful.
        ASSERT_NE(RunProgram("getfacl", {"--omit-header", file}).out.find("user:1236:rw-"),
                  std::string::npos);
        WriteBytes(preset, "0,nikon,profile,Lake\n");
        // With every fsetxattr failing, the replacement cannot carry attributes over; the save
        // itself must still succeed with status 0.
        const CliResult result =
            RunCliWithFault("fsetxattr:error=EOPNOTSUPP", {"card", scratch.path(), preset});
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "File saved as " + file + "\n");
        // Only the case where the old file had its own list expects the warning; the
        // inherited-default case expects an empty standard error.
        EXPECT_EQ(result.err,
                  ownList ? ErrorLine("\"" + file +
                                      "\" could not keep its access control list or security label")
                          : "")
            << ownList;
        PresetRecord lake;
        lake.Set(PresetField::Profile, "Lake");
        EXPECT_EQ(ReadBytes(file), FormatPresetText(lake));
        // The folder holds only the final file: nothing temporary is left after the attribute
        // failure.
        EXPECT_EQ(FilesIn(folder), std::vector<std::string>{file});
    }
}

TEST(CliCard, FileNamedNikonReportsTheFolderThenFailsTheWrite) {
    const ScratchDir scratch;
    // A plain file named where the first folder must go makes folder creation fail.
    WriteBytes(scratch / "NIKON", "a file, not a folder");
    const CliResult result = RunCli({"card", scratch.path().string(), Fixture("sample.nms")});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // Two lines in order: a warning that the folder could not be made, then the open failure that
    // decides status 2. The blocking file is not replaced by a folder.
    EXPECT_EQ(result.err,
              ErrorLine("Unable to create folder \"" + (scratch / "NIKON/IPTC") +
                        "\"; saving is tried all the same") +
                  ErrorLine("Unable to open file \"" + (scratch / "NIKON/IPTC/NCIPTC01.NMS") +
                            "\": Not a directory"));
    EXPECT_EQ(ReadBytes(scratch / "NIKON"), "a file, not a folder");
}

TEST(CliCard, EmptyProfileNameIsRefused) {
    // The first input has a profile line with an empty value, the second no profile line at all;
    // both count as no name.
    for (const std::string input :
         {"0,nikon,profile,\n203,photoshop,City,Lyon\n", "203,photoshop,City,Lyon\n"}) {
        const ScratchDir scratch;
        const CliResult result = RunCli({"card", scratch.path().string(), "-"}, input);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        // The message names the input as given, here "-" for standard input.
        EXPECT_EQ(result.err,
                  ErrorLine("\"-\" has no profile name, which a preset on a card needs"));
        // The refusal comes before any folder is made on the card.
        EXPECT_FALSE(fs::exists(scratch / "NIKON"));
    }
}

TEST(CliCard, ProfileOfOneSpaceIsAName) {
    const ScratchDir scratch;
    // A profile of a single space is not treated as empty: the save goes ahead and creates the
    // folders and file.
    const CliResult result = RunCli({"card", scratch.path().string(), "-"}, "0,nikon,profile, \n");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(fs::exists(scratch / "NIKON/IPTC/NCIPTC01.NMS"));
}

TEST(CliCard, PartialReadIsRefusedAndNothingCreated) {
    const ScratchDir scratch;
    // A preset read in part is refused before anything is created on the card, with the same
    // message as clean gives.
    const CliResult result =
        RunCli({"card", scratch.path().string(), Fixture("description_last.nms")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, kPartialReadError);
    EXPECT_FALSE(fs::exists(scratch / "NIKON"));
}

TEST(CliCard, PresetThatCannotBeOpenedExitsTwoAndCreatesNothing) {
    const ScratchDir scratch;
    // An unreadable preset exits 2 and, as with the partial read, no folders are made.
    const CliResult result = RunCli({"card", scratch.path().string(), scratch / "missing.nms"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, ErrorLine("Unable to open file \"" + (scratch / "missing.nms") +
                                    "\": No such file or directory"));
    EXPECT_FALSE(fs::exists(scratch / "NIKON"));
}

// A mistyped card path fails instead of becoming new folders on the local disk.
TEST(CliCard, CardFolderThatDoesNotExistIsNeverCreated) {
    const ScratchDir scratch;
    WriteBytes(scratch / "file", "not a folder");
    // Each card path must already exist as a folder: a missing folder, a missing nested path with
    // a trailing slash, an empty string, and a path that is a regular file. Each gets status 2 and
    // the matching reason.
    const std::pair<std::string, std::string> kCases[] = {
        {scratch / "CARD", "No such folder"},
        {scratch / "CARD/deeper/", "No such folder"},
        {"", "No such folder"},
        {scratch / "file", "Not a directory"},
    };
    for (const auto& [card, reason] : kCases) {
        const CliResult result = RunCli({"card", card, Fixture("sample.nms")});
        EXPECT_EQ(result.status, 2) << card;
        EXPECT_EQ(result.out, "") << card;
        EXPECT_EQ(result.err, ErrorLine("Unable to open card folder \"" + card + "\": " + reason));
    }
    // None of the cases created the missing card folder.
    EXPECT_FALSE(fs::exists(scratch / "CARD"));
    // The empty card path must not be taken as the file system root, so no folder appears there.
    EXPECT_FALSE(fs::exists("/NIKON"));
    // The regular-file case leaves that file's contents untouched.
    EXPECT_EQ(ReadBytes(scratch / "file"), "not a folder");
}

}  // namespace
}  // namespace quorvane::cli::test
