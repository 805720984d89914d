#include "commands.h"

#include <cstdio>

#include "camera_filter.h"
#include "card_path.h"
#include "check.h"
#include "cli_error.h"
#include "json_record.h"
#include "nms_writer.h"
#include "photo_commands.h"
#include "preset_io.h"
#include "transliteration.h"

namespace quorvane::cli {
namespace {

using Verb = int (*)(const Invocation&);

// A partial read must never be saved over anything: the rest of the file would be lost.
PresetRecord RequireWholePreset(const ParsedPreset& parsed) {
    if (parsed.stop) {
        throw RefusalError(std::string(parsed.stop->what()) +
                           "; the preset was read only in part and is not saved");
    }
    return parsed.record;
}

int RunRead(const Invocation& invocation) {
    const ParsedPreset parsed = ReadPreset(invocation.file);
    WriteStandardOutput(RecordToJson(parsed.record).dump(2) + "\n");
    if (parsed.stop) {
        throw *parsed.stop;  // what was read is out; the error still decides the exit status
    }
    return 0;
}

int RunFormat(const Invocation&) {
    WriteStandardOutput(FormatPresetText(RecordFromJson(ReadStandardInput())));
    return 0;
}

int RunWrite(const Invocation& invocation) {
    SaveRecord(RecordFromJson(ReadStandardInput()), invocation.file);
    return 0;
}

int RunClean(const Invocation& invocation) {
    PresetRecord record = RequireWholePreset(ReadPreset(invocation.file));
    if (invocation.ascii) {
        photo::CleanAllFieldsToAscii(record);
    } else {
        CleanAllFields(record);
    }
    SaveRecord(record, invocation.inPlace ? invocation.file : invocation.output);
    return 0;
}

// Every file is read before anything is printed, so a file that cannot be opened leaves
// standard output empty.
int RunCheck(const Invocation& invocation) {
    std::vector<LineList> contents;
    for (const std::string& file : invocation.files) {
        contents.push_back(LoadLines(file));
    }
    std::vector<Finding> findings;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        std::vector<Finding> found = CheckPreset(invocation.files[i], contents[i]);
        findings.insert(findings.end(), found.begin(), found.end());
    }
    std::string text;
    if (invocation.json) {
        text = FindingsToJson(findings).dump(2) + "\n";
    } else {
        for (const Finding& finding : findings) {
            text += FormatFinding(finding) + "\n";
        }
    }
    WriteStandardOutput(text);
    return findings.empty() ? 0 : kExitFindings;
}

// A folder that cannot be created is reported and the write still tried, as the editor does;
// the write then fails with the open error when the folder is really missing.
int RunCard(const Invocation& invocation) {
    const PresetRecord record = RequireWholePreset(ReadPreset(invocation.file));
    if (record.Get(PresetField::Profile).empty()) {
        throw RefusalError("You must enter a profile name.");
    }
    const std::string folder = CardFolderPath(invocation.cardDir);
    if (!CreateFolderPath(folder)) {
        std::fprintf(stderr, "Failed to create directory : %s\n", folder.c_str());
    }
    const std::string file = CardFilePath(invocation.cardDir);
    SavePresetToFile(record, file);
    WriteStandardOutput("File saved as " + file + "\n");
    return 0;
}

CLI::App* AddVerb(CLI::App& app, const std::string& name, const std::string& description,
                  Invocation& invocation, Verb verb) {
    CLI::App* sub = app.add_subcommand(name, description);
    sub->callback([&invocation, verb] { invocation.verb = verb; });
    return sub;
}

void AddFileArgument(CLI::App* sub, Invocation& invocation, const std::string& description) {
    sub->add_option("FILE", invocation.file, description)->required();
}

void AddClean(CLI::App& app, Invocation& invocation) {
    CLI::App* clean = app.add_subcommand(
        "clean", "Remove every character a camera cannot edit (the category stays as it is)");
    AddFileArgument(clean, invocation, "Preset file to clean, - for standard input");
    CLI::Option* output =
        clean->add_option("-o,--output", invocation.output, "Save to OUT, - for standard output");
    CLI::Option* inPlace = clean->add_flag("--in-place", invocation.inPlace, "Save over FILE");
    clean->add_flag("--ascii", invocation.ascii,
                    "First turn each character into its plain Latin form (Zürich: Zurich)");
    clean->callback([&invocation, output, inPlace] {
        if (output->count() + inPlace->count() != 1) {
            throw CLI::ValidationError("clean needs exactly one of -o OUT and --in-place");
        }
        invocation.verb = &RunClean;
    });
}

}  // namespace

void AddCommands(CLI::App& app, Invocation& invocation) {
    app.require_subcommand(1);

    AddFileArgument(AddVerb(app, "read", "Print a preset file as JSON", invocation, &RunRead),
                    invocation, "Preset file, - for standard input");
    AddVerb(app, "format", "Print the preset file text for a JSON preset read from standard input",
            invocation, &RunFormat);
    AddFileArgument(
        AddVerb(app, "write", "Save a JSON preset read from standard input", invocation, &RunWrite),
        invocation, "Preset file to write, - for standard output");
    AddClean(app, invocation);

    CLI::App* check = AddVerb(app, "check", "Report what a camera would stumble on in presets",
                              invocation, &RunCheck);
    check->add_option("FILE", invocation.files, "Preset files, - for standard input")->required();
    check->add_flag("--json", invocation.json, "Report as a JSON array");

    CLI::App* card =
        AddVerb(app, "card", "Save a preset onto a memory card as NIKON/IPTC/NCIPTC01.NMS",
                invocation, &RunCard);
    card->add_option("CARD_DIR", invocation.cardDir, "Top folder of the memory card")->required();
    AddFileArgument(card, invocation, "Preset file to save, - for standard input");

    AddPhotoCommands(app, invocation);
}

}  // namespace quorvane::cli
