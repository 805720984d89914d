/*
 * Reads the editor's command line in two stages. AnswerInfoOption scans the raw argv before the
 * toolkit exists, printing help or the version. ParseStartArguments later takes the list the
 * toolkit leaves, allows at most one file and refuses unknown options. In both, "--" ends the
 * options.
 */
#include "command_line.h"

#include <QFileInfo>
#include <cstdio>
#include <string_view>

namespace {

constexpr const char* kHelp =
    "Usage: quorvane [FILE]\n"
    "Edits a Nikon IPTC preset file (.NMS) in a window. FILE, when given, is opened at start:\n"
    "a preset, or a photo or XMP sidecar whose values then fill the fields.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The options of the Qt toolkit, such as -platform, are accepted as well.\n";

constexpr std::string_view kEndOfOptions = "--";

}  // namespace

std::optional<int> AnswerInfoOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // Anything after "--", even "--help", is left to ParseStartArguments as a file name.
        if (argument == kEndOfOptions) {
            break;
        }
        if (argument == "--help" || argument == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("quorvane %s\n", QUORVANE_VERSION);
            return 0;
        }
    }
    return std::nullopt;
}

StartArguments ParseStartArguments(const QStringList& arguments) {
    StartArguments result;
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Only the first "--" ends the options; a second "--" is then taken as a file name.
        if (options && argument == QLatin1String(kEndOfOptions.data())) {
            options = false;
            continue;
        }
        if (options && argument.startsWith(u'-')) {
            result.refusal =
                QString("quorvane: unknown option %1 (see quorvane --help)").arg(argument);
            // A refused result may still carry a file read before the fault: "a.nms -x" gives both
            // a file and a refusal.
            return result;
        }
        if (result.file) {
            result.refusal = "quorvane: only one file can be opened (see quorvane --help)";
            return result;
        }
        // Made absolute against the current folder: "a.nms" given in /tmp becomes /tmp/a.nms.
        result.file = QFileInfo(argument).absoluteFilePath();
    }
    return result;
}
