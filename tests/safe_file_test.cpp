/*
 * Tests ReplaceFileContents, and the FileReplacement steps under it (read, stage, flush, install),
 * against what can happen to a file on a real system. The cases cover failed writes, locks held by
 * others, symbolic and hard links, FIFOs, devices and standard output. They also cover permission
 * bits and ownership, changes made between the read and the rename, leftover new files, long
 * names, and private files watched by another user. Parts that need process limits or another user
 * id run in a forked child, and tests that need root skip without it. Most checks end by listing
 * the folder, so any stray new file shows.
 */
#include "safe_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/inotify.h>
#include <sys/mount.h>
#endif

#include <csignal>
#include <cstring>
#include <functional>
#include <set>

#include "preset_error.h"
#include "test_support.h"

namespace quorvane {
namespace {

using test::LockHolder;
using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

// kNew is far larger than the 1000-byte file size limit set below, so a write of it must stop
// part-way.
const std::string kOld = "0,nikon,profile,Old\n" + std::string(3000, 'o') + "\n";
const std::string kNew = "0,nikon,profile,New\n" + std::string(20000, 'n') + "\n";

// Lists every entry of the folder itself, hidden names included, so a leftover new file such as
// ".name.quorvane.tmp" is seen.
std::set<std::string> FolderEntries(const ScratchDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Runs `body` in a forked child and returns its exit status, so that process limits and
// dropped privileges stay in the child.
int ExitStatusInChild(const std::function<int()>& body) {
    // The child leaves through _exit with body's result, so it skips the parent's atexit handlers
    // and gtest teardown.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(body());
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    // A normal exit gives its status; a child killed by a signal gives 128 plus the signal number,
    // so it can never read as 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// 0 when ReplaceFileContents throws E with the expected text and reason, 1 for another text or
// reason, 2 when it does not throw at all.
template <typename E>
int ExpectFailure(const std::string& path, const std::string& text, const std::string& reason) {
    // Exceptions of any other type escape to the caller, where gtest fails the test.
    try {
        ReplaceFileContents(path, kNew);
    } catch (const E& e) {
        // Both what() and reason() must match exactly; either one differing gives 1.
        return e.what() == text && e.reason() == reason ? 0 : 1;
    }
    return 2;
}

// A write that stops part-way behaves like a full medium: RLIMIT_FSIZE makes write() fail with
// EFBIG once the new file reaches the limit.
int ReplaceUnderSizeLimit(const std::string& path) {
    // Without ignoring SIGXFSZ, reaching the limit would kill the child instead of making write()
    // fail.
    std::signal(SIGXFSZ, SIG_IGN);
    // The soft and hard limits are both 1000 bytes; the old file was written before the fork, so
    // only the new file is bound.
    const rlimit limit{1000, 1000};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        // A 3 tells the parent the limit could not be set, apart from the 0 to 2 that
        // ExpectFailure returns.
        return 3;
    }
    return ExpectFailure<FileWriteError>(path, "Unable to write file \"" + path + "\"",
                                         "File too large");
}

TEST(ReplaceFileContents, WriteFailingPartWayLeavesTheOldBytesAndNoStrayFile) {
    ScratchDir dir;
    const std::string path = dir / "NCIPTC01.NMS";
    WriteBytes(path, kOld);
    // The limit exists only in the child, so the parent can read the file afterwards.
    EXPECT_EQ(ExitStatusInChild([&] { return ReplaceUnderSizeLimit(path); }), 0);
    EXPECT_EQ(ReadBytes(path), kOld);
    // Only the original name remains: the half-written new file was removed.
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"NCIPTC01.NMS"});
}

TEST(ReplaceFileContents, NewFileFailingPartWayLeavesNothing) {
    ScratchDir dir;
    const std::string path = dir / "new.NMS";
    // With no old file to keep, a failed write must not leave a file under the target name either.
    EXPECT_EQ(ExitStatusInChild([&] { return ReplaceUnderSizeLimit(path); }), 0);
    EXPECT_TRUE(FolderEntries(dir).empty());
}

// One way of locking the target: take is the helper that takes the lock, and operation is LOCK_EX
// or LOCK_SH; for record locks these stand for the write and read kinds, as the case names show.
struct LockCase {
    const char* name;
    bool (*take)(int, int);
    int operation;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const LockCase& lock, std::ostream* out) {
    *out << lock.name;
}

class LockedTarget : public ::testing::TestWithParam<LockCase> {};

TEST_P(LockedTarget, IsRefusedAndLeftUntouched) {
    ScratchDir dir;
    const std::string path = dir / "held.NMS";
    WriteBytes(path, kOld);
    // The lock is held for the whole test; shared locks are in the list too, so a reader's lock
    // must also stop a replacement.
    LockHolder holder(path, GetParam().operation, GetParam().take);
    EXPECT_EQ(ExpectFailure<FileOpenError>(path, "Unable to open file \"" + path + "\"",
                                           std::string(kLockedReason.source)),
              0);
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"held.NMS"});
}

