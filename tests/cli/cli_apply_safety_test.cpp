// apply when something around a photo goes wrong: another program changing it meanwhile, files
// that are not photos, sizes past the limit, memory running out, hard links, a folder flush
// that fails, a run killed half-way; and the sidecars of raw files and of raw and JPEG pairs.
// Each checks the bytes on disk afterwards.

#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

// A fault that makes every sync of a whole filesystem fail, so that each new file is flushed on
// its own as on any filesystem.
const std::string kNoFilesystemSync = "syncfs:error=EIO";

// True where apply flushes a batch with one sync of the filesystem: ext4, XFS, Btrfs.
bool SyncsWholeFilesystem(const std::string& folder) {
    struct statfs fs {};
    return ::statfs(folder.c_str(), &fs) == 0 &&
           (fs.f_type == 0xEF53 || fs.f_type == 0x58465342 ||
            fs.f_type == static_cast<decltype(fs.f_type)>(0x9123683E));
}

std::string CityOf(const std::string& photo) {
    return TagText(ReadTagsWithExifTool(photo), "XMP-photoshop:City");
}

bool AppearsWithin(const std::string& path, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The new file's flush is held up for three seconds; meanwhile ExifTool rewrites the photo. The
// filesystem's sync fails, so that the file is flushed on its own wherever the test runs.
TEST(CliApplySafety, ChangeByAnotherProgramDuringTheRunIsNeverOverwritten) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string theirs = CopyPhoto(scratch, "landscape.jpg", "DSC_0001.JPG");
    const std::string next = CopyPhoto(scratch, "landscape.jpg", "DSC_0002.JPG");
    auto run = std::async(std::launch::async, [&] {
        return RunCliWithFault(kNoFilesystemSync + ";fsync:delay_enter=3000000:when=1",
                               {"apply", preset, theirs, next});
    });
    ASSERT_TRUE(AppearsWithin(scratch / ".DSC_0001.JPG.quorvane.tmp", std::chrono::seconds(20)));
    EditWithExifTool(theirs, {"-XMP-photoshop:City=Their city"});
    const std::string theirBytes = ReadBytes(theirs);

    const CliResult result = run.get();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err),
              ErrorLine("\"" + theirs +
                        "\" was changed by another program while it was being "
                        "written; left as it is"));
    EXPECT_EQ(ReadBytes(theirs), theirBytes);
    EXPECT_EQ(CityOf(next), "Lyon");
    EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{theirs, next, preset}));
}

// Whether a process other than this one has `path` open.
bool OpenElsewhere(const std::string& path) {
    std::error_code ignored;
    for (const auto& process : fs::directory_iterator("/proc", ignored)) {
        const std::string name = process.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos ||
            name == std::to_string(::getpid())) {
            continue;
        }
        for (const auto& fd : fs::directory_iterator(process.path() / "fd", ignored)) {
            if (fs::read_symlink(fd.path(), ignored) == path) {
                return true;
            }
        }
    }
    return false;
}

// The run's first open of the photo, where its head is read, is held up; meanwhile another
// program renames its own version over it. The file locked is then not the one read.
TEST(CliApplySafety, PhotoReplacedWhileItsHeadIsReadIsLeftAsTheOtherProgramMadeIt) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "DSC_0001.JPG");
    const std::string theirs = CopyPhoto(scratch, "landscape.jpg", "theirs.jpg");
    EditWithExifTool(theirs, {"-XMP-photoshop:City=Their city"});
    const std::string theirBytes = ReadBytes(theirs);
    auto run = std::async(std::launch::async, [&] {
        return RunProgram(
            "strace", {"-f", "-o", "/dev/null", "-E", "ASAN_OPTIONS=detect_leaks=0", "-P", photo,
                       "-e", "trace=openat", "-e", "inject=openat:delay_exit=3000000:when=1",
                       QUORVANE_CLI, "apply", preset, photo});
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!OpenElsewhere(photo) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(OpenElsewhere(photo));
    fs::rename(theirs, photo);

    const CliResult result = run.get();
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err), ErrorLine("\"" + photo +
                                    "\" was changed by another program while it was being "
                                    "written; left as it is"));
    EXPECT_EQ(ReadBytes(photo), theirBytes);
    EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{photo, preset}));
}

