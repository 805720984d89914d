// What a replaced file keeps of the old one, read back with the system's own tools (getfacl,
// getfattr), so that a copy which merely agrees with itself cannot pass.
#include "file_attributes.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>

#include "safe_file.h"
#include "test_support.h"

namespace quorvane {
namespace {

using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;

// The standard output of a shell command, and whether it exited with 0.
struct Output {
    bool ok;
    std::string text;
};

Output RunCommand(const std::string& command) {
    FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) {
        return {false, {}};
    }
    std::string text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) {
        text.append(chunk, n);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, text};
}

std::string Quoted(const std::string& path) {
    return "'" + path + "'";
}

// Every ACL entry, numeric, without the header that names the file.
std::string AccessList(const std::string& path) {
    return RunCommand("getfacl --omit-header --numeric " + Quoted(path)).text;
}

// Every extended attribute in every namespace the caller may read, with its value.
std::string ExtendedAttributes(const std::string& path) {
    return RunCommand("getfattr --absolute-names --dump --match=- " + Quoted(path)).text;
}

bool Ran(const std::string& command) {
    return RunCommand(command).ok;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(FileAttributes, AccessListAndExtendedAttributesAreKeptAndTheGroupNotWidened) {
    ScratchDir dir;
    const std::string path = dir / "DSC_0001.JPG";
    WriteBytes(path, "old");
    if (!Ran("setfacl -m u:1236:rw-,g::r--,m::rw- " + Quoted(path)) ||
        !Ran("setfattr -n user.xdg.tags -v 'trip,best' " + Quoted(path))) {
        GTEST_SKIP() << "setfacl/setfattr missing, or the medium keeps no ACLs or user attributes";
    }
    const bool labelled =
        ::geteuid() == 0 && Ran("setfattr -n security.quorvane -v label " + Quoted(path));
    const std::string acl = AccessList(path);
    const std::string attributes = ExtendedAttributes(path);
    ASSERT_NE(acl.find("user:1236:rw-"), std::string::npos) << acl;
    ASSERT_NE(attributes.find("user.xdg.tags=\"trip,best\""), std::string::npos) << attributes;
    const mode_t mode = ModeOf(path);

    const ReplaceOutcome outcome = ReplaceFileContents(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(AccessList(path), acl);
    EXPECT_EQ(ExtendedAttributes(path), attributes);
    if (labelled) {
        EXPECT_NE(ExtendedAttributes(path).find("security.quorvane=\"label\""), std::string::npos);
    }
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_FALSE(outcome.accessListDropped);
    EXPECT_FALSE(outcome.labelDropped);
    EXPECT_FALSE(outcome.ownerNotKept);
}

// A folder's default list would otherwise reach a replaced file that had no list of its own.
TEST(FileAttributes, AFolderDefaultListIsNotGivenToAFileThatHadNone) {
    ScratchDir dir;
    const std::string path = dir / "a.NMS";
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    if (!Ran("setfacl -d -m u:1236:rwx " + Quoted(dir.path().string()))) {
        GTEST_SKIP() << "setfacl missing, or the medium keeps no ACLs";
    }
    const std::string acl = AccessList(path);
    ReplaceFileContents(path, "new");
    EXPECT_EQ(AccessList(path), acl);
    EXPECT_EQ(ModeOf(path), 0640u);
    // A file that is new takes the folder's default, as any new file does.
    const std::string fresh = dir / "fresh.NMS";
    ReplaceFileContents(fresh, "new");
    EXPECT_NE(AccessList(fresh).find("user:1236:rwx"), std::string::npos) << AccessList(fresh);
}

// Set-id bits survive both the change of owner (which clears them) and, for a user who is not
// root, the write (which clears them too).
TEST(FileAttributes, OwnerGroupAndEveryModeBitAreKept) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    ScratchDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string path = dir / "a.NMS";
    WriteBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 1236, 1237), 0);
    ASSERT_EQ(::chmod(path.c_str(), 06750), 0);
    EXPECT_FALSE(ReplaceFileContents(path, "new").ownerNotKept);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1236u);
    EXPECT_EQ(st.st_gid, 1237u);
    EXPECT_EQ(st.st_mode & 07777, 06750u);

    const std::string own = dir / "own.NMS";
    WriteBytes(own, "old");
    ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(own.c_str(), 06770), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        ::_exit(ReplaceFileContents(own, "new").ownerNotKept ? 1 : 0);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(::stat(own.c_str(), &st), 0);
    EXPECT_EQ(ReadBytes(own), "new");
    EXPECT_EQ(st.st_mode & 07777, 06770u);
}

// Another user's file in a folder anyone may write in: the new file is ours, and says so.
TEST(FileAttributes, AnOwnerThatCannotBeKeptIsAWarning) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file of one user and write it as another";
    }
    ScratchDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string path = dir / "shared.NMS";
    WriteBytes(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        const ReplaceOutcome outcome = ReplaceFileContents(path, "new");
        const std::vector<UserText> warnings = ReplacementWarnings(path, outcome);
        ::_exit(warnings.size() == 1 &&
                        warnings[0].English() ==
                            "\"" + path +
                                "\" could not keep its owner or group; the new file belongs to "
                                "the user who wrote it"
                    ? 0
                    : 1);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
}

// Another user's file whose group the writer belongs to, though not as their primary group:
// the owner cannot be kept, the group is.
TEST(FileAttributes, AGroupTheWriterBelongsToIsKeptWhenTheOwnerCannotBe) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a file of one user and write it as another";
    }
    ScratchDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string path = dir / "shared.NMS";
    WriteBytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 1236, 1237), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const gid_t member[] = {1237};
        if (::setgroups(1, member) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(3);
        }
        ::_exit(ReplaceFileContents(path, "new").ownerNotKept ? 0 : 1);
    }
    int status = -1;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadBytes(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 1237u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
}

}  // namespace
}  // namespace quorvane
