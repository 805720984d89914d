#include "photo_commands.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "camera_check.h"
#include "check.h"
#include "cli_error.h"
#include "json_record.h"
#include "messages.h"
#include "nms_writer.h"
#include "photo_import.h"
#include "photo_metadata.h"
#include "preset_io.h"
#include "raw_sidecar.h"
#include "safe_file.h"
#include "transliteration.h"

namespace quorvane::cli {
namespace {

// A run over this many photos shows its progress when standard error is a terminal.
constexpr std::size_t kProgressFrom = 20;

void PrintFindings(const std::string& name, const PresetRecord& record) {
    for (const Finding& finding : CheckPreset(name, SplitFileLines(FormatPresetText(record)))) {
        std::fprintf(stderr, "%s\n", EscapeControls(FormatFinding(finding)).c_str());
    }
}

int RunImport(const Invocation& invocation) {
    const photo::MetadataSession session;
    const std::string& source = invocation.file;
    PresetRecord record = photo::ImportPhoto(source, invocation.profile);
    if (invocation.ascii) {
        photo::CleanAllFieldsToAscii(record);
    }
    const std::string output = invocation.output.empty() ? "-" : invocation.output;
    SaveRecord(record, output);
    PrintFindings(IsStdStream(output) ? source : output, record);
    return 0;
}

int RunExport(const Invocation& invocation) {
    const PresetRecord record = RequireWholePreset(ReadPreset(invocation.file), "used");
    const photo::MetadataSession session;
    const std::string output = invocation.output.empty() ? "-" : invocation.output;
    WriteOutput(output, photo::WriteFieldsIntoSidecar({}, record, output));
    return 0;
}

// Progress overwrites itself on a terminal; a message clears it first.
class Progress {
  public:
    explicit Progress(std::size_t total)
        : total_(total), shown_(total >= kProgressFrom && ::isatty(STDERR_FILENO) == 1) {}
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress() {
        if (shown_) {
            std::fprintf(stderr, "\n");
        }
    }
    void Report(const std::string& message) const {
        if (shown_) {
            std::fputs("\r\x1b[K", stderr);
        }
        PrintErrorLine(message);
    }
    void Step(std::size_t done) const {
        if (shown_) {
            std::fprintf(stderr, "\r%zu of %zu photos", done, total_);
        }
    }