// A failed flush of the new file is that file's write error: the old bytes stay, the new file
// goes, and nothing is said to be written.
// apply's third flush is the photo's, after the undo journal's new folder and its part.
TEST(CliApplySafety, FailedFlushOfTheNewFileLeavesTheOldBytes) {
    const ScratchDir scratch;
    const StateHome state;
    const std::string preset = CityPresetFile(scratch);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");
    const std::string saved = scratch / "saved.nms";
    WriteBytes(saved, "0,nikon,profile,Old\n");
    const std::string photoBytes = ReadBytes(photo);
    const std::string failed = "\": Input/output error";

    const CliResult applied =
        RunCliWithFault(kNoFilesystemSync + ";fsync:error=EIO:when=3", {"apply", preset, photo});
    EXPECT_EQ(applied.status, 1);
    EXPECT_EQ(WithoutSummary(applied.err), ErrorLine("Unable to write file \"" + photo + failed));
    EXPECT_EQ(ReadBytes(photo), photoBytes);

    const CliResult written =
        RunCliWithFault("fsync:error=EIO:when=1", {"write", saved}, R"({"Profile": "New"})");
    EXPECT_EQ(written.status, 2);
    EXPECT_EQ(written.err, ErrorLine("Unable to write file \"" + saved + failed));
    EXPECT_EQ(ReadBytes(saved), "0,nikon,profile,Old\n");
    EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{photo, preset, saved}));
}

// A file that is new takes a name nothing holds: a link planted at that name while the rename
// is held up stays the link it was, and the file it points at keeps its bytes.
TEST(CliApplySafety, LinkPlantedAtANewFilesNameJustBeforeItsRenameIsLeftAlone) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string victim = scratch / "victim";
    WriteBytes(victim, "not yours\n");
    const std::string raw = CopyPhoto(scratch, "scan.tif", "DSC_5.NEF");
    struct Case {
        std::string created;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {scratch / "new.nms", {"write", scratch / "new.nms"}},
        {scratch / "DSC_5.xmp", {"apply", preset, raw}},
    };
    const std::string heldRenames =
        "rename:delay_enter=3000000;renameat:delay_enter=3000000;renameat2:delay_enter=3000000";
    for (const Case& c : cases) {
        const std::string name = fs::path(c.created).filename().string();
        auto run = std::async(std::launch::async, [&] {
            return RunCliWithFault(heldRenames, c.args, R"({"Profile": "New"})");
        });
        ASSERT_TRUE(
            AppearsWithin(scratch / ("." + name + ".quorvane.tmp"), std::chrono::seconds(20)));
        std::this_thread::sleep_for(std::chrono::seconds(1));  // its flush and last look done
        fs::create_symlink(victim, c.created);

        const CliResult result = run.get();
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_EQ(WithoutSummary(result.err), ErrorLine("\"" + c.created +
                                        "\" was changed by another program while it was being "
                                        "written; left as it is"))
            << name;
        EXPECT_TRUE(fs::is_symlink(c.created)) << name;
        EXPECT_EQ(ReadBytes(victim), "not yours\n") << name;
        EXPECT_FALSE(fs::exists(scratch / ("." + name + ".quorvane.tmp"))) << name;
        fs::remove(c.created);
    }
}