INSTANTIATE_TEST_SUITE_P(BothKinds, LockedTarget,
                         ::testing::Values(LockCase{"FlockExclusive", &test::TakeFlock, LOCK_EX},
                                           LockCase{"FlockShared", &test::TakeFlock, LOCK_SH},
                                           LockCase{"RecordWrite", &test::TakeRecordLock, LOCK_EX},
                                           LockCase{"RecordRead", &test::TakeRecordLock, LOCK_SH}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFileContents, ReplacesByRenameSoAnOpenReaderKeepsTheWholeOldFile) {
    ScratchDir dir;
    const std::string path = dir / "a.NMS";
    WriteBytes(path, kOld);
    // Opened before the replacement, so this stream stays on the old file after the rename puts
    // the new one at the path.
    std::ifstream reader(path, std::ios::binary);
    ReplaceFileContents(path, kNew);
    std::ostringstream seen;
    seen << reader.rdbuf();
    // The reader sees all of kOld and none of kNew, because the old file was never written into.
    EXPECT_EQ(seen.str(), kOld);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"a.NMS"});
}

TEST(ReplaceFileContents, SymbolicLinksAreWrittenThrough) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.path() / "presets");
    const std::string target = dir / "presets/trip.NMS";
    WriteBytes(target, kOld);
    // A relative link is resolved from the link's own folder; chain.NMS is a link to that link.
    std::filesystem::create_symlink("presets/trip.NMS", dir.path() / "relative.NMS");
    std::filesystem::create_symlink(dir.path() / "relative.NMS", dir.path() / "chain.NMS");
    std::filesystem::create_symlink("presets/absent.NMS", dir.path() / "dangling.NMS");

    // Writing through two links must reach the final target and leave both links in place.
    ReplaceFileContents(dir / "chain.NMS", kNew);
    EXPECT_EQ(ReadBytes(target), kNew);
    // A dangling link is written through too, which creates its missing target.
    ReplaceFileContents(dir / "dangling.NMS", kOld);
    EXPECT_EQ(ReadBytes(dir / "presets/absent.NMS"), kOld);

    for (const char* link : {"relative.NMS", "chain.NMS", "dangling.NMS"}) {
        EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / link)) << link;
    }
    // The link itself is unchanged and still holds its relative text.
    EXPECT_EQ(std::filesystem::read_symlink(dir.path() / "relative.NMS"), "presets/trip.NMS");
    EXPECT_EQ(FolderEntries(dir),
              (std::set<std::string>{"chain.NMS", "dangling.NMS", "presets", "relative.NMS"}));
}

TEST(ReplaceFileContents, ReplacedFileKeepsItsPermissionBits) {
    ScratchDir dir;
    const std::string path = dir / "a.NMS";
    // A strict umask, so kept group and other bits cannot come from the default mode of a newly
    // created file.
    const mode_t oldMask = ::umask(077);
    // Each mode has group or other bits that the 077 umask would strip from a freshly created
    // file.
    for (const mode_t mode : {0600, 0640, 0664, 0604}) {
        WriteBytes(path, kOld);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ReplaceFileContents(path, kNew);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // Masking with 07777 leaves only the permission bits and drops the file type.
        EXPECT_EQ(st.st_mode & 07777, mode) << std::oct << mode;
    }
    ::umask(oldMask);
}

TEST(ReplaceFileContents, RootSavingAUsersFileKeepsItTheUsers) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    ScratchDir dir;
    const std::string path = dir / "a.NMS";
    WriteBytes(path, kOld);
    // Gives the file to uid and gid 65534, so the new file, created by root, must have its
    // ownership set back to those ids.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ReplaceFileContents(path, kNew);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

