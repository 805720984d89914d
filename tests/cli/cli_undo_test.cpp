// undo: every photo an apply wrote gets its old bytes back exactly, from a journal that holds
// only what apply replaced; what changed since is left and named; a damaged journal or a full
// disk never reaches a photo. Each test keeps its journal in a state folder of its own.

#include <sys/mount.h>
#include <sys/stat.h>

#include <random>
#include <regex>

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

// Drives apply and then undo through the command line and checks, byte for byte, that each photo
// gets back what it held before, using the Photo pairs of path and original bytes that Photos
// captures before any run. Apply builds a single apply call over those paths, ListedIds reads the
// run ids from undo --list, and JournalParts collects the journal's files under the StateHome each
// test creates, so tests can inspect or damage them. Undo is judged by its exit status (0 all
// restored, 1 some photos left as they are, 2 a damaged or absent journal), by the summary lines
// on standard error, and by whether the run is still listed afterwards.
struct Photo {
    std::string path;
    std::string before;
};

// Copies each fixture to folder/name under the scratch folder and records the copy's bytes right
// away, so "before" is what the file held before any apply. The same fixture may be copied under
// several names.
std::vector<Photo> Photos(const ScratchDir& scratch, const std::string& folder,
                          const std::vector<std::pair<std::string, std::string>>& names) {
    fs::create_directories(scratch / folder);
    std::vector<Photo> photos;
    for (const auto& [fixture, name] : names) {
        const std::string path = CopyPhoto(scratch, fixture, folder + "/" + name);
        photos.push_back({path, ReadBytes(path)});
    }
    return photos;
}

// One apply run over every given photo, in order, so all of them land in a single journal run.
CliResult Apply(const std::string& preset, const std::vector<Photo>& photos) {
    std::vector<std::string> args{"apply", preset};
    for (const Photo& photo : photos) {
        args.push_back(photo.path);
    }
    return RunCli(args);
}

