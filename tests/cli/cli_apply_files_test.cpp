// What apply does to the photo files themselves: a card with little room left, modification
// times kept on request, and one photo named twice.

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <gtest/gtest.h>

#include "cli_harness.h"
#include "photo_harness.h"
#include "photo_presets.h"

namespace quorvane::cli::test {
namespace {

std::vector<std::string> Photos(const std::string& folder, std::size_t count) {
    std::vector<std::string> photos;
    for (std::size_t i = 0; i < count; ++i) {
        photos.push_back(folder + "/DSC_" + std::to_string(1000 + i) + ".JPG");
        WriteBytes(photos.back(), ReadBytes(PhotoFixture("landscape.jpg")));
    }
    return photos;
}

bool HasCity(const std::string& photo) {
    return ReadBytes(photo).find("Lyon") != std::string::npos;
}

// A tmpfs of its own over a scratch folder, unmounted however the test ends.
class SmallCard {
  public:
    explicit SmallCard(const ScratchDir& dir, std::size_t kib) : path_(dir / "card") {
        fs::create_directory(path_);
        const std::string options = "size=" + std::to_string(kib) + "k";
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallCard() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        }
    }
    SmallCard(const SmallCard&) = delete;
    SmallCard& operator=(const SmallCard&) = delete;
    bool mounted() const { return mounted_; }
    const std::string& path() const { return path_; }

    // Fills the card with one file until only `kib` are left.
    void LeaveRoom(std::size_t kib) const {
        struct statvfs st {};
        ASSERT_EQ(::statvfs(path_.c_str(), &st), 0);
        const std::size_t free = st.f_bavail * st.f_frsize;
        ASSERT_GT(free, kib << 10);
        WriteBytes(path_ + "/filler", std::string(free - (kib << 10), '\0'));
    }

  private:
    std::string path_;
    bool mounted_ = false;
};

// Fifty photos and room for a handful of new ones beside them: a batch that staged them all
// before freeing any old one would fail half; each photo that fits is written, and the one
// that cannot fit at all is named and left whole.
TEST(CliApplyFiles, ANearlyFullCardIsWrittenWhereverThePhotosFit) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    const ScratchDir scratch;
    const SmallCard card(scratch, 1024);
    if (!card.mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    std::vector<std::string> photos = Photos(card.path(), 50);
    const std::string big = card.path() + "/DSC_0999.JPG";
    WriteBytes(big, ReadBytes(PhotoFixture("landscape.jpg")) + std::string(300 << 10, '\0'));
    const std::string bigBytes = ReadBytes(big);
    photos.insert(photos.begin() + 20, big);
    card.LeaveRoom(40);

    std::vector<std::string> args = {"apply", CityPresetFile(scratch)};
    args.insert(args.end(), photos.begin(), photos.end());
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(WithoutSummary(result.err),
              ErrorLine("Unable to write file \"" + big + "\": No space left on device"));
    std::size_t written = 0;
    for (const std::string& photo : photos) {
        written += HasCity(photo) ? 1 : 0;
    }
    EXPECT_EQ(written, 50u);
    EXPECT_TRUE(ReadBytes(big) == bigBytes);
    EXPECT_EQ(FilesIn(card.path()).size(), photos.size() + 1) << "a new file was left behind";
}

TEST(CliApplyFiles, KeepTimeKeepsEachPhotosModificationTime) {
    const ScratchDir scratch;
    const std::string preset = CityPresetFile(scratch);
    const struct timespec times[2] = {{UTIME_OMIT, UTIME_OMIT}, {1000000000, 123456789}};
    for (const bool keep : {true, false}) {
        const std::string photo = CopyPhoto(scratch, "landscape.jpg", "DSC_0001.JPG");
        ASSERT_EQ(::utimensat(AT_FDCWD, photo.c_str(), times, 0), 0);
        std::vector<std::string> args = {"apply", preset, photo};
        if (keep) {
            args.push_back("--keep-time");
        }
        const CliResult result = RunCli(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_TRUE(HasCity(photo));
        struct stat st {};
        ASSERT_EQ(::stat(photo.c_str(), &st), 0);
        EXPECT_EQ(st.st_mtim.tv_sec == 1000000000 && st.st_mtim.tv_nsec == 123456789, keep);
    }
}

// The kernel's view of a link is the file it names: given once by name and once through a
// link, a photo is one file, written once, never refused as locked by this very run.
TEST(CliApplyFiles, APhotoGivenByNameAndThroughALinkIsTakenOnce) {
    const ScratchDir scratch;
    const std::string photo = CopyPhoto(scratch, "landscape.jpg", "DSC_0001.JPG");
    const std::string link = scratch / "favourite.JPG";
    fs::create_symlink(photo, link);
    const CliResult result = RunCli({"apply", CityPresetFile(scratch), photo, link});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(WithoutSummary(result.err), ErrorLine("\"" + link + "\" is the same file as \"" +
                                                    photo + "\", given before it; taken once"));
    EXPECT_TRUE(HasCity(photo));
    EXPECT_TRUE(fs::is_symlink(link));
}

// Run as a user who may not set security labels, on photos that carry one: the loss is named
// once, for the first photo, not for each; their tags are kept; a photo of another user's
// that the run cannot give back is named as such.
TEST(CliApplyFiles, ALabelThatCannotBeKeptIsNamedOncePerRun) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to label the photos and run as another user";
    }
    const ScratchDir scratch;
    fs::permissions(scratch.path(), fs::perms::all);
    const std::string preset = CityPresetFile(scratch);
    fs::permissions(preset, fs::perms::owner_read | fs::perms::others_read);
    std::vector<std::string> photos = Photos(scratch.path().string(), 3);
    for (const std::string& photo : photos) {
        if (RunProgram("setfattr", {"-n", "security.quorvane", "-v", "x", photo}).status != 0 ||
            RunProgram("setfattr", {"-n", "user.xdg.tags", "-v", "trip", photo}).status != 0) {
            GTEST_SKIP() << "setfattr missing, or the medium keeps no such attributes";
        }
        ASSERT_EQ(::chown(photo.c_str(), 65534, 65534), 0);
    }
    const std::string rootsPhoto = photos.back();
    ASSERT_EQ(::chown(rootsPhoto.c_str(), 0, 0), 0);
    fs::permissions(rootsPhoto, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                    ~fs::perms::others_exec);
    std::vector<std::string> args = {"apply", preset};
    args.insert(args.end(), photos.begin(), photos.end());
    const CliCopy copy;
    const CliResult result = RunAsNobody(copy.cli(), args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(WithoutSummary(result.err),
              ErrorLine("\"" + photos[0] +
                        "\" could not keep its access control list or security label") +
                  ErrorLine("\"" + rootsPhoto +
                            "\" could not keep its owner or group; the new file belongs to the "
                            "user who wrote it"));
    for (const std::string& photo : photos) {
        EXPECT_TRUE(HasCity(photo)) << photo;
        EXPECT_NE(RunProgram("getfattr", {"-n", "user.xdg.tags", photo}).out.find("trip"),
                  std::string::npos)
            << photo;
    }
}

}  // namespace
}  // namespace quorvane::cli::test