TEST(ReplaceFileContents, FifoIsWrittenInPlaceNotRenamedOver) {
    ScratchDir dir;
    const std::string fifo = dir / "pipe.NMS";
    const std::string received = dir / "received";
    // The child's open blocks until ReplaceFileContents opens the FIFO for writing, and it then
    // reads until the writer closes.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        std::ifstream in(fifo, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Saves what arrived in a file that the parent checks after waitpid.
        WriteBytes(received, bytes.str());
        ::_exit(0);
    }
    ReplaceFileContents(fifo, kNew);
    ::waitpid(reader, nullptr, 0);
    EXPECT_EQ(ReadBytes(received), kNew);
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    // lstat checks the name itself: it must still be a FIFO, not a regular file renamed over it.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(FolderEntries(dir), (std::set<std::string>{"pipe.NMS", "received"}));
}

// Standard output is a stream whatever stands behind it: a pipe, or a file the shell opened
// with ">" or ">>", is written where the stream stands and never renamed over.
TEST(ReplaceFileContents, StandardOutputIsWrittenAsAStream) {
    ScratchDir dir;
    const std::string log = dir / "log.txt";
    WriteBytes(log, kOld);
    EXPECT_EQ(ExitStatusInChild([&] {
                  // Opened for append, so the old bytes stay and the new ones follow them.
                  const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
                  if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) {
                      return 3;
                  }
                  // /dev/stdout now leads to log.txt; a rename would have put a new file in place
                  // of log.txt instead of appending.
                  ReplaceFileContents("/dev/stdout", kNew);
                  return 0;
              }),
              0);
    // The old bytes followed by the new ones prove the write went where the stream stood.
    EXPECT_EQ(ReadBytes(log), kOld + kNew);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        ::close(pipeEnds[0]);
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        // The writer's stdout is the pipe's write end, and the parent keeps only the read end.
        ReplaceFileContents("/dev/stdout", kNew);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string received;
    char chunk[4096];
    // Reads until end of file, which comes only when no write end stays open; that is why the
    // parent closed its own copy first.
    for (ssize_t n; (n = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0;) {
        received.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = -1;
    ::waitpid(writer, &status, 0);
    // The child must have exited normally with 0, not been killed by a signal.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(received, kNew);
    // Neither run created anything in the folder.
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"log.txt"});
}

TEST(ReplaceFileContents, FailuresCarryTheSystemsReason) {
    ScratchDir dir;
    // Three missing folders in the path, so the open fails with the system's ENOENT text.
    const std::string missing = dir / "no/such/folder/x.NMS";
    EXPECT_EQ(ExpectFailure<FileOpenError>(missing, "Unable to open file \"" + missing + "\"",
                                           "No such file or directory"),
              0);
    const std::string folder = dir.path().string();
    // The scratch folder itself as the target gives the EISDIR text.
    EXPECT_EQ(ExpectFailure<FileOpenError>(folder, "Unable to open file \"" + folder + "\"",
                                           "Is a directory"),
              0);
    // A writable file in a folder that is not: the folder is what stops the write.
    const std::string locked = dir / "locked";
    std::filesystem::create_directory(locked);
    // Others must be able to enter the scratch folder, so the child can reach the file once it has
    // given up root.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string inside = locked + "/DSC_0001.JPG";
    WriteBytes(inside, kOld);
    ASSERT_EQ(::chmod(inside.c_str(), 0666), 0);
    // The file is writable but its folder is r-x for everyone, so no new file can be created
    // beside it.
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    EXPECT_EQ(ExitStatusInChild([&] {
                  // Root is not stopped by folder modes, so the child first drops to uid and gid
                  // 65534; the group goes first, because after setuid it could no longer be
                  // changed.
                  if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
                      return 3;
                  }
                  // The reason names the folder, since the file's own bits allow writing.
                  return ExpectFailure<FileOpenError>(inside,
                                                      "Unable to open file \"" + inside + "\"",
                                                      "Its folder \"" + locked + "\" is read-only");
              }),
              0);
    EXPECT_EQ(ReadBytes(inside), kOld);
    // A device is written in place: /dev/full stays the device it is and the write fails.
    EXPECT_EQ(ExpectFailure<FileWriteError>("/dev/full", "Unable to write file \"/dev/full\"",
                                            "No space left on device"),
              0);
    // After the failed write /dev/full must still be a character device, so it was written in
    // place and never renamed over.
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(ReplaceFileContents, ReadOnlyFileInAWritableFolderIsNotReplaced) {
    ScratchDir dir;
    const std::string path = dir / "kept.NMS";
    WriteBytes(path, kOld);
    // The folder is world-writable, so a rename would succeed; only the file's own read-only mode
    // can refuse the replacement.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    // Root may write anything, so the attempt runs as an unprivileged user when needed.
    const int status = ExitStatusInChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            return 3;
        }
        return ExpectFailure<FileOpenError>(path, "Unable to open file \"" + path + "\"",
                                            "Permission denied");
    });
    // Codes 1 and 2 come from ExpectFailure, and 3 from the child's privilege drop.
    EXPECT_EQ(status, 0) << "1: wrong text or reason, 2: no error, 3: could not drop root";
    EXPECT_EQ(ReadBytes(path), kOld);
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"kept.NMS"});
}