TEST(CliApplySafety, OnlyRegularFilesAreReadAsPhotosAndNothingHangs) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string fifo = scratch / "pipe.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = scratch / "folder.jpg";
    fs::create_directory(folder);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");

    const CliResult applied = RunProgram(
        "timeout", {"20", QUORVANE_CLI, "apply", preset, fifo, folder, "/dev/null", photo});
    EXPECT_EQ(applied.status, 1);
    // A folder stands for the photos in it: none here.
    EXPECT_EQ(applied.err,
              ErrorLine("Unable to open file \"" + fifo +
                        "\": Is a FIFO (named pipe), not a regular file") +
                  ErrorLine("Unable to open file \"/dev/null\": Is a device, not a regular file") +
                  ErrorLine("3 photos. Written in place: 1. Sidecars written: 0. Left as they "
                            "were: 2."));
    EXPECT_EQ(CityOf(photo), "Lyon");

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"apply", "--dry-run", preset, fifo}, {"import", fifo}}) {
        const CliResult result = RunProgram("timeout", [&] {
            std::vector<std::string> all{"20", QUORVANE_CLI};
            all.insert(all.end(), args.begin(), args.end());
            return all;
        }());
        EXPECT_NE(result.status, 124) << args[0] << " hung on the FIFO";
        EXPECT_NE(WithoutSummary(result.err).find("Is a FIFO (named pipe), not a regular file"),
                  std::string::npos)
            << result.err;
    }
}

// A missing raw file gets no new sidecar either.
TEST(CliApplySafety, MissingPhotoIsNamedWithTheSystemsReasonAndCreatesNothing) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");
    for (const char* name : {"DSC_0404.JPG", "DSC_0405.NEF"}) {
        const std::string missing = scratch / name;
        for (const bool dryRun : {false, true}) {
            const CliResult result = dryRun ? RunCli({"apply", "--dry-run", preset, missing, photo})
                                            : RunCli({"apply", preset, missing, photo});
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(WithoutSummary(result.err), ErrorLine("Unable to open file \"" + missing +
                                                            "\": No such file or directory"));
        }
    }
    EXPECT_EQ(CityOf(photo), "Lyon");
    EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{photo, preset}));
}

// A glob and a name that overlap: the photo is written once, not refused as locked by the run
// itself.
TEST(CliApplySafety, PhotoGivenTwiceIsTakenOnce) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");
    const std::string again = scratch.path().string() + "/./photo.jpg";
    const CliResult result = RunCli({"apply", preset, photo, again});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(WithoutSummary(result.err), ErrorLine("\"" + again + "\" is the same file as \"" +
                                                    photo + "\", given before it; taken once"));
    EXPECT_EQ(CityOf(photo), "Lyon");
    EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{photo, preset}));
}

TEST(CliApplySafety, PhotoPastTheLimitIsRefusedUnreadAndAFailedAllocationIsThatPhotosError) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string huge = scratch / "huge.jpg";
    WriteBytes(huge, ReadBytes(PhotoFixture("landscape.jpg")));  // a photo by its first bytes
    fs::resize_file(huge, std::uintmax_t{20} << 30);             // sparse: no blocks on disk
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");
    const std::string refused = ErrorLine("Unable to open file \"" + huge + "\": File too large");

    const bool limited = !UnderAddressSanitizer();
    const CliResult result = limited
                                 ? RunCliWithMemoryLimit(150 * 1024, {"apply", preset, huge, photo})
                                 : RunCli({"apply", preset, huge, photo});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err), refused);
    EXPECT_EQ(CityOf(photo), "Lyon");
    EXPECT_EQ(fs::file_size(huge), std::uintmax_t{20} << 30);
    const CliResult imported = RunCli({"import", huge});
    EXPECT_EQ(WithoutSummary(imported.err), refused);
    if (!limited) {
        GTEST_SKIP() << "the sanitizer reserves more address space than the limit allows";
    }

    // Below the limit, but more than the memory the run may take: the worker that reads it runs
    // out, not the run.
    const std::string large = scratch / "large.jpg";
    WriteBytes(large, ReadBytes(PhotoFixture("landscape.jpg")));
    fs::resize_file(large, std::uintmax_t{200} << 20);
    const std::string second = CopyPhoto(scratch, "landscape.jpg", "second.jpg");
    const CliResult starved = RunCliWithMemoryLimit(150 * 1024, {"apply", preset, large, second});
    EXPECT_EQ(starved.status, 1);
    EXPECT_EQ(WithoutSummary(starved.err),
              ErrorLine("\"" + large +
                        "\": the photo library needed more memory than it may have "
                        "for one photo; left as it is"));
    EXPECT_EQ(CityOf(second), "Lyon");
    EXPECT_EQ(fs::file_size(large), std::uintmax_t{200} << 20);
}

