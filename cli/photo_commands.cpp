/*
 * Implements and registers the import, export and apply verbs. import reads another program's
 * preset as data, or a photo through a worker, optionally folds it to ASCII, saves it and prints
 * check's findings on the result. export writes a stored preset as another program's preset or as
 * an XMP sidecar. apply expands folders into photos and hands them to ApplyPresetToPhotos, with a
 * TerminalReport that carries messages, dry-run descriptions, progress and the stop request.
 */
#include "photo_commands.h"

#include <unistd.h>

#include <cstdio>

#include "check.h"
#include "cli_error.h"
#include "foreign_export.h"
#include "foreign_presets.h"
#include "json_record.h"
#include "messages.h"
#include "nms_writer.h"
#include "photo_apply.h"
#include "photo_folders.h"
#include "photo_import.h"
#include "photo_metadata.h"
#include "preset_io.h"
#include "sandbox.h"
#include "signal_watch.h"
#include "transliteration.h"

namespace quorvane::cli {
namespace {

// A run over this many photos shows its progress when standard error is a terminal.
constexpr std::size_t kProgressFrom = 20;

// Findings come from running check on the text the record would be saved as, so they match what
// check would report on the saved file.
void PrintFindings(const std::string& name, const PresetRecord& record) {
    for (const Finding& finding : CheckPreset(name, SplitFileLines(FormatPresetText(record)))) {
        std::fprintf(stderr, "%s\n", EscapeControls(FormatFinding(finding)).c_str());
    }
}

// Once a run, before its first photo: the layers of the workers' sandbox this system lacks.
void WarnOfWeakSandbox() {
    if (const std::optional<UserText> warning = photo::WeakSandboxWarning(photo::OfferedSandbox())) {
        PrintErrorLine(warning->English());
    }
}

// Another program's preset is read as data here; a photo or sidecar by a photo worker.
PresetRecord ImportRecord(const Invocation& invocation) {
    // The file's first bytes are tried first; only when they name no foreign format is the file
    // taken as a photo, which is why --template is refused past this point.
    if (ForeignFormatOfFile(invocation.file)) {
        return ImportForeignPreset(invocation);
    }
    if (!invocation.templateTitle.empty()) {
        throw UsageError("--template chooses among another program's presets; \"" +
                         invocation.file + "\" is none");
    }
    // The sandbox warning comes only on the photo path, since a foreign preset is never opened by
    // a worker.
    WarnOfWeakSandbox();
    const std::string& source = invocation.file;
    std::vector<UserText> notes;
    PresetRecord record = photo::ImportPhoto(source, invocation.profile, &notes);
    for (const UserText& note : notes) {
        PrintErrorLine("\"" + source + "\": " + note.English());
    }
    return record;
}

int RunImport(const Invocation& invocation) {
    const photo::MetadataSession session;
    const std::string& source = invocation.file;
    PresetRecord record = ImportRecord(invocation);
    if (invocation.ascii) {
        // Folding happens before saving, so the saved file and the findings below both reflect the
        // folded record.
        photo::CleanAllFieldsToAscii(record);
    }
    const std::string output = invocation.output.empty() ? "-" : invocation.output;
    SaveRecord(record, output);
    // When the preset went to standard output, findings are named after the source, since "-"
    // names no file.
    PrintFindings(IsStdStream(output) ? source : output, record);
    return 0;
}

int RunExport(const Invocation& invocation) {
    const PresetRecord record = RequireWholePreset(ReadPreset(invocation.file), "used");
    // An --as value that FormatNamed maps to a foreign format returns here; any other value that
    // passed IsMember at parsing is written as an XMP sidecar.
    if (const std::optional<ForeignFormat> format = exchange::FormatNamed(invocation.as)) {
        ExportForeignPreset(invocation, *format, record);
        return 0;
    }
    // The metadata session is opened only on the sidecar path; the foreign formats return before
    // it.
    const photo::MetadataSession session;
    const std::string output = invocation.output.empty() ? "-" : invocation.output;
    WriteOutput(output, photo::WriteFieldsIntoSidecar({}, record, output));
    return 0;
}

// Progress overwrites itself on a terminal; a message clears it first.
class Progress {
  public:
    // Drawn only for runs of at least kProgressFrom (20) photos on a terminal; e.g. 19 photos, or
    // standard error redirected, give messages only.
    explicit Progress(std::size_t total)
        : total_(total), shown_(total >= kProgressFrom && ::isatty(STDERR_FILENO) == 1) {}
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    // The closing line break leaves the last "N of M photos" on its own line, so later output does
    // not overwrite it.
    ~Progress() {
        if (shown_) {
            std::fprintf(stderr, "\n");
        }
    }
    void Report(const std::string& message) const {
        if (shown_) {
            // Carriage return and erase-to-end-of-line wipe the progress text so the message
            // starts on a clean line; the next Step redraws the count below it.
            std::fputs("\r\x1b[K", stderr);
        }
        PrintErrorLine(message);
    }
    void Step(std::size_t done) const {
        if (shown_) {
            // No line break: the next Step or Report returns to the start of this same line.
            std::fprintf(stderr, "\r%zu of %zu photos", done, total_);
        }
    }

  private:
    std::size_t total_;
    bool shown_;
};

// What apply says as it goes: messages and progress on standard error, the dry run's
// description on standard output.
class TerminalReport : public photo::ApplyReport {
  public:
    TerminalReport(const Progress& progress, const SignalWatch& interruption)
        : progress_(progress), interruption_(interruption) {}

    void Message(std::size_t, const UserText& line) override { progress_.Report(line.English()); }