// What another program may do to a file between our read and our rename.
struct ChangeCase {
    // Label printed with a failing case.
    const char* name;
    // Performs the change on the target path.
    void (*change)(const std::string& path);
};

// Leaves a different file at the same name, so the file's identity changes while its name stays.
void RenameAnotherFileOver(const std::string& path) {
    WriteBytes(path + ".other", "theirs");
    std::filesystem::rename(path + ".other", path);
}

void AppendInPlace(const std::string& path) {
    // Same file, written in place, with longer contents.
    std::ofstream(path, std::ios::binary | std::ios::app) << "theirs";
}

void Remove(const std::string& path) {
    // The name disappears altogether.
    std::filesystem::remove(path);
}

const ChangeCase kChanges[] = {
    {"renamed over", &RenameAnotherFileOver},
    {"written in place", &AppendInPlace},
    {"removed", &Remove},
};

TEST(FileReplacement, AnotherProgramsChangeAfterTheReadIsNeverOverwritten) {
    for (const ChangeCase& c : kChanges) {
        ScratchDir dir;
        const std::string path = dir / "DSC_0001.JPG";
        WriteBytes(path, kOld);
        // Read first and changed after, so Replace has to compare the file on disk with the one it
        // read.
        FileReplacement file(path, FileReplacement::Accept::RegularFileOnly);
        EXPECT_EQ(file.ReadAll(1 << 20), kOld);
        c.change(path);
        // Whatever the other program left, or empty when it removed the file.
        const std::string theirs = std::filesystem::exists(path) ? ReadBytes(path) : "";
        EXPECT_THROW_MSG(file.Replace(kNew), FileChangedError,
                         "\"" + path +
                             "\" was changed by another program while it was being written; "
                             "left as it is")
            << c.name;
        // The other program's change survives as it was.
        EXPECT_EQ(std::filesystem::exists(path) ? ReadBytes(path) : "", theirs) << c.name;
        // At most one entry, and none when the file was removed: no new file is left behind.
        EXPECT_LE(FolderEntries(dir).size(), 1u) << c.name;
    }
    // A file that did not exist when the write began and does now is theirs too.
    ScratchDir dir;
    const std::string path = dir / "new.NMS";
    // AnyFile accepts a path with nothing at it yet, so a file created there afterwards must still
    // be caught.
    FileReplacement file(path, FileReplacement::Accept::AnyFile);
    WriteBytes(path, "theirs");
    EXPECT_THROW(file.Replace(kNew), FileChangedError);
    EXPECT_EQ(ReadBytes(path), "theirs");
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"new.NMS"});
}

TEST(FileReplacement, OnlyRegularFilesAreTakenAndNothingBlocks) {
    ScratchDir dir;
    const std::string fifo = dir / "pipe.JPG";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO has no writer, so an ordinary open of it would wait for one; the test would hang if
    // the constructor did that.
    const std::pair<std::string, std::string> kCases[] = {
        {fifo, "Is a FIFO (named pipe), not a regular file"},
        {dir.path().string(), "Is a directory"},
        {"/dev/null", "Is a device, not a regular file"},
    };
    for (const auto& [path, reason] : kCases) {
        try {
            FileReplacement file(path, FileReplacement::Accept::RegularFileOnly);
            // Reached only if the constructor accepted the path.
            ADD_FAILURE() << path << " was taken";
        } catch (const FileOpenError& error) {
            EXPECT_EQ(error.what(), "Unable to open file \"" + path + "\"");
            EXPECT_EQ(error.reason(), reason);
        }
    }
    const std::string big = dir / "big.JPG";
    WriteBytes(big, kOld);
    FileReplacement file(big, FileReplacement::Accept::RegularFileOnly);
    try {
        // A limit one byte short of the file's size must be refused with kTooLargeReason.
        file.ReadAll(kOld.size() - 1);
        ADD_FAILURE() << "read past the limit";
    } catch (const FileOpenError& error) {
        EXPECT_EQ(error.reason(), kTooLargeReason.source);
    }
}