TEST(CliApplySafety, HardLinkIsReplacedAndItsOtherNamesAreSaidToKeepTheOldBytes) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");
    const std::string snapshot = scratch / "snapshot.jpg";
    const std::string oldBytes = ReadBytes(photo);
    fs::create_hard_link(photo, snapshot);
    const auto warning = [](const std::string& path) {
        return ErrorLine("\"" + path +
                         "\" was replaced by a new file; its other names (hard links) keep the "
                         "old contents");
    };

    const CliResult applied = RunCli({"apply", preset, photo});
    EXPECT_EQ(applied.status, 0);
    EXPECT_EQ(WithoutSummary(applied.err), warning(photo));
    EXPECT_EQ(CityOf(photo), "Lyon");
    EXPECT_EQ(ReadBytes(snapshot), oldBytes);

    const std::string kept = scratch / "kept.nms";
    fs::create_hard_link(preset, kept);
    const CliResult saved = RunCli({"write", preset}, R"({"Profile": "New"})");
    EXPECT_EQ(saved.status, 0);
    EXPECT_EQ(WithoutSummary(saved.err), warning(preset));
    EXPECT_EQ(ParsePresetText(ReadBytes(preset)).Get(PresetField::Profile), "New");
    EXPECT_EQ(ParsePresetText(ReadBytes(kept)).Get(PresetField::City), "Lyon");
}

// The folder's flush comes after the rename: the new bytes are in place by then. apply flushes
// the undo journal's new folder, its part, the photo, the part's folder, then the photo's
// folder, each on its own once the filesystem's sync has failed; a save flushes its file, then
// its folder.
TEST(CliApplySafety, FailedFolderFlushSaysTheFileWasWritten) {
    const ScratchDir scratch;
    const StateHome state;
    const std::string preset = CityPresetFile(scratch);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");
    const auto flushFailed = [](const std::string& path) {
        return ErrorLine("\"" + path +
                         "\" was written, but its folder could not be flushed to the medium: "
                         "Input/output error");
    };

    const CliResult applied =
        RunCliWithFault(kNoFilesystemSync + ";fsync:error=EIO:when=5", {"apply", preset, photo});
    EXPECT_EQ(applied.status, 1);
    EXPECT_EQ(WithoutSummary(applied.err), flushFailed(photo));
    EXPECT_EQ(CityOf(photo), "Lyon");

    const std::string saved = scratch / "saved.nms";
    const CliResult written =
        RunCliWithFault("fsync:error=EIO:when=2", {"write", saved}, R"({"Profile": "New"})");
    EXPECT_EQ(written.status, 1);
    EXPECT_EQ(WithoutSummary(written.err), flushFailed(saved));
    EXPECT_EQ(ParsePresetText(ReadBytes(saved)).Get(PresetField::Profile), "New");
    EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{photo, preset, saved}));
}

// After one sync of the whole filesystem, each new file's own write-back is waited for: a write
// error there is that photo's, which is left as it was, while the next one is written.
TEST(CliApplySafety, WriteErrorFoundAfterTheFilesystemSyncLeavesThatPhotoWhole) {
    const ScratchDir scratch;
    const StateHome state;
    if (!SyncsWholeFilesystem(scratch.path().string())) {
        GTEST_SKIP() << "the scratch folder's filesystem is flushed file by file";
    }
    const std::string preset = CityPresetFile(scratch);
    const std::string first = CopyPhoto(scratch, "landscape.jpg", "a.jpg");
    const std::string second = CopyPhoto(scratch, "landscape.jpg", "b.jpg");
    const std::string oldBytes = ReadBytes(first);

    // Calls 1 and 2 start each new file's write-back as it is staged, 3 the undo journal's; 4
    // waits for the journal's, 5 for the first photo's.
    const CliResult result =
        RunCliWithFault("sync_file_range:error=EIO:when=5", {"apply", preset, first, second});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err),
              ErrorLine("Unable to write file \"" + first + "\": Input/output error"));
    EXPECT_EQ(ReadBytes(first), oldBytes);
    EXPECT_EQ(CityOf(second), "Lyon");
    EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{first, second, preset}));
}

