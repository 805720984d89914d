#include "nms_writer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "preset_error.h"

namespace quorvane {
namespace {

// The keyed lines after the caption block, in the order the format fixes.
constexpr std::array kFieldsAfterCaption{
    PresetField::ObjectName, PresetField::BylineTitle, PresetField::WriterEditor,
    PresetField::Category,   PresetField::City,        PresetField::Country,
    PresetField::Credit,     PresetField::Headline,    PresetField::Source,
    PresetField::State,      PresetField::SuppCat,     PresetField::EventID,
};

void AppendLine(std::string& text, std::string_view a, std::string_view b = {}) {
    text += a;
    text += b;
    text += '\n';
}

void AppendKeyedLine(std::string& text, const PresetRecord& record, PresetField field) {
    AppendLine(text, InfoOf(field).key, record.Get(field));
}

void AppendCaptionBlock(std::string& text, const PresetRecord& record) {
    const std::string_view key = InfoOf(PresetField::Caption).key;
    const std::vector<std::string> lines = record.CaptionLines();
    if (lines.empty() || (lines.size() == 1 && lines[0].empty())) {
        AppendLine(text, key);
        return;
    }
    text += key;
    text += '"';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 == lines.size()) {
            text += '"';
        }
        text += '\n';
    }
}

// Closes fd when it goes out of scope unless Close() already did.
class FileCloser {
  public:
    explicit FileCloser(int fd) : fd_(fd) {}
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;
    ~FileCloser() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool IsRegularFile(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

bool WriteAll(int fd, const std::string& text) {
    ssize_t written;
    do {
        written = ::write(fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(text.size());
}

// Devices and pipes cannot be synced (EINVAL); that is not a lost write.
bool FlushToMedium(int fd) {
    return ::fsync(fd) == 0 || errno == EINVAL;
}

}  // namespace

std::string FormatPresetText(const PresetRecord& record) {
    std::string text;
    const std::string& comment = record.Get(PresetField::ProfileComment);
    if (!comment.empty()) {
        AppendLine(text, "#", comment);
    }
    AppendKeyedLine(text, record, PresetField::Profile);
    AppendLine(text, kVersionLine);
    AppendKeyedLine(text, record, PresetField::Byline);
    AppendCaptionBlock(text, record);
    for (PresetField field : kFieldsAfterCaption) {
        AppendKeyedLine(text, record, field);
    }
    return text;
}

void SavePresetToFile(const PresetRecord& record, const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        throw FileOpenError(path);
    }
    FileCloser closer(fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        throw FileOpenError(path);
    }
    const std::string text = FormatPresetText(record);
    if (IsRegularFile(fd) && ::ftruncate(fd, 0) != 0) {
        throw FileWriteError(path);
    }
    if (!WriteAll(fd, text) || !FlushToMedium(fd) || !closer.Close()) {
        throw FileWriteError(path);
    }
}

}  // namespace quorvane