TEST(FileReplacement, HardLinkedFileIsReplacedAndSaysItsOtherNamesKeepTheOldBytes) {
    ScratchDir dir;
    const std::string path = dir / "a.NMS";
    const std::string other = dir / "snapshot.NMS";
    WriteBytes(path, kOld);
    // A second name for the same file.
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    // Replacing by rename gives path a new file, so the other name keeps the old bytes and the
    // result flags it.
    EXPECT_TRUE(ReplaceFileContents(path, kNew).otherNamesKeptOldContents);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(ReadBytes(other), kOld);
    // path is now the only name of its new file, so the flag stays false.
    EXPECT_FALSE(ReplaceFileContents(path, kOld).otherNamesKeptOldContents);
    EXPECT_EQ(OtherNamesWarning(path).English(),
              "\"" + path +
                  "\" was replaced by a new file; its other names (hard links) keep the old "
                  "contents");
}

TEST(FileReplacement, LeftoverOfAKilledWriteIsRemovedOnlyWhenNoOneHoldsIt) {
    ScratchDir dir;
    const std::string path = dir / "a.NMS";
    // The name a new file for a.NMS takes: a dot, the target's name, then ".quorvane.tmp"; a file
    // left here stands for a write that was killed.
    const std::string leftover = dir / ".a.NMS.quorvane.tmp";
    WriteBytes(path, kOld);
    WriteBytes(leftover, "half");
    {
        // A lock on the leftover means a write is still running, so the replacement is refused and
        // the leftover kept.
        LockHolder writer(leftover, LOCK_EX);  // another write of the same file under way
        EXPECT_EQ(ExpectFailure<FileOpenError>(path, "Unable to open file \"" + path + "\"",
                                               std::string(kLockedReason.source)),
                  0);
        EXPECT_EQ(ReadBytes(path), kOld);
        EXPECT_EQ(ReadBytes(leftover), "half");
    }
    // With the lock released, the leftover is removed and the write goes ahead.
    ReplaceFileContents(path, kNew);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"a.NMS"});

    // Something of that name that is not a file we left is never removed.
    ASSERT_EQ(::symlink("a.NMS", leftover.c_str()), 0);
    EXPECT_THROW(ReplaceFileContents(path, kOld), FileOpenError);
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_TRUE(std::filesystem::is_symlink(leftover));
}

// A file someone planted at the new file's name, and still holds open, is taken for a leftover
// and removed: never written into, so the planter reads none of the new bytes and the new file
// ends where its contents do.
TEST(FileReplacement, AFilePlantedAtTheNewFilesNameIsNeverWrittenInto) {
    ScratchDir dir;
    const std::string path = dir / "a.NMS";
    const std::string planted = dir / ".a.NMS.quorvane.tmp";
    // Longer than kNew, so if the new bytes were written into the planted file, its tail would
    // remain after them.
    const std::string plantedBytes(kNew.size() + 1000, 'p');
    WriteBytes(path, kOld);
    WriteBytes(planted, plantedBytes);
    ASSERT_EQ(::chmod(planted.c_str(), 0666), 0);
    // Held open, so the planted file lives on and can be read after its name is removed.
    const int planter = ::open(planted.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(planter, 0);
    ReplaceFileContents(path, kNew);
    EXPECT_EQ(ReadBytes(path), kNew);
    // Read through the still-open descriptor: the planted file keeps all its own bytes and none of
    // the new ones.
    EXPECT_EQ(ReadBytes("/proc/self/fd/" + std::to_string(planter)), plantedBytes);
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"a.NMS"});
    ::close(planter);
}

// Names up to the longest a folder holds: the new file's name, longer by its prefix and suffix,
// is cut to fit, and its leftover is still found by the next write of the same file.
TEST(ReplaceFileContents, NamesUpToTheLongestAllowedAreReplaced) {
    ScratchDir dir;
    // The new file's name adds 14 bytes, the leading dot and ".quorvane.tmp", so from 242 on it
    // would pass the common 255-byte limit and must be cut.
    for (const std::size_t length : {200, 240, 241, 242, 250, 254, 255}) {
        // length counts the ".NMS" suffix, hence the minus 4.
        const std::string path = dir / (std::string(length - 4, 'n') + ".NMS");
        WriteBytes(path, kOld);
        EXPECT_NO_THROW(ReplaceFileContents(path, kNew)) << length;
        // EXPECT_TRUE on == keeps a mismatch from printing about 20 KB of bytes.
        EXPECT_TRUE(ReadBytes(path) == kNew) << length;
        std::filesystem::remove(path);
    }
    // A name of multi-byte characters is cut between characters, never inside one.
    std::string name;
    // Two-byte characters, repeated until there are at least 251 bytes.
    while (name.size() < 251) {
        name += "\xC3\xA9";  // é
    }
    // 250 bytes is a whole number of characters, and with ".NMS" the name is 254 bytes; the new
    // file's name must then be cut, and on a character boundary.
    const std::string path = dir / (name.substr(0, 250) + ".NMS");
    WriteBytes(path, kOld);
    ReplaceFileContents(path, kNew);
    EXPECT_TRUE(ReadBytes(path) == kNew);
    // One entry only: the replaced file, with no leftover under a cut name.
    EXPECT_EQ(FolderEntries(dir).size(), 1u);
}