TEST(CliApplySafety, LeftoverOfAKilledRunIsRemovedByTheNextRun) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "photo.jpg");
    const std::string oldBytes = ReadBytes(photo);
    const std::string leftover = scratch / ".photo.jpg.quorvane.tmp";

    RunCliWithFault(kNoFilesystemSync + ";fsync:signal=KILL:when=1", {"apply", preset, photo});
    EXPECT_EQ(ReadBytes(photo), oldBytes);
    ASSERT_TRUE(fs::exists(leftover));

    const CliResult result = RunCli({"apply", preset, photo});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(CityOf(photo), "Lyon");
    EXPECT_EQ(JpegImageData(ReadBytes(photo)), JpegImageData(oldBytes));
    EXPECT_EQ(FilesIn(scratch.path()), (std::vector<std::string>{photo, preset}));
}

TEST(CliApplySafety, RawFileWithBothSidecarsGetsBothUpdated) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string raw = CopyPhoto(scratch, "scan.tif", "DSC_5.NEF");
    const std::string plain = CopyPhoto(scratch, "template.xmp", "DSC_5.xmp");
    const std::string named = CopyPhoto(scratch, "template.xmp", "DSC_5.NEF.xmp");
    const std::string rawBytes = ReadBytes(raw);

    const CliResult result = RunCli({"apply", preset, raw});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(WithoutSummary(result.err), ErrorLine("\"" + raw + "\" has two sidecars, \"" + plain +
                                                    "\" and \"" + named + "\"; both were updated"));
    for (const std::string& sidecar : {plain, named}) {
        const nlohmann::json tags = ReadTagsWithExifTool(sidecar);
        EXPECT_EQ(TagText(tags, "XMP-photoshop:City"), "Lyon") << sidecar;
        EXPECT_EQ(TagText(tags, "XMP-xmp:Rating"), "5") << sidecar;
        EXPECT_EQ(TagText(tags, "XMP-photoshop:Headline"), "Harbour at night") << sidecar;
    }
    EXPECT_EQ(ReadBytes(raw), rawBytes);
}

// A sidecar name that is a link to nothing would create a file wherever the link points (here
// outside the folder): that photo is refused, in a dry run too, and nothing is created; a
// JPEG's sidecar (--sidecar) and a raw file's are the same case.
TEST(CliApplySafety, SidecarThatIsADanglingLinkIsRefusedAndNothingCreated) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    fs::create_directory(scratch / "photos");
    fs::create_directory(scratch / "elsewhere");
    const std::string target = scratch / "elsewhere/autostart.desktop";
    const struct {
        std::string photo;
        std::string sidecar;
        std::vector<std::string> flags;
    } cases[] = {
        {CopyPhoto(scratch, "scan.tif", "photos/DSC_0002.NEF"),
         scratch / "photos/DSC_0002.xmp",
         {}},
        {CopyPhoto(scratch, "landscape.jpg", "photos/DSC_0003.JPG"),
         scratch / "photos/DSC_0003.JPG.xmp",
         {"--sidecar"}},
    };
    for (const auto& one : cases) {
        fs::create_symlink(target, one.sidecar);
        const std::string photoBytes = ReadBytes(one.photo);
        for (const bool dryRun : {true, false}) {
            std::vector<std::string> args{"apply"};
            args.insert(args.end(), one.flags.begin(), one.flags.end());
            if (dryRun) {
                args.push_back("--dry-run");
            }
            args.insert(args.end(), {preset, one.photo});
            const CliResult result = RunCli(args);
            EXPECT_EQ(result.status, 1) << one.sidecar;
            EXPECT_EQ(WithoutSummary(result.err),
                      ErrorLine("Unable to open file \"" + one.sidecar + "\": It is a link to \"" +
                                target + "\", which does not exist"));
            EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << one.sidecar;
            EXPECT_TRUE(fs::is_empty(scratch / "elsewhere"));
            EXPECT_EQ(fs::read_symlink(one.sidecar), target);
            EXPECT_EQ(ReadBytes(one.photo), photoBytes);
        }
    }
    EXPECT_EQ(FilesIn(scratch / "photos").size(), 4u);
}

