/*
 * Turns a verb's path into bytes and back. A path of "-" means standard input or output; any other
 * path goes through the preset file loader or the file replacement. LoadLines reads the lines and
 * refuses photos and foreign presets before any parse. ReadPreset parses those lines, and
 * RequireWholePreset turns a read that stopped part-way into a refusal. WriteOutput sends bytes to
 * standard output, escaped on a terminal, or replaces the file and prints the replacement's
 * warnings.
 */
#include "preset_io.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "cli_error.h"
#include "messages.h"
#include "nms_writer.h"
#include "foreign_head.h"
#include "foreign_preset.h"
#include "photo_head.h"
#include "safe_file.h"

namespace quorvane::cli {

bool IsStdStream(std::string_view path) {
    return path == "-";
}

std::string ReadStandardInput() {
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    std::size_t n;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), stdin)) > 0) {
        bytes.append(chunk.data(), n);
        // The size is checked after each append, so reading stops at the first chunk that crosses
        // the limit instead of buffering the whole input; one 65536-byte chunk can carry the total
        // at most that far past kPresetFileLimit.
        if (bytes.size() > kPresetFileLimit) {
            throw StreamError(UserText::Verbatim(std::string(kReadInputError)), kTooLargeReason);
        }
    }
    // fread returns 0 both at end of file and on error; ferror tells them apart, so a failed read
    // is not taken for a short or empty input.
    if (std::ferror(stdin)) {
        throw StreamError(UserText::Verbatim(std::string(kReadInputError)), ReasonFromErrno(errno));
    }
    return bytes;
}

void WriteStandardOutput(std::string_view bytes) {
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    // A short write and a failed flush both count as failure, so bytes still held in the stdio
    // buffer are reported here instead of being lost at exit.
    if (written != bytes.size() || std::fflush(stdout) != 0) {
        throw StreamError(UserText::Verbatim(std::string(kWriteOutputError)),
                          ReasonFromErrno(errno));
    }
}

void WriteFileToStandardOutput(std::string_view bytes) {
    // isatty gives 1 only for a terminal; a pipe, a file or a failed check gets the bytes
    // unchanged.
    if (::isatty(STDOUT_FILENO) == 1) {
        WriteStandardOutput(EscapeControlsInLines(bytes));
    } else {
        WriteStandardOutput(bytes);
    }
}

namespace {

void RefusePhoto(const std::string& path, const LineList& lines) {
    const bool stream = IsStdStream(path);
    // A foreign preset is checked first, so a file that is both a foreign preset and photo-like
    // gets the message that names its program.
    if (const std::optional<ForeignFormat> format = ForeignFormatOfLines(lines)) {
        throw PhotoGivenError(UserText::Verbatim(
            (stream ? "Standard input" : "\"" + path + "\"") + " is a " +
            std::string(exchange::ProgramName(*format)) +
            " preset, not an NMS preset file; quorvane-cli import reads its values"));
    }
    // Returns unless the content looks like a photo or, for a named file only, the name is a raw
    // photo's; standard input has no name to judge.
    if (!LinesLookLikePhoto(lines) && (stream || !IsRawPhotoName(path))) {
        return;
    }
    const std::string subject = stream ? "Standard input" : "\"" + path + "\"";
    throw PhotoGivenError(UserText::Verbatim(
        subject +
        " is a photo or XMP sidecar, not a preset file; quorvane-cli import reads its "
        "values"));
}

}  // namespace

LineList LoadLines(const std::string& path) {
    LineList lines =
        IsStdStream(path) ? SplitFileLines(ReadStandardInput()) : LoadPresetFromFile(path);
    RefusePhoto(path, lines);
    return lines;
}

ParsedPreset ReadPreset(const std::string& path) {
    return ParsePreset(LoadLines(path));
}

PresetRecord RequireWholePreset(ParsedPreset parsed, std::string_view outcome) {
    // parsed.stop holds the error that ended the read, and its text leads the refusal: for an
    // outcome of "saved" the message reads "<reason>; the preset was read only in part and is not
    // saved".
    if (parsed.stop) {
        throw RefusalError(std::string(parsed.stop->what()) +
                           "; the preset was read only in part and is not " + std::string(outcome));
    }
    return std::move(parsed.record);
}

void WriteOutput(const std::string& path, std::string_view bytes) {
    if (IsStdStream(path)) {
        WriteFileToStandardOutput(bytes);
    } else {
        // Each warning goes to standard error, so standard output stays free for piped output.
        for (const UserText& warning :
             ReplacementWarnings(path, ReplaceFileContents(path, bytes))) {
            PrintErrorLine(warning.English());
        }
    }
}

void SaveRecord(const PresetRecord& record, const std::string& path) {
    WriteOutput(path, FormatPresetText(record));
}

}  // namespace quorvane::cli