#if defined(__linux__)

TEST(ReplaceFileContents, KeepsTheModificationTimeOnlyWhenAsked) {
    ScratchDir dir;
    const std::string path = dir / "DSC_0001.JPG";
    WriteBytes(path, kOld);
    // Access and modification times; the modification time has a nonzero nanosecond part, so a
    // kept time must match exactly.
    const struct timespec times[2] = {{1000000000, 0}, {1234567890, 123456789}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    for (const bool keep : {true, false}) {
        FileReplacement file(path, FileReplacement::Accept::RegularFileOnly);
        file.ReadAll(1 << 20);
        if (keep) {
            // Asked for before Replace on the first pass only; on the second pass the time must
            // change.
            file.KeepModificationTime();
        }
        file.Replace(kNew);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mtim.tv_sec == 1234567890 && st.st_mtim.tv_nsec == 123456789, keep) << keep;
        EXPECT_EQ(ReadBytes(path), kNew);
    }
}

// A write in place that keeps the size, made within the second of the read: only the fraction
// of a second of the change time tells it from the file that was read.
TEST(FileReplacement, ASameSizeChangeWithinTheSecondOfTheReadIsNeverOverwritten) {
    ScratchDir dir;
    const std::string path = dir / "DSC_0001.JPG";
    const std::string theirs(kOld.size(), 't');
    for (int attempt = 0; attempt < 5; ++attempt) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        ::usleep(static_cast<useconds_t>((1000000000 - now.tv_nsec) / 1000 + 10000));
        WriteBytes(path, kOld);
        FileReplacement file(path, FileReplacement::Accept::RegularFileOnly);
        ASSERT_EQ(file.ReadAll(1 << 20), kOld);
        struct stat read {};
        ASSERT_EQ(::stat(path.c_str(), &read), 0);
        ::usleep(30000);  // past the tick of the clock that stamps files
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        // Same size and written in place at offset 0, so neither the size nor the file's identity
        // shows the change.
        ASSERT_EQ(::pwrite(fd, theirs.data(), theirs.size(), 0),
                  static_cast<ssize_t>(theirs.size()));
        ::close(fd);
        struct stat changed {};
        ASSERT_EQ(::stat(path.c_str(), &changed), 0);
        ASSERT_EQ(changed.st_size, read.st_size);
        // Only a change within the same whole second tests the fraction, so the test tries again.
        if (changed.st_ctim.tv_sec != read.st_ctim.tv_sec) {
            continue;  // the second turned meanwhile: another try
        }
        // Only the nanoseconds of the change time moved, and Replace must notice that alone.
        ASSERT_NE(changed.st_ctim.tv_nsec, read.st_ctim.tv_nsec);
        EXPECT_THROW_MSG(file.Replace(kNew), FileChangedError,
                         "\"" + path +
                             "\" was changed by another program while it was being written; "
                             "left as it is");
        EXPECT_EQ(ReadBytes(path), theirs);
        EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"DSC_0001.JPG"});
        return;
    }
    // All five tries crossed a second boundary between the read and the change.
    GTEST_SKIP() << "no change fell within the second of its read";
}