// A raw file's two sidecars are written both or neither: here the second outgrows the file
// size limit while it is staged.
TEST(CliApplySafety, RawFileWhoseSecondSidecarCannotBeStagedKeepsBoth) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string raw = CopyPhoto(scratch, "scan.tif", "DSC_5.NEF");
    const std::string plain = CopyPhoto(scratch, "template.xmp", "DSC_5.xmp");
    const std::string named = scratch / "DSC_5.NEF.xmp";
    std::string large = ReadBytes(PhotoFixture("template.xmp"));
    const std::string rating = "xmp:Rating=\"5\"";
    ASSERT_NE(large.find(rating), std::string::npos);
    large.replace(large.find(rating), rating.size(),
                  rating + " xmp:Label=\"" + std::string(40000, 'x') + "\"");
    WriteBytes(named, large);
    const std::string plainBytes = ReadBytes(plain);
    const std::vector<std::string> filesBefore = FilesIn(scratch.path());

    const CliResult result = RunCliWithFileSizeLimit(64, {"apply", preset, raw});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err),
              ErrorLine("Unable to write file \"" + named + "\": File too large"));
    EXPECT_EQ(ReadBytes(plain), plainBytes);
    EXPECT_EQ(ReadBytes(named), large);
    EXPECT_EQ(FilesIn(scratch.path()), filesBefore);
}

// Both sidecars share one folder, so its failed flush leaves neither known to be on the medium.
// The flushes: the undo journal's new folder, its part, the two sidecars, the part's folder,
// then the sidecars' folder.
TEST(CliApplySafety, RawFileWhoseSidecarsFolderFlushFailsIsNotSaidUpdated) {
    const ScratchDir scratch;
    const StateHome state;
    const std::string preset = CityPresetFile(scratch);
    const std::string raw = CopyPhoto(scratch, "scan.tif", "DSC_5.NEF");
    const std::string plain = CopyPhoto(scratch, "template.xmp", "DSC_5.xmp");
    const std::string named = CopyPhoto(scratch, "template.xmp", "DSC_5.NEF.xmp");

    const CliResult result =
        RunCliWithFault(kNoFilesystemSync + ";fsync:error=EIO:when=6", {"apply", preset, raw});
    EXPECT_EQ(result.status, 1);
    const std::string flushFailed =
        "\" was written, but its folder could not be flushed to the medium: Input/output error";
    EXPECT_EQ(WithoutSummary(result.err),
              ErrorLine("\"" + plain + flushFailed) + ErrorLine("\"" + named + flushFailed));
    EXPECT_EQ(CityOf(plain), "Lyon");
    EXPECT_EQ(CityOf(named), "Lyon");
}

TEST(CliApplySafety, RawAndJpegPairNeverShareASidecar) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const std::string raw = CopyPhoto(scratch, "scan.tif", "DSC_5.NEF");
    const std::string jpeg = CopyPhoto(scratch, "landscape.jpg", "DSC_5.JPG");
    const std::string jpegBytes = ReadBytes(jpeg);
    ASSERT_EQ(RunCli({"apply", preset, raw}).status, 0);
    EditWithExifTool(scratch / "DSC_5.xmp", {"-XMP-xmp:Rating=2"});

    const CliResult result = RunCli({"apply", "--sidecar", preset, jpeg, raw});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(ReadBytes(jpeg), jpegBytes);
    EXPECT_EQ(CityOf(scratch / "DSC_5.JPG.xmp"), "Lyon");
    // The JPEG's new sidecar starts from the JPEG's own XMP (its rating 4), never the raw's.
    EXPECT_EQ(TagText(ReadTagsWithExifTool(scratch / "DSC_5.JPG.xmp"), "XMP-xmp:Rating"), "4");
    EXPECT_EQ(TagText(ReadTagsWithExifTool(scratch / "DSC_5.xmp"), "XMP-xmp:Rating"), "2");
    EXPECT_FALSE(fs::exists(scratch / "DSC_5.NEF.xmp"));
}

}  // namespace
}  // namespace quorvane::cli::test
