/*
 * Bridges the verbs to the exchange layer for other programs' presets. ForeignFormatOfFile looks
 * at a file's first bytes so import can tell whether to read the file as such a preset.
 * ImportForeignPreset reads the file, picks one preset and turns it into a record.
 * ExportForeignPreset writes a record in the chosen format, merging into a digiKam list on disk.
 */
#include "foreign_presets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "cli_error.h"
#include "file_closer.h"
#include "foreign_export.h"
#include "foreign_import.h"
#include "messages.h"
#include "preset_io.h"

namespace quorvane::cli {

std::optional<ForeignFormat> ForeignFormatOfFile(const std::string& path) {
    // Opened without blocking, and read only when it is a regular file: a FIFO is never taken.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    const FileCloser closer(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    // A single read of at most kForeignHeadSize bytes; a shorter file gives a shorter head, and an
    // empty file or a failed read counts as no foreign format.
    std::array<char, kForeignHeadSize> head;
    const ssize_t n = ::read(fd, head.data(), head.size());
    if (n <= 0) {
        return std::nullopt;
    }
    return ForeignFormatOfHead(std::string_view(head.data(), static_cast<std::size_t>(n)));
}

PresetRecord ImportForeignPreset(const Invocation& invocation) {
    const std::string& path = invocation.file;
    const exchange::ForeignFile file = exchange::ReadForeignFile(path);
    const exchange::ForeignPreset* chosen =
        exchange::ChooseForeignPreset(file.presets, invocation.templateTitle, path);
    // With no preset chosen, the message lists every title in file order, e.g. "a.xml" holds 2
    // presets: "Day", "Night"; choose one with --template TITLE.
    if (chosen == nullptr) {
        std::string titles;
        for (const exchange::ForeignPreset& preset : file.presets) {
            titles += (titles.empty() ? "\"" : ", \"") + preset.title + "\"";
        }
        throw UsageError("\"" + path + "\" holds " + std::to_string(file.presets.size()) +
                         " presets: " + titles + "; choose one with --template TITLE");
    }
    PresetRecord record = exchange::RecordOfForeignPreset(*chosen, invocation.profile, path);
    // The note of unmapped values is only printed; the import still returns the record.
    if (const std::optional<UserText> note = exchange::UnmappedNote(*chosen)) {
        PrintErrorLine("\"" + path + "\": " + note->English());
    }
    return record;
}

void ExportForeignPreset(const Invocation& invocation, ForeignFormat format,
                         const PresetRecord& record) {
    const std::string output = invocation.output.empty() ? "-" : invocation.output;
    // A digiKam file is a list that may hold other templates, so it is merged on disk rather than
    // overwritten; standard output has no list to merge into and gets the plain formatted text
    // below.
    if (format == ForeignFormat::Digikam && !IsStdStream(output)) {
        for (const UserText& warning :
             ReplacementWarnings(output, exchange::AddToDigikamList(output, record))) {
            PrintErrorLine(warning.English());
        }
        return;
    }
    WriteOutput(output, exchange::FormatForeignPreset(format, record));
}

}  // namespace quorvane::cli