// Another user who watches the folder and opens every new file the moment it appears: while a
// private file is replaced, not one of its new files may be opened.
TEST(ReplaceFileContents, AnotherUserCannotOpenThePrivateFilesNewFile) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to watch as another user";
    }
    ScratchDir dir;
    // Searchable by others, so the watcher can open the files created in it.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    const std::string path = dir / "private.JPG";
    WriteBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    int ready[2];
    int stop[2];
    int result[2];
    // ready says the watch is set up, stop is closed by the parent to end the watch, and result
    // carries the watcher's two counts back.
    ASSERT_EQ(::pipe(ready) | ::pipe(stop) | ::pipe(result), 0);
    const pid_t watcher = ::fork();
    if (watcher == 0) {
        ::close(stop[1]);  // so that the parent's close ends the watch
        // The group is dropped before the user, since after setuid the process could no longer
        // change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        // Non-blocking, so the read loop ends once the queue is empty and poll does the waiting.
        const int events = ::inotify_init1(IN_NONBLOCK);
        if (events < 0 || ::inotify_add_watch(events, dir.path().c_str(), IN_CREATE) < 0) {
            ::_exit(4);
        }
        (void)!::write(ready[1], "r", 1);
        int seen[2] = {0, 0};  // new files seen, and opened
        for (;;) {
            // Wakes on new events or when the stop pipe reaches end of file.
            struct pollfd fds[2] = {{events, POLLIN, 0}, {stop[0], POLLIN, 0}};
            ::poll(fds, 2, -1);
            alignas(struct inotify_event) char buffer[4096];
            for (ssize_t n; (n = ::read(events, buffer, sizeof buffer)) > 0;) {
                // Events vary in length: a fixed header followed by len bytes of name.
                for (char* at = buffer; at < buffer + n;) {
                    const auto* event = reinterpret_cast<const struct inotify_event*>(at);
                    // Opens each created name as the other user; O_NONBLOCK keeps a FIFO from
                    // blocking. A successful open means the new file was open to others.
                    const int fd = ::open((dir / event->name).c_str(), O_RDONLY | O_NONBLOCK);
                    ++seen[0];
                    if (fd >= 0) {
                        ++seen[1];
                        ::close(fd);
                    }
                    at += sizeof(struct inotify_event) + event->len;
                }
            }
            // The stop pipe is checked only after events are drained, so events already queued
            // when the parent finished are still counted.
            if (fds[1].revents != 0) {
                break;
            }
        }
        (void)!::write(result[1], seen, sizeof seen);
        ::_exit(0);
    }
    for (const int fd : {ready[1], stop[0], result[1]}) {
        ::close(fd);  // a watcher that fails ends these reads
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    // Three hundred replacements give the watcher many new files to try; alternating contents with
    // an even count ends on kOld.
    for (int i = 0; i < 300; ++i) {
        ReplaceFileContents(path, i % 2 == 0 ? kNew : kOld);
    }
    ::close(stop[1]);
    int seen[2] = {0, 0};
    ASSERT_EQ(::read(result[0], seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
    ::waitpid(watcher, nullptr, 0);
    // The watcher must have seen new files, or the zero below would prove nothing.
    EXPECT_GT(seen[0], 0) << "the watcher saw no new file";
    EXPECT_EQ(seen[1], 0) << "of " << seen[0] << " new files seen";
    EXPECT_EQ(ReadBytes(path), kOld);
    ::close(ready[0]);
    ::close(result[0]);
}

// fs.protected_symlinks set for the length of a test, and put back afterwards.
class ProtectedLinks {
  public:
    ProtectedLinks() {
        // Keeps the old value as text, so the destructor can write it back exactly.
        std::ifstream("/proc/sys/fs/protected_symlinks") >> before_;
        if (before_ != "1") {
            std::ofstream out("/proc/sys/fs/protected_symlinks");
            // set_ is true only when the write and flush succeeded; writing the setting needs
            // root.
            set_ = static_cast<bool>(out << "1\n" << std::flush);
        }
    }
    ~ProtectedLinks() {
        if (set_) {
            std::ofstream("/proc/sys/fs/protected_symlinks") << before_ << "\n";
        }
    }
    // Reads the setting again, since it may still be off when the write was refused.
    bool on() const {
        std::string now;
        std::ifstream("/proc/sys/fs/protected_symlinks") >> now;
        return now == "1";
    }

  private:
    std::string before_;
    bool set_ = false;
};

// A link another user planted in a sticky world-writable folder (/tmp, a shared card) is not
// followed by root: its target, existing or not, is left alone.
TEST(ReplaceFileContents, LinksPlantedInAStickyFolderAreNotFollowed) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to plant a link as another user";
    }
    const ProtectedLinks protection;
    if (!protection.on()) {
        GTEST_SKIP() << "fs.protected_symlinks is off and cannot be set here";
    }
    ScratchDir dir;
    const std::string shared = dir / "shared";
    std::filesystem::create_directory(shared);
    // Sticky and world-writable: the kind of folder in which protected_symlinks stops links from
    // being followed by anyone but their owner or the folder's owner.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string victim = dir / "victim";
    WriteBytes(victim, kOld);
    for (const std::string& target : {victim, dir / "absent"}) {
        const std::string link = shared + "/NCIPTC01.NMS";
        ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        // The link belongs to uid 65534, neither root nor the folder's owner, so root following it
        // gets EACCES.
        ASSERT_EQ(::lchown(link.c_str(), 65534, 65534), 0);
        EXPECT_EQ(ExpectFailure<FileOpenError>(link, "Unable to open file \"" + link + "\"",
                                               "Permission denied"),
                  0)
            << target;
        // The link stays in place, and its target, existing or not, is left as it was.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        std::filesystem::remove(link);
    }
    EXPECT_EQ(ReadBytes(victim), kOld);
    EXPECT_FALSE(std::filesystem::exists(dir / "absent"));
    // The user's own link is followed as ever.
    const std::string own = shared + "/own.NMS";
    // Root created this link, so the link's owner is the one following it, and it is followed.
    ASSERT_EQ(::symlink(victim.c_str(), own.c_str()), 0);
    ReplaceFileContents(own, kNew);
    EXPECT_EQ(ReadBytes(victim), kNew);
    EXPECT_TRUE(std::filesystem::is_symlink(own));
}