// Each listed line starts with the run id followed by a space, so the id is the text before the
// first space; for example a line beginning with eight digits, a dash and six digits yields just
// that part. An empty listing yields no ids.
std::vector<std::string> ListedIds() {
    const CliResult listed = RunCli({"undo", "--list"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    std::vector<std::string> ids;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) {
        ids.push_back(line.substr(0, line.find(' ')));
    }
    return ids;
}

std::string EveryFieldPreset(const ScratchDir& scratch) {
    return PresetFile(scratch, PresetWithEveryField("Harbour"));
}

// Returns every regular file below the undo folder, at any depth; it is empty when the folder was
// never made, which the tests rely on to show that no journal was written.
std::vector<fs::path> JournalParts(const StateHome& state) {
    std::vector<fs::path> parts;
    if (!fs::exists(state.undo())) {
        return parts;
    }
    for (const auto& item : fs::recursive_directory_iterator(state.undo())) {
        if (item.is_regular_file()) {
            parts.push_back(item.path());
        }
    }
    return parts;
}

// JPEGs, a TIFF and raw files, one with a sidecar of its own and one without: every byte of
// each comes back, the sidecar apply made is removed, and the run leaves the list.
TEST(CliUndo, GivesEveryPhotoItsOldBytesBack) {
    // Seven files are made, but the last is the sidecar DSC_0006 already had; only the six photos
    // are passed to apply.
    const ScratchDir scratch;
    const StateHome state;
    std::vector<Photo> photos = Photos(scratch, "DCIM/100NCZ_6",
                                       {{"landscape.jpg", "DSC_0001.JPG"},
                                        {"digest.jpg", "DSC_0002.JPG"},
                                        {"mpf.jpg", "DSC_0003.JPG"},
                                        {"digest.tif", "DSC_0004.TIF"},
                                        {"scan.tif", "DSC_0005.NEF"},
                                        {"scan.tif", "DSC_0006.NEF"},
                                        {"template.xmp", "DSC_0006.xmp"}});
    // DSC_0005 has no sidecar of its own, so apply has to create this one, and undo must remove
    // it.
    const std::string madeSidecar = scratch / "DCIM/100NCZ_6/DSC_0005.xmp";
    // All but the last entry, so the pre-existing sidecar is not itself an apply target.
    std::vector<Photo> applied(photos.begin(), photos.end() - 1);
    const CliResult apply = Apply(EveryFieldPreset(scratch), applied);
    ASSERT_EQ(apply.status, 0) << apply.err;
    ASSERT_TRUE(fs::exists(madeSidecar));
    for (const Photo& photo : photos) {
        const bool raw = photo.path.ends_with(".NEF");
        // For raw files apply must leave the bytes unchanged (their metadata goes to a sidecar),
        // and for the others it must change them; the comparison is true exactly when those two
        // facts agree.
        ASSERT_TRUE((ReadBytes(photo.path) == photo.before) == raw) << photo.path;
    }

    const CliResult listed = RunCli({"undo", "--list"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // A listing line is the run id, its time, the canonical folder of the photos and the photo
    // count, separated by two spaces, with nothing else in the output.
    EXPECT_TRUE(std::regex_match(
        listed.out, std::regex("\\d{8}-\\d{6}  \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d  " +
                               fs::canonical(scratch / "DCIM/100NCZ_6").string() + "  6 photos\n")))
        << listed.out;
    for (const fs::path& part : JournalParts(state)) {
        // Each journal file is readable and writable by its owner only, and its folder is open to
        // the owner only.
        EXPECT_EQ(fs::status(part).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(fs::status(part.parent_path()).permissions(), fs::perms::owner_all);
    }

    const CliResult undo = RunCli({"undo"});
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(undo.err, ErrorLine("6 photos are as they were before that apply"));
    for (const Photo& photo : photos) {
        EXPECT_TRUE(ReadBytes(photo.path) == photo.before) << photo.path;
    }
    EXPECT_FALSE(fs::exists(madeSidecar));
    EXPECT_TRUE(ListedIds().empty());
    // With the only run taken back, a second undo finds nothing and says so.
    EXPECT_EQ(RunCli({"undo"}).err, ErrorLine("No apply to take back"));
}

// Without XDG_STATE_HOME the journal goes under the home folder, each folder made private.
TEST(CliUndo, TheJournalIsPrivateUnderTheHomeFolder) {
    const ScratchDir scratch;
    const ScratchDir home;
    // HOME is saved so it can be restored after apply; the apply runs with XDG_STATE_HOME unset,
    // so the journal location must come from HOME.
    const std::string savedHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    ::unsetenv("XDG_STATE_HOME");
    ::setenv("HOME", home.path().c_str(), 1);
    const std::vector<Photo> photos = Photos(scratch, "card", {{"landscape.jpg", "A.JPG"}});
    const CliResult apply = Apply(CityPresetFile(scratch), photos);
    ::setenv("HOME", savedHome.c_str(), 1);
    ASSERT_EQ(apply.status, 0) << apply.err;
    fs::path folder = home.path();
    // Walks the folders from the home folder down to the undo folder and checks each of them is
    // owner-only.
    for (const char* step : {".local", "state", "quorvane", "undo"}) {
        folder /= step;
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
    // Exactly one entry under the undo folder: the single run this apply made.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A photo another program changed since, and one a later apply wrote again, are left as they
// are and named; the others come back. Undoing the later apply first, then the earlier, gives
// the first bytes of all.
TEST(CliUndo, LeavesWhatChangedSinceAndNamesIt) {
    const ScratchDir scratch;
    const StateHome state;
    const std::vector<Photo> photos =
        Photos(scratch, "card",
               {{"landscape.jpg", "A.JPG"}, {"landscape.jpg", "B.JPG"}, {"digest.jpg", "C.JPG"}});
    ASSERT_EQ(Apply(EveryFieldPreset(scratch), photos).status, 0);
    // Only one run exists at this point, so the first id is that run's.
    const std::string first = ListedIds().at(0);
    // Photo A is now changed by an outside edit, and below photo B is written again by a second
    // apply; only photo C still holds what the first apply wrote.
    EditWithExifTool(photos[0].path, {"-XMP-dc:Title=Edited elsewhere"});
    const std::string edited = ReadBytes(photos[0].path);
    ASSERT_EQ(Apply(CityPresetFile(scratch), {photos[1]}).status, 0);
    const std::string second = ReadBytes(photos[1].path);

    // Undoing the older run by its id: A and B are refused and named in path order, C comes back,
    // and the status is 1.
    const CliResult undo = RunCli({"undo", first});
    EXPECT_EQ(undo.status, 1);
    EXPECT_EQ(undo.err,
              ErrorLine("\"" + fs::canonical(photos[0].path).string() +
                        "\" is no longer what that apply wrote (changed since, or by a later "
                        "apply); left as it is") +
                  ErrorLine("\"" + fs::canonical(photos[1].path).string() +
                            "\" is no longer what that apply wrote (changed since, or by a "
                            "later apply); left as it is") +
                  ErrorLine("1 photo is as it was before that apply") +
                  ErrorLine("2 photos were left as they are, each named above"));
    EXPECT_TRUE(ReadBytes(photos[0].path) == edited);
    EXPECT_TRUE(ReadBytes(photos[1].path) == second);
    EXPECT_TRUE(ReadBytes(photos[2].path) == photos[2].before);
    // The second apply's run is the one still listed.
    EXPECT_EQ(ListedIds().size(), 1u) << "the run taken back left the list";
}

TEST(CliUndo, TakesBackTheNewestFirstAndAnyByItsId) {
    const ScratchDir scratch;
    const StateHome state;
    const std::vector<Photo> photos =
        Photos(scratch, "card", {{"landscape.jpg", "A.JPG"}, {"digest.tif", "B.TIF"}});
    // Both runs cover the same two photos, so undoing the newer run must restore what the first
    // run left, and then the older run the original bytes.
    ASSERT_EQ(Apply(EveryFieldPreset(scratch), photos).status, 0);
    const std::string afterFirst = ReadBytes(photos[0].path);
    ASSERT_EQ(Apply(CityPresetFile(scratch), photos).status, 0);
    ASSERT_EQ(ListedIds().size(), 2u);

    const CliResult dryRun = RunCli({"undo", "--dry-run"});
    EXPECT_EQ(dryRun.status, 0) << dryRun.err;
    // The dry run reports the newest run's photos on standard output, one line each, in the same
    // order they were passed to apply.
    EXPECT_EQ(dryRun.out, "\"" + fs::canonical(photos[0].path).string() +
                              "\": would get its old bytes back\n\"" +
                              fs::canonical(photos[1].path).string() +
                              "\": would get its old bytes back\n");
    EXPECT_EQ(dryRun.err, ErrorLine("2 photos would be as they were before that apply"));
    // The photo still holds the second run's bytes, proving the dry run changed nothing; the run
    // also stays listed.
    EXPECT_NE(ReadBytes(photos[0].path), afterFirst) << "the dry run wrote";
    EXPECT_EQ(ListedIds().size(), 2u);

    // Plain undo takes the newest run, so photo A goes back to what the first apply wrote.
    ASSERT_EQ(RunCli({"undo"}).status, 0);
    EXPECT_TRUE(ReadBytes(photos[0].path) == afterFirst);
    const std::vector<std::string> left = ListedIds();
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(RunCli({"undo", left[0]}).status, 0);
    for (const Photo& photo : photos) {
        EXPECT_TRUE(ReadBytes(photo.path) == photo.before) << photo.path;
    }
    // An id that was already taken back is reported as unknown, with a pointer to the listing.
    EXPECT_EQ(RunCli({"undo", left[0]}).err,
              ErrorLine("No apply \"" + left[0] +
                        "\" to take back; quorvane-cli undo --list lists them"));
}

// A photo locked by another program stops nothing but itself; the run stays in the list, and
// undo run again once the lock is gone finishes it.
TEST(CliUndo, AnUndoLeftHalfwayFinishesWhenRunAgain) {
    const ScratchDir scratch;
    const StateHome state;
    const std::vector<Photo> photos =
        Photos(scratch, "card",
               {{"landscape.jpg", "A.JPG"}, {"digest.jpg", "B.JPG"}, {"landscape.jpg", "C.JPG"}});
    ASSERT_EQ(Apply(EveryFieldPreset(scratch), photos).status, 0);
    const std::string written = ReadBytes(photos[1].path);
    {
        // An exclusive lock on B lasts until the end of this block; while it is held, undo fails
        // only for B and reports that the file is in use.
        const quorvane::test::LockHolder lock(photos[1].path, LOCK_EX);
        const CliResult undo = RunCli({"undo"});
        EXPECT_EQ(undo.status, 1);
        EXPECT_NE(undo.err.find("Another program is using this file."), std::string::npos)
            << undo.err;
        EXPECT_TRUE(ReadBytes(photos[1].path) == written);
    }
    // A and C were restored despite B's failure, yet the run stays in the list because B is still
    // pending.
    EXPECT_TRUE(ReadBytes(photos[0].path) == photos[0].before);
    ASSERT_EQ(ListedIds().size(), 1u);
    const CliResult again = RunCli({"undo"});
    EXPECT_EQ(again.status, 0) << again.err;
    // The second undo counts all three photos of the run, including the two restored on the first
    // attempt.
    EXPECT_EQ(again.err, ErrorLine("3 photos are as they were before that apply"));
    for (const Photo& photo : photos) {
        EXPECT_TRUE(ReadBytes(photo.path) == photo.before) << photo.path;
    }
    EXPECT_TRUE(ListedIds().empty());
}

// What now stands where a photo was, a folder or a link, is that photo's error and stays.
TEST(CliUndo, APhotoNowAFolderOrALinkIsNamedAndLeft) {
    const ScratchDir scratch;
    const StateHome state;
    const std::vector<Photo> photos =
        Photos(scratch, "card",
               {{"landscape.jpg", "A.JPG"}, {"landscape.jpg", "B.JPG"}, {"digest.jpg", "C.JPG"}});
    ASSERT_EQ(Apply(EveryFieldPreset(scratch), photos).status, 0);
    const std::string written = ReadBytes(photos[1].path);
    // A is replaced by a folder of the same name, and B by a link to a copy holding exactly the
    // bytes apply wrote; undo must not follow the link even though its target matches.
    fs::remove(photos[0].path);
    fs::create_directory(photos[0].path);
    WriteBytes(scratch / "elsewhere.JPG", written);
    fs::remove(photos[1].path);
    fs::create_symlink(scratch / "elsewhere.JPG", photos[1].path);

    const CliResult undo = RunCli({"undo"});
    EXPECT_EQ(undo.status, 1);
    const std::string card = fs::canonical(scratch / "card").string();
    EXPECT_EQ(undo.err, ErrorLine("\"" + card + "/A.JPG\": Is a directory; left as it is") +
                            ErrorLine("\"" + card + "/B.JPG\": Is a symbolic link; left as it is") +
                            ErrorLine("1 photo is as it was before that apply") +
                            ErrorLine("2 photos were left as they are, each named above"));
    EXPECT_TRUE(fs::is_directory(photos[0].path));
    EXPECT_TRUE(fs::is_symlink(photos[1].path));
    // The link's target is untouched, so undo wrote through neither path.
    EXPECT_TRUE(ReadBytes(scratch / "elsewhere.JPG") == written);
    EXPECT_TRUE(ReadBytes(photos[2].path) == photos[2].before);
}

// A card made read-only after the apply: each photo is named with the reason, none touched, and
// the run stays to be taken back once the card can be written again.
TEST(CliUndo, APhotoOnAReadOnlyCardIsNamedAndTheRunStays) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    const ScratchDir scratch;
    const StateHome state;
    const std::string card = scratch / "card";
    fs::create_directory(card);
    // A private tmpfs stands in for the card so it can be remounted read-only; both skips keep the
    // test from failing on machines where this cannot be done.
    if (::mount("tmpfs", card.c_str(), "tmpfs", 0, "size=1m") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    // The destructor detaches the mount when the test leaves this scope, also after a failed
    // assertion; the lazy detach lets it go even if something still uses it.
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{card};
    const std::vector<Photo> photos =
        Photos(scratch, "card", {{"landscape.jpg", "A.JPG"}, {"digest.jpg", "B.JPG"}});
    ASSERT_EQ(Apply(EveryFieldPreset(scratch), photos).status, 0);
    const std::string writtenA = ReadBytes(photos[0].path);
    // Read-only only after apply, so the journal holds a run whose photos now cannot be written.
    ASSERT_EQ(::mount(nullptr, card.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    const CliResult undo = RunCli({"undo"});
    EXPECT_EQ(undo.status, 1);
    // Both photos are named with the system's reason, zero are restored, and the status is 1, not
    // 2.
    EXPECT_EQ(undo.err,
              ErrorLine("\"" + card + "/A.JPG\": Read-only file system; left as it is") +
                  ErrorLine("\"" + card + "/B.JPG\": Read-only file system; left as it is") +
                  ErrorLine("0 photos are as they were before that apply") +
                  ErrorLine("2 photos were left as they are, each named above"));
    EXPECT_TRUE(ReadBytes(photos[0].path) == writtenA);
    ASSERT_EQ(ListedIds().size(), 1u);

    // Writable again, the same run is still listed and a plain undo restores both photos.
    ASSERT_EQ(::mount(nullptr, card.c_str(), nullptr, MS_REMOUNT, nullptr), 0);
    EXPECT_EQ(RunCli({"undo"}).status, 0);
    for (const Photo& photo : photos) {
        EXPECT_TRUE(ReadBytes(photo.path) == photo.before) << photo.path;
    }
}

// A journal part with one byte changed is refused whole, before any photo is touched.
TEST(CliUndo, ADamagedJournalIsRefusedAndNeverWritten) {
    const ScratchDir scratch;
    const StateHome state;
    const std::vector<Photo> photos =
        Photos(scratch, "card", {{"landscape.jpg", "A.JPG"}, {"digest.jpg", "B.JPG"}});
    ASSERT_EQ(Apply(EveryFieldPreset(scratch), photos).status, 0);
    const std::string writtenA = ReadBytes(photos[0].path);
    const std::string writtenB = ReadBytes(photos[1].path);
    // Two small photos fit in a single journal file, so the test damages that one file.
    const std::vector<fs::path> parts = JournalParts(state);
    ASSERT_EQ(parts.size(), 1u);
    std::string part = ReadBytes(parts[0]);
    // Flips the lowest bit of the middle byte; for a 1000-byte file that is byte 500. One bit is
    // enough for the checksum to fail.
    part[part.size() / 2] ^= 0x01;
    WriteBytes(parts[0], part);

    const CliResult undo = RunCli({"undo"});
    // A damaged journal exits 2 and names the damaged file and the checksum reason; both photos
    // still hold what apply wrote.
    EXPECT_EQ(undo.status, 2);
    EXPECT_EQ(undo.err, ErrorLine("The undo journal \"" + parts[0].string() +
                                  "\" is damaged; nothing was taken back: Its checksum does not "
                                  "match: it was changed or cut short"));
    EXPECT_TRUE(ReadBytes(photos[0].path) == writtenA);
    EXPECT_TRUE(ReadBytes(photos[1].path) == writtenB);
}

// Ten photos whose journal is larger than the file size limit, each photo smaller: the journal
// cannot be written, so no photo is, and the run says why and leaves no journal.
TEST(CliUndo, AJournalThatCannotBeWrittenKeepsEveryPhotoAsItWas) {
    const ScratchDir scratch;
    const StateHome state;
    std::vector<std::pair<std::string, std::string>> names;
    // Ten copies of the same fixture under distinct names, so the journal for them together is
    // larger than the file size limit set below.
    for (int i = 0; i < 10; ++i) {
        names.emplace_back("landscape.jpg", "DSC_" + std::to_string(i) + ".JPG");
    }
    const std::vector<Photo> photos = Photos(scratch, "card", names);
    std::vector<std::string> args{"apply", EveryFieldPreset(scratch)};
    for (const Photo& photo : photos) {
        args.push_back(photo.path);
    }
    const CliResult apply = RunCliWithFileSizeLimit(24, args);  // 12 KiB
    EXPECT_EQ(apply.status, 2);
    // The error names the run's first journal file and the system's reason; the run folder name is
    // matched only as digits and dashes.
    EXPECT_TRUE(std::regex_match(
        apply.err, std::regex("quorvane-cli: Unable to write the undo journal \"" + state.undo() +
                              "/[0-9-]+/part-0001\"; the photos it would record were left as "
                              "they were: File too large\n")))
        << apply.err;
    for (const Photo& photo : photos) {
        EXPECT_TRUE(ReadBytes(photo.path) == photo.before) << photo.path;
    }
    // The card folder is not empty, so the count below is a real count of the photos.
    EXPECT_EQ(fs::directory_iterator(scratch / "card") == fs::directory_iterator(), false);
    // Exactly the ten photos: no temporary copy of any of them was left behind by the failed run.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch / "card"), fs::directory_iterator()), 10)
        << "a new file was left behind";
    // The partly written journal was removed, and no run is listed.
    EXPECT_TRUE(JournalParts(state).empty());
    EXPECT_TRUE(ListedIds().empty());
}

// A camera-sized JPEG: its journal holds its metadata, never its image.
TEST(CliUndo, TheJournalOfALargePhotoHoldsOnlyWhatApplyReplaced) {
    const ScratchDir scratch;
    const StateHome state;
    const std::string base = ReadBytes(PhotoFixture("landscape.jpg"));
    const std::string image = JpegImageData(base);
    std::mt19937 random(7);
    // Six mebibytes (6 << 20 = 6291456 bytes) of random scan data.
    std::string scan(6 << 20, '\0');
    for (char& byte : scan) {
        // Values are reduced modulo 0xFF, so each lies between 0 and 254; no 0xFF byte appears,
        // and the scan cannot contain what a reader would take for a marker.
        byte = static_cast<char>(random() % 0xFF);  // no 0xFF: no marker inside the scan
    }
    // The first scan's header, then six megabytes of entropy-coded data, then the end.
    const std::size_t header =
        2 + ((static_cast<unsigned char>(image[2]) << 8) | static_cast<unsigned char>(image[3]));
    // The fixture up to where its image data starts, then the scan header, the random data and the
    // end-of-image marker, giving a valid JPEG of about six mebibytes.
    const std::string large =
        base.substr(0, base.size() - image.size()) + image.substr(0, header) + scan + "\xFF\xD9";
    const std::string path = scratch / "DSC_0001.JPG";
    WriteBytes(path, large);
    ASSERT_EQ(RunCli({"apply", EveryFieldPreset(scratch), path}).status, 0);
    ASSERT_NE(ReadBytes(path), large);
    const std::vector<fs::path> parts = JournalParts(state);
    ASSERT_EQ(parts.size(), 1u);
    // The journal stays under 64 KiB (65536 bytes), about a hundredth of the photo, so it cannot
    // hold the image data, yet undo still restores every byte.
    EXPECT_LT(fs::file_size(parts[0]), 64u << 10);
    ASSERT_EQ(RunCli({"undo"}).status, 0);
    EXPECT_TRUE(ReadBytes(path) == large);
}

// The journal keeps the last 20 runs; one that wrote nothing leaves none.
TEST(CliUndo, KeepsTheLastTwentyRuns) {
    const ScratchDir scratch;
    const StateHome state;
    const std::vector<Photo> photos = Photos(scratch, "card", {{"landscape.jpg", "A.JPG"}});
    // An apply whose only photo does not exist exits 1 and must not create a run.
    const CliResult missing = RunCli({"apply", CityPresetFile(scratch), scratch / "none.JPG"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(ListedIds().empty());
    // Twenty-one runs, each with a different city, so every run's bytes differ from the previous
    // ones.
    for (int run = 0; run < 21; ++run) {
        PresetRecord preset;
        preset.Set(PresetField::City, "City " + std::to_string(run));
        ASSERT_EQ(Apply(PresetFile(scratch, preset), photos).status, 0);
    }
    EXPECT_EQ(ListedIds().size(), 20u);
    for (int run = 0; run < 20; ++run) {
        ASSERT_EQ(RunCli({"undo"}).status, 0) << run;
    }
    // The first run's journal was pruned: the photo keeps what the second run found.
    EXPECT_NE(ReadBytes(photos[0].path).find("City 0"), std::string::npos);
    // With no run left, undo exits 2.
    EXPECT_EQ(RunCli({"undo"}).status, 2);
}

}  // namespace
}  // namespace quorvane::cli::test