    void Description(std::size_t, const std::vector<photo::FileChanges>& files) override {
        std::string text;
        for (const photo::FileChanges& file : files) {
            // A file with no change still gets one line, so every photo appears in the dry run; a
            // file with changes gets one line per value.
            if (file.values.empty()) {
                text += EscapeControls(file.file + ": nothing to change") + "\n";
            }
            for (const photo::ValueChange& value : file.values) {
                text += EscapeControls(file.file + ": " + std::string(InfoOf(value.field).name) +
                                       ": " + QuoteForDisplay(value.before) + " -> " +
                                       QuoteForDisplay(value.after)) +
                        "\n";
            }
        }
        // Built whole first, so the description goes out in a single write.
        WriteStandardOutput(text);
    }

    // Counts every call whatever its flag, so the count reaches the total even when photos fail.
    void Done(std::size_t, bool) override { progress_.Step(++done_); }

    // Any caught signal turns this true, asking the run to stop.
    bool Stopping() override { return interruption_.Caught() != 0; }

  private:
    const Progress& progress_;
    const SignalWatch& interruption_;
    std::size_t done_ = 0;
};

// Each photo is done or left as it was; a failure is reported and the next photo taken. An
// interruption stops the run where every photo is whole; a second one ends the program at once,
// as the signal would. Folders given stand for the photos in them.
int RunApply(const Invocation& invocation) {
    const PresetRecord record = RequireWholePreset(ReadPreset(invocation.file), "used");
    // Folders are expanded first, so Progress knows the full count from the start.
    const std::vector<std::string> photos = photo::PhotosIn(invocation.files);
    const photo::MetadataSession session;
    WarnOfWeakSandbox();
    const SignalWatch interruption(SignalWatch::Again::EndsProgram);
    const Progress progress(photos.size());
    TerminalReport report(progress, interruption);
    photo::ApplyOptions options;
    options.sidecar = invocation.sidecar;
    options.dryRun = invocation.dryRun;
    options.keepTime = invocation.keepTime;
    options.keepExisting = invocation.keepExisting;
    const photo::ApplySummary summary = photo::ApplyPresetToPhotos(record, photos, options, report);
    // The interruption line comes before the summary, e.g. "Interrupted: 7 of 50 photos were done;
    // the others are as they were".
    if (summary.stopped) {
        progress.Report("Interrupted: " + std::to_string(summary.written) + " of " +
                        std::to_string(photos.size()) +
                        " photos were done; the others are as they were");
    }
    progress.Report(photo::SummaryLine(summary, photos.size(), invocation.dryRun).English());
    if (summary.stopped) {
        // A stop outranks failures: a stopped run exits 130 even if some photos failed.
        return kExitInterrupted;
    }
    // Any failed photo gives kExitRefused (1); a run with none gives 0.
    return summary.failed > 0 ? kExitRefused : 0;
}

}  // namespace

void AddPhotoCommands(CLI::App& app, Invocation& invocation) {
    CLI::App* import = AddVerb(
        app, "import",
        "Make a preset from a photo's or an XMP sidecar's values, or from another program's "
        "preset (Lightroom Classic, Capture One, digiKam, darktable, ExifTool)",
        invocation, &RunImport);
    import->add_option("SOURCE", invocation.file, "Photo, .xmp sidecar or other program's preset")
        ->required();
    import->add_option("--template", invocation.templateTitle,
                       "The preset to take, by its title, from a file that holds several");
    import->add_option("-o,--output", invocation.output, "Save to OUT, - for standard output");
    import->add_option("--profile", invocation.profile,
                       "Profile name (default: the source's name without its extension)");
    import->add_flag("--ascii", invocation.ascii,
                     "Turn each character into its plain Latin form, then keep only what a "
                     "camera can edit");

    CLI::App* exporter =
        AddVerb(app, "export",
                "Write a preset's values as an XMP sidecar (a metadata template) or as another "
                "program's preset",
                invocation, &RunExport);
    exporter->add_option("PRESET", invocation.file, "Preset file, - for standard input")
        ->required();
    exporter->add_option("-o,--output", invocation.output,
                         "Save to OUT.xmp, - for standard output");
    // IsMember refuses any other --as value at parsing, so RunExport sees only these six.
    exporter
        ->add_option("--as", invocation.as,
                     "xmp (the default), lightroom, capture-one, digikam (adds to an existing "
                     "template.xml), darktable or exiftool (an argument file for exiftool -@)")
        ->check(CLI::IsMember(
            {"xmp", "lightroom", "capture-one", "digikam", "darktable", "exiftool"}));

    CLI::App* apply = AddVerb(
        app, "apply", "Write a preset's values into photos' XMP and IIM (raw files: sidecars)",
        invocation, &RunApply);
    apply->add_option("PRESET", invocation.file, "Preset file, - for standard input")->required();
    apply
        ->add_option("PHOTO", invocation.files,
                     "Photos to write, or folders of them (searched with their subfolders)")
        ->required();
    // These four flags are copied straight into ApplyOptions in RunApply.
    apply->add_flag("--sidecar", invocation.sidecar,
                    "Write every photo's values into its XMP sidecar, never the photo");
    apply->add_flag("--dry-run", invocation.dryRun, "Say what would change and write nothing");
    apply->add_flag("--keep-time", invocation.keepTime,
                    "Keep each file's modification time, so photos sorted by it stay in order");
    apply->add_flag("--keep-existing", invocation.keepExisting,
                    "Keep every value a photo already holds; fill only its empty fields");
}

}  // namespace quorvane::cli