// A small medium of its own, so that a full one can be met without filling the machine's.
TEST(FileReplacement, AFullMediumIsSaidSoAndLeavesTheOldFileAndNoNewOne) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    ScratchDir dir;
    // 64 KB holds the 40 KB file but not a second 40 KB file beside it.
    if (::mount("tmpfs", dir.path().c_str(), "tmpfs", 0, "size=64k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    // Unmounts with a lazy detach when the test ends; declared after dir, so it runs before
    // ScratchDir removes the folder.
    const std::unique_ptr<const char, void (*)(const char*)> unmount(
        dir.path().c_str(), [](const char* at) { ::umount2(at, MNT_DETACH); });
    const std::string path = dir / "DSC_0001.JPG";
    const std::string big(40 << 10, 'o');
    WriteBytes(path, big);
    FileReplacement file(path, FileReplacement::Accept::RegularFileOnly);
    file.ReadAll(1 << 20);
    // Stage writes the new file beside the old one, and two 40 KB files cannot fit in 64 KB.
    EXPECT_THROW_MSG(file.Stage(std::string(40 << 10, 'n')), MediumFullError,
                     "Unable to write file \"" + path + "\"");
    EXPECT_EQ(ReadBytes(path), big);
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"DSC_0001.JPG"});
    // The same replacement, still locked, fits when it is smaller.
    file.Stage(std::string(10 << 10, 'n'));
    file.Flush();
    file.Install();
    EXPECT_EQ(ReadBytes(path), std::string(10 << 10, 'n'));
    EXPECT_EQ(FolderEntries(dir), std::set<std::string>{"DSC_0001.JPG"});
}

#endif

// New contents copied from another open file: whole when it holds them, and when it ends
// early the target keeps its bytes and no new file is left.
TEST(FileReplacement, ContentsFromAnOpenFileAreCopiedWholeOrNotAtAll) {
    ScratchDir dir;
    const std::string source = dir / "source";
    // 300 KB plus 7 bytes, so the copy ends on a short final chunk.
    const std::string contents(300 * 1024 + 7, 'n');
    WriteBytes(source, contents);
    const int fd = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string path = dir / "DSC_0001.JPG";
    // First the source's true size, then 1 MiB, more than the source holds, so the copy runs out
    // early.
    for (const std::uint64_t size : {std::uint64_t{contents.size()}, std::uint64_t{1} << 20}) {
        WriteBytes(path, kOld);
        FileReplacement file(path, FileReplacement::Accept::RegularFileOnly);
        if (size == contents.size()) {
            file.Stage(NewContents(fd, size));
            file.Flush();
            file.Install();
            EXPECT_EQ(ReadBytes(path), contents);
        } else {
            try {
                file.Stage(NewContents(fd, size));
                ADD_FAILURE() << "a source shorter than its size was staged";
            } catch (const FileWriteError& error) {
                EXPECT_STREQ(error.what(), ("Unable to write file \"" + path + "\"").c_str());
                // A source that ends before size bytes is reported with the EIO text.
                EXPECT_EQ(error.reason(), "Input/output error");
            }
            // The target keeps kOld, and the folder listing below shows no new file beside it.
            EXPECT_EQ(ReadBytes(path), kOld);
        }
        EXPECT_EQ(FolderEntries(dir), (std::set<std::string>{"DSC_0001.JPG", "source"}));
    }
    ::close(fd);
}

}  // namespace
}  // namespace quorvane