  private:
    std::size_t total_;
    bool shown_;
};

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

void RequireExisting(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        throw FileOpenError(path, ReasonFromErrno(errno));
    }
}

// One file apply is about to write: its new bytes and what it held before. Outside a dry run
// it stays locked from its read until its replacement, so no other program's change in
// between is lost.
struct PhotoChange {
    std::string target;
    std::unique_ptr<FileReplacement> file;  // none on a dry run
    std::string before;
    std::string after;
};

PhotoChange ReadTarget(const std::string& target, bool dryRun) {
    PhotoChange change;
    change.target = target;
    if (dryRun) {
        change.before = Exists(target) ? photo::ReadPhotoBytes(target) : std::string();
    } else {
        change.file =
            std::make_unique<FileReplacement>(target, FileReplacement::Accept::RegularFileOnly);
        change.before = change.file->ReadAll(photo::kPhotoFileLimit);
    }
    return change;
}

std::vector<PhotoChange> ChangeSidecars(const std::string& photo, const PresetRecord& record,
                                        bool dryRun) {
    RequireExisting(photo);
    std::vector<PhotoChange> changes;
    for (const std::string& sidecar : photo::SidecarPathsFor(photo)) {
        PhotoChange change = ReadTarget(sidecar, dryRun);
        change.after = photo::WriteFieldsIntoSidecar(change.before, record, sidecar);
        changes.push_back(std::move(change));
    }
    return changes;
}

std::vector<PhotoChange> ChangePhoto(const std::string& photo, const PresetRecord& record,
                                     bool dryRun, const Progress& progress) {
    PhotoChange change = ReadTarget(photo, dryRun);
    std::vector<std::string> cutInIim;
    change.after = photo::WriteFieldsIntoPhoto(change.before, record, photo, cutInIim);
    for (const std::string& field : cutInIim) {
        progress.Report(photo + ": " + field +
                        " is longer than IIM allows; cut short in IIM, kept whole in XMP");
    }
    std::vector<PhotoChange> changes;
    changes.push_back(std::move(change));
    return changes;
}

// A value as the photo holds it: a caption's lines joined with LF, as apply writes them.
std::string ShownValue(const PresetRecord& values, PresetField field) {
    return QuoteForDisplay(CameraValueOf(values, field));
}

// One line for each value that would change: FILE: FIELD: "old" -> "new".
std::string DescribeChange(const PhotoChange& change, const PresetRecord& record) {
    const PresetRecord before = change.before.empty()
                                    ? PresetRecord{}
                                    : photo::ReadPhotoFields(change.before, change.target);
    const PresetRecord after = photo::ReadPhotoFields(change.after, change.target);
    std::string text;
    for (const FieldInfo& info : kFieldTable) {
        if (record.Get(info.field).empty() || before.Get(info.field) == after.Get(info.field)) {
            continue;
        }
        text += EscapeControls(change.target + ": " + std::string(info.name) + ": " +
                               ShownValue(before, info.field) + " -> " +
                               ShownValue(after, info.field)) +
                "\n";
    }
    return text.empty() ? EscapeControls(change.target + ": nothing to change") + "\n" : text;
}

std::string QuotedName(const std::string& path) {
    return "\"" + path + "\"";
}

void WriteChange(PhotoChange& change, const Progress& progress) {
    const ReplaceOutcome outcome = change.file->Replace(change.after);
    if (outcome.otherNamesKeptOldContents) {
        progress.Report(OtherNamesWarning(change.target));
    }
}

// Every file of the photo is read and rewritten in memory before the first is written.
void ApplyToPhoto(const std::string& photo, const PresetRecord& record,
                  const Invocation& invocation, const Progress& progress) {
    std::vector<PhotoChange> changes =
        invocation.sidecar || photo::IsRawPhotoName(photo)
            ? ChangeSidecars(photo, record, invocation.dryRun)
            : ChangePhoto(photo, record, invocation.dryRun, progress);
    for (PhotoChange& change : changes) {
        if (invocation.dryRun) {
            WriteStandardOutput(DescribeChange(change, record));
        } else {
            WriteChange(change, progress);
        }
    }
    if (changes.size() == 2 && !invocation.dryRun) {
        progress.Report(QuotedName(photo) + " has two sidecars, " + QuotedName(changes[0].target) +
                        " and " + QuotedName(changes[1].target) + "; both were updated");
    }
}

// Each photo is done or left as it was; a failure is reported and the next photo taken.
int RunApply(const Invocation& invocation) {
    const PresetRecord record = RequireWholePreset(ReadPreset(invocation.file), "used");
    const photo::MetadataSession session;
    const Progress progress(invocation.files.size());
    bool failed = false;
    for (std::size_t i = 0; i < invocation.files.size(); ++i) {
        try {
            ApplyToPhoto(invocation.files[i], record, invocation, progress);
        } catch (const PresetError& error) {
            progress.Report(ErrorText(error));
            failed = true;
        } catch (const std::bad_alloc&) {
            progress.Report(QuotedName(invocation.files[i]) + ": Out of memory; left as it is");
            failed = true;
        }
        progress.Step(i + 1);
    }
    return failed ? kExitRefused : 0;
}

}  // namespace

void AddPhotoCommands(CLI::App& app, Invocation& invocation) {
    CLI::App* import = AddVerb(
        app, "import", "Make a preset from the XMP and IIM values of a photo or XMP sidecar",
        invocation, &RunImport);
    import->add_option("SOURCE", invocation.file, "Photo or .xmp sidecar")->required();
    import->add_option("-o,--output", invocation.output, "Save to OUT, - for standard output");
    import->add_option("--profile", invocation.profile,
                       "Profile name (default: the source's name without its extension)");
    import->add_flag("--ascii", invocation.ascii,
                     "Turn each character into its plain Latin form, then keep only what a "
                     "camera can edit");

    CLI::App* exporter =
        AddVerb(app, "export", "Write a preset's values as an XMP sidecar (a metadata template)",
                invocation, &RunExport);
    exporter->add_option("PRESET", invocation.file, "Preset file, - for standard input")
        ->required();
    exporter->add_option("-o,--output", invocation.output,
                         "Save to OUT.xmp, - for standard output");

    CLI::App* apply = AddVerb(
        app, "apply", "Write a preset's values into photos' XMP and IIM (raw files: sidecars)",
        invocation, &RunApply);
    apply->add_option("PRESET", invocation.file, "Preset file, - for standard input")->required();
    apply->add_option("PHOTO", invocation.files, "Photos to write")->required();
    apply->add_flag("--sidecar", invocation.sidecar,
                    "Write every photo's values into its XMP sidecar, never the photo");
    apply->add_flag("--dry-run", invocation.dryRun, "Say what would change and write nothing");
}

}  // namespace quorvane::cli
