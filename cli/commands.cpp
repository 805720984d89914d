/*
 * Defines the companion's verbs and registers them with CLI11. Each subcommand's callback stores
 * its Run function in the Invocation they all share, and options write straight into Invocation's
 * fields. Verbs that save check the record first: caption hazards are refused unless --force is
 * given, a whole preset is required, and lines no key matches are reported or refused. So a
 * refusal writes nothing. The Run functions return an exit status and report failures by throwing
 * PresetError, RefusalError or CLI11 errors.
 */
#include "commands.h"

#include <sys/stat.h>

#include <cerrno>

#include "camera_filter.h"
#include "card_path.h"
#include "check.h"
#include "cli_error.h"
#include "json_record.h"
#include "messages.h"
#include "nms_writer.h"
#include "photo_commands.h"
#include "undo_command.h"
#include "preset_io.h"
#include "safe_file.h"
#include "save_checks.h"
#include "transliteration.h"

namespace quorvane::cli {
namespace {

// Whatever was read is printed even when the parse stopped; the stored error is thrown only after
// the output is written.
int RunRead(const Invocation& invocation) {
    const ParsedPreset parsed = ReadPreset(invocation.file);
    WriteStandardOutput(EscapeControlsInJson(RecordToJson(parsed.record).dump(2)) + "\n");
    if (parsed.stop) {
        throw *parsed.stop;  // what was read is out; the error still decides the exit status
    }
    return 0;
}

// A record from JSON is checked before anything is written: standard output stays empty too.
PresetRecord RecordToSave(std::string_view json, bool force) {
    // Parsing and the hazard refusal both happen before any output, so a refused record leaves
    // standard output empty.
    PresetRecord record = RecordFromJson(json);
    RefuseCaptionHazards(record, force);
    return record;
}

int RunFormat(const Invocation& invocation) {
    // The whole record is converted and checked before the first byte is written to standard
    // output.
    WriteFileToStandardOutput(
        FormatPresetText(RecordToSave(ReadStandardInput(), invocation.force)));
    return 0;
}

int RunWrite(const Invocation& invocation) {
    SaveRecord(RecordToSave(ReadStandardInput(), invocation.force), invocation.file);
    return 0;
}

// The lines of a preset file to be saved anew, refused when they hold no preset at all.
LineList LoadPresetLines(const std::string& file) {
    // RefuseNonPreset runs before any parsing, so a file with no preset in it is refused, not
    // saved as an empty one.
    LineList lines = LoadLines(file);
    RefuseNonPreset(file, lines);
    return lines;
}

// Prints only when lines are dropped, choosing the singular or plural phrase by their count.
void ReportDroppedLines(const std::string& file, const DroppedLines& dropped) {
    if (dropped.count > 0) {
        PrintErrorLine(DescribeDroppedLines(file, dropped, "is dropped", "are dropped"));
    }
}

// Cleaning in place would lose the lines no key matches for good, so only --force does it.
int RunClean(const Invocation& invocation) {
    // The order matters: the in-place loss check comes before cleaning, the hazard check runs on
    // the cleaned record, and dropped lines are reported only after every refusal has passed.
    const LineList lines = LoadPresetLines(invocation.file);
    PresetRecord record = RequireWholePreset(ParsePreset(lines), "saved");
    const DroppedLines dropped = FindDroppedLines(lines);
    // With -o the original file keeps its lines, so only an in-place clean needs --force to lose
    // them.
    if (invocation.inPlace && dropped.count > 0 && !invocation.force) {
        throw RefusalError(DescribeDroppedLines(invocation.file, dropped,
                                                "would be lost (--force cleans in place anyway)",
                                                "would be lost (--force cleans in place anyway)"));
    }
    if (invocation.ascii) {
        photo::CleanAllFieldsToAscii(record);
    } else {
        CleanAllFields(record);
    }
    RefuseCaptionHazards(record, invocation.force);
    ReportDroppedLines(invocation.file, dropped);
    // The output may be "-", which the option describes as standard output.
    SaveRecord(record, invocation.inPlace ? invocation.file : invocation.output);
    return 0;
}

// One file at a time, so memory holds one file's lines. A file that cannot be read is reported
// and the others still checked; it decides the exit status.
int RunCheck(const Invocation& invocation) {
    // The exit status has three outcomes: an unreadable file outranks findings, so one unreadable
    // file and one file with findings give kExitError.
    bool found = false;
    bool unreadable = false;
    nlohmann::ordered_json report = nlohmann::ordered_json::array();
    for (const std::string& file : invocation.files) {
        std::vector<Finding> findings;
        try {
            const LineList lines = LoadLines(file);
            findings = CheckPreset(file, lines);
        } catch (const PresetError& error) {  // the file's open error, or standard input's
            unreadable = true;
            if (!invocation.json) {
                PrintErrorLine(ErrorText(error));
                continue;
            }
            findings.push_back(OpenErrorFinding(file, ErrorText(error)));
        }
        // In JSON mode, open-error findings also set `found`, though `unreadable` still decides
        // the status.
        found = found || !findings.empty();
        if (invocation.json) {
            for (nlohmann::ordered_json& finding : FindingsToJson(findings)) {
                report.push_back(std::move(finding));
            }
            continue;
        }
        std::string text;
        for (const Finding& finding : findings) {
            text += EscapeControls(FormatFinding(finding)) + "\n";
        }
        WriteStandardOutput(text);
    }
    if (invocation.json) {
        WriteStandardOutput(EscapeControlsInJson(report.dump(2)) + "\n");
    }
    return unreadable ? kExitError : found ? kExitFindings : 0;
}

// A mistyped card path must not turn into new folders on the local disk: only NIKON and
// NIKON/IPTC are ever created, below a card folder that exists.
void RequireCardFolder(const std::string& cardDir) {
    const std::string what = "Unable to open card folder \"" + cardDir + "\"";
    struct stat st {};
    // An empty path counts as missing, and stat is not called for it. errno is read only after
    // stat has failed.
    if (cardDir.empty() || ::stat(cardDir.c_str(), &st) != 0) {
        throw PresetError(UserText::Verbatim(what), cardDir.empty() || errno == ENOENT
                                                        ? UserText::Verbatim("No such folder")
                                                        : ReasonFromErrno(errno));
    }
    // The path exists but is not a folder, so the reason given is ENOTDIR.
    if (!S_ISDIR(st.st_mode)) {
        throw PresetError(UserText::Verbatim(what), ReasonFromErrno(ENOTDIR));
    }
}

// A folder that cannot be created is reported and the write still tried, as the editor does;
// the write then fails with the open error when the folder is really missing.
int RunCard(const Invocation& invocation) {
    // The card folder is checked before the preset is read, so a mistyped card fails before
    // standard input is consumed.
    RequireCardFolder(invocation.cardDir);
    const LineList lines = LoadPresetLines(invocation.file);
    const PresetRecord record = RequireWholePreset(ParsePreset(lines), "saved");
    if (record.Get(PresetField::Profile).empty()) {
        throw RefusalError("\"" + invocation.file +
                           "\" has no profile name, which a preset on a card needs");
    }
    RefuseCaptionHazards(record, invocation.force);
    ReportDroppedLines(invocation.file, FindDroppedLines(lines));
    const std::string folder = CardFolderPath(invocation.cardDir);
    // A failure here is printed, not thrown; the save below decides the outcome.
    if (!CreateFolderPath(folder)) {
        PrintErrorLine("Unable to create folder \"" + folder + "\"; saving is tried all the same");
    }
    const std::string file = CardFilePath(invocation.cardDir);
    // The replacement's outcome yields warnings, printed after the "File saved" line.
    const ReplaceOutcome outcome = SavePresetToFile(record, file);
    WriteStandardOutput("File saved as " + EscapeControls(file) + "\n");
    for (const UserText& warning : ReplacementWarnings(file, outcome)) {
        PrintErrorLine(warning.English());
    }
    return 0;
}

// An empty type name hides the placeholder after FILE in the help text.
void AddFileArgument(CLI::App* sub, Invocation& invocation, const std::string& description) {
    sub->add_option("FILE", invocation.file, description)->required()->type_name("");
}

void AddForceFlag(CLI::App* sub, Invocation& invocation) {
    sub->add_flag("--force", invocation.force,
                  "Save even a caption that will not read back, or lines that will be lost");
}

void AddClean(CLI::App& app, Invocation& invocation) {
    CLI::App* clean = app.add_subcommand(
        "clean", "Remove every character a camera cannot edit (the category stays as it is)");
    AddFileArgument(clean, invocation, "Preset file to clean, - for standard input");
    CLI::Option* output =
        clean->add_option("-o,--output", invocation.output, "Save to OUT, - for standard output")
            ->type_name("OUT");
    CLI::Option* inPlace = clean->add_flag("--in-place", invocation.inPlace, "Save over FILE");
    AddForceFlag(clean, invocation);
    clean->add_flag("--ascii", invocation.ascii,
                    "First turn each character into its plain Latin form (Zürich: Zurich)");
    // Runs after parsing: count() sums the uses of both options, so giving neither (0) or both (2)
    // is rejected.
    clean->callback([&invocation, output, inPlace] {
        if (output->count() + inPlace->count() != 1) {
            throw CLI::ValidationError("clean needs exactly one of -o OUT and --in-place");
        }
        invocation.verb = &RunClean;
    });
}

}  // namespace

// The Invocation is captured by reference, so it must outlive the parse. The verb is captured by
// value. The subcommand is returned so the caller can add options to it.
CLI::App* AddVerb(CLI::App& app, const std::string& name, const std::string& description,
                  Invocation& invocation, Verb verb) {
    CLI::App* sub = app.add_subcommand(name, description);
    sub->callback([&invocation, verb] { invocation.verb = verb; });
    return sub;
}

void AddCommands(CLI::App& app, Invocation& invocation) {
    // Exactly one verb must be given, so `invocation.verb` is set once per parse.
    app.require_subcommand(1);

    AddFileArgument(AddVerb(app, "read", "Print a preset file as JSON", invocation, &RunRead),
                    invocation, "Preset file, - for standard input");
    AddForceFlag(AddVerb(app, "format",
                         "Print the preset file text for a JSON preset read from standard input",
                         invocation, &RunFormat),
                 invocation);
    CLI::App* write =
        AddVerb(app, "write", "Save a JSON preset read from standard input", invocation, &RunWrite);
    AddFileArgument(write, invocation, "Preset file to write, - for standard output");
    AddForceFlag(write, invocation);
    AddClean(app, invocation);

    CLI::App* check = AddVerb(app, "check", "Report what a camera would stumble on in presets",
                              invocation, &RunCheck);
    check->add_option("FILE", invocation.files, "Preset files, - for standard input")
        ->required()
        ->type_name("");
    check->add_flag("--json", invocation.json, "Report as a JSON array");

    CLI::App* card =
        AddVerb(app, "card", "Save a preset onto a memory card as NIKON/IPTC/NCIPTC01.NMS",
                invocation, &RunCard);
    card->add_option("CARD_DIR", invocation.cardDir, "Top folder of the memory card")
        ->required()
        ->type_name("");
    AddFileArgument(card, invocation, "Preset file to save, - for standard input");
    AddForceFlag(card, invocation);

    // The photo and undo verbs are added by their own functions, sharing the same Invocation.
    AddPhotoCommands(app, invocation);
    AddUndoCommand(app, invocation);
}

}  // namespace quorvane::cli
