/*
 * Checks that FormatPresetText turns a PresetRecord into the preset text and that SavePresetToFile
 * puts that text on disk. Formatting tests compare the whole text, or only its caption block, with
 * reference files or expected bytes, often using the fully filled record from FullRecord. Saving
 * tests work on paths inside a ScratchDir. They check that an existing file is replaced
 * completely, that a new file's mode follows the umask, and that a file locked by another process
 * is left as it was. Open and write failures must raise FileOpenError or FileWriteError, with the
 * path quoted in the message.
 */
#include "nms_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "preset_error.h"
#include "test_support.h"

namespace quorvane {
namespace {

using test::DataFile;
using test::LockHolder;
using test::ReadBytes;
using test::ScratchDir;

// Every field gets a value, and the values hold commas, quotation marks, non-ASCII UTF-8 and
// leading or trailing spaces. The output can then be compared with full.nms byte for byte.
PresetRecord FullRecord() {
    PresetRecord r;
    r.Set(PresetField::ProfileComment, "Trip to Lyon, spring");
    r.Set(PresetField::Profile, "Lyon 2012");
    r.Set(PresetField::Byline, "Anne Dupré");
    // The caption is given as three lines, and the last one has a space at each end, so the way
    // line breaks are written can be checked.
    r.SetCaptionLines(
        {"Place Bellecour, early morning.", "Pigeons & \"tourists\".", " Second paragraph "});
    r.Set(PresetField::ObjectName, "Bellecour");
    r.Set(PresetField::BylineTitle, "Staff photographer");
    r.Set(PresetField::WriterEditor, "ad");
    r.Set(PresetField::Category, "TRV");
    r.Set(PresetField::City, "Lyon");
    r.Set(PresetField::Country, "France");
    r.Set(PresetField::Credit, "Anne Dupré / Agence");
    r.Set(PresetField::Headline, "Morning at Bellecour");
    r.Set(PresetField::Source, "Own work");
    r.Set(PresetField::State, "Rhône");
    r.Set(PresetField::SuppCat, "travel, city");
    r.Set(PresetField::EventID, "Spring 2012 ");
    return r;
}

// The description line and what follows it up to the title line.
std::string CaptionBlockOf(const std::string& text) {
    // Cuts from the start of the description line up to the start of the title line. For the
    // "Hello" caption this yields `101,dc,description,"Hello"` followed by one LF.
    const auto from = text.find("101,dc,description,");
    return text.substr(from, text.find("102,dc,title,") - from);
}

// Even an empty record writes a fixed skeleton of 16 LF-terminated lines, 366 bytes in all. Its
// first line is the profile line, since no comment line is written.
TEST(FormatPresetText, EmptyRecordIsSixteenLinesOf366Bytes) {
    const std::string text = FormatPresetText(PresetRecord{});
    EXPECT_EQ(text, ReadBytes(DataFile("empty.nms")));
    EXPECT_EQ(text.size(), 366u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 16);
}

TEST(FormatPresetText, FullRecordInFileOrderByteForByte) {
    // Commas, quotation marks, leading and trailing spaces and UTF-8 are written unchanged.
    EXPECT_EQ(FormatPresetText(FullRecord()), ReadBytes(DataFile("full.nms")));
}

TEST(FormatPresetText, CommentLineComesFirstOnlyWhenNotEmpty) {
    PresetRecord r;
    r.Set(PresetField::ProfileComment, "note");
    const std::string text = FormatPresetText(r);
    EXPECT_TRUE(text.starts_with("#note\n0,nikon,profile,\n"));
    // The comment line "#note" plus its LF adds 6 bytes to the 366 of the empty skeleton, giving
    // 372.
    EXPECT_EQ(text.size(), 366u + 6);
}

struct CaptionCase {
    const char* name;
    std::string caption;
    std::string block;
};

class CaptionBlock : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionBlock, IsQuotedAsTheFormatSays) {
    PresetRecord r;
    r.Set(PresetField::Caption, GetParam().caption);
    EXPECT_EQ(CaptionBlockOf(FormatPresetText(r)), GetParam().block);
}

// An empty caption is written bare. Any other caption is wrapped in one pair of quotes. CR LF, a
// lone CR and a lone LF all become one LF, and inner quotes are not doubled. For example, "\r\n"
// is two empty lines, so it becomes a quote, an LF and a quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaptionBlock,
    ::testing::Values(
        CaptionCase{"empty", "", "101,dc,description,\n"},
        CaptionCase{"one_line", "Hello", "101,dc,description,\"Hello\"\n"},
        CaptionCase{"two_lines", "a\r\nb", "101,dc,description,\"a\nb\"\n"},
        CaptionCase{"three_lines_lf", "a\nmid\nc", "101,dc,description,\"a\nmid\nc\"\n"},
        CaptionCase{"lone_cr_breaks", "a\rb", "101,dc,description,\"a\nb\"\n"},
        CaptionCase{"two_empty_lines", "\r\n", "101,dc,description,\"\n\"\n"},
        CaptionCase{"ends_with_break", "a\r\n", "101,dc,description,\"a\n\"\n"},
        CaptionCase{"inner_quotes_unescaped", "say \"hi\"", "101,dc,description,\"say \"hi\"\"\n"},
        CaptionCase{"empty_middle_line", "a\n\nc", "101,dc,description,\"a\n\nc\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Mixed CR LF, CR and LF breaks in the caption must leave no CR anywhere in the output, and the
// text must still end with an LF.
TEST(FormatPresetText, EveryLineEndsWithLfAlone) {
    PresetRecord r = FullRecord();
    r.Set(PresetField::Caption, "one\r\ntwo\rthree\n");
    const std::string text = FormatPresetText(r);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

TEST(SavePresetToFile, ReplacesALongerFileCompletely) {
    ScratchDir dir;
    const std::string path = dir / "a.NMS";
    test::WriteBytes(path, std::string(5000, 'x'));
    // The 5000-byte file must be truncated, not overwritten in place, or bytes past the 366
    // written would remain.
    SavePresetToFile(PresetRecord{}, path);
    EXPECT_EQ(ReadBytes(path), ReadBytes(DataFile("empty.nms")));
}

TEST(SavePresetToFile, NewFileGetsReadWriteLessTheUmask) {
    ScratchDir dir;
    const std::string path = dir / "new.NMS";
    // With umask 027, a file opened with read-write mode 0666 ends up as 0666 & ~027 = 0640. The
    // umask is process-wide, so it is put back right after the save.
    const mode_t old = ::umask(027);
    SavePresetToFile(FullRecord(), path);
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadBytes(path), ReadBytes(DataFile("full.nms")));
}

TEST(SavePresetToFile, FileLockedByAnotherProcessIsLeftUntouched) {
    ScratchDir dir;
    const std::string path = dir / "held.NMS";
    const std::string before = "someone else's preset\n";
    test::WriteBytes(path, before);
    // An exclusive lock and a shared lock are each tried in turn. Either one must make the save
    // fail to open the file, and the old contents must stay byte for byte.
    for (const int operation : {LOCK_EX, LOCK_SH}) {
        LockHolder holder(path, operation);
        EXPECT_THROW_MSG(SavePresetToFile(FullRecord(), path), FileOpenError,
                         "Unable to open file \"" + path + "\"");
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST(SavePresetToFile, OpenFailuresCarryThePath) {
    ScratchDir dir;
    // Folders missing along the path make the open fail. A folder given as the target also fails,
    // though only the error type is checked for it.
    const std::string missing = dir / "no/such/folder/x.NMS";
    EXPECT_THROW_MSG(SavePresetToFile(PresetRecord{}, missing), FileOpenError,
                     "Unable to open file \"" + missing + "\"");
    EXPECT_THROW(SavePresetToFile(PresetRecord{}, dir.path().string()), FileOpenError);
}

TEST(SavePresetToFile, ReadOnlyFolderIsAnOpenError) {
    ScratchDir dir;
    // The folder is made read and execute only, so creating a file in it must fail.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    const std::string path = dir / "x.NMS";
    // Root ignores folder permissions, so the attempt runs as an unprivileged user when needed.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Exit code 3 means root could not give up its privileges, so a pass could not be trusted.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(3);
        }
        try {
            SavePresetToFile(PresetRecord{}, path);
        } catch (const FileOpenError& e) {
            ::_exit(std::string(e.what()) == "Unable to open file \"" + path + "\"" ? 0 : 1);
        }
        ::_exit(2);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: wrong text, 2: no error, 3: could not drop root";
    // A failed open must not leave an empty file behind.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SavePresetToFile, FullMediumIsAWriteErrorNotSuccess) {
    // /dev/full opens, but every write to it fails as if the disk were full. The save must report
    // FileWriteError rather than return as though it had written.
    EXPECT_THROW_MSG(SavePresetToFile(FullRecord(), "/dev/full"), FileWriteError,
                     "Unable to write file \"/dev/full\"");
}

}  // namespace
}  // namespace quorvane
