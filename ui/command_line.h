#pragma once
// The editor's own command line: an optional preset file to open, --help and --version.

#include <QString>
#include <QStringList>
#include <optional>

// Before the toolkit starts: answers --help or --version on standard output, so that neither
// needs a display. The exit status 0 when one was answered; nothing otherwise.
std::optional<int> AnswerInfoOption(int argc, char** argv);

struct StartArguments {
    std::optional<QString> file;  // absolute, as the open dialog would give it
    QString refusal;              // one line for standard error; empty when the line is fine
};

// `arguments` as the toolkit leaves them (its own options taken out), the program first. At most
// one file; "--" ends the options, so a file may begin with "-".
StartArguments ParseStartArguments(const QStringList& arguments);

// Exit status for a refused command line.
inline constexpr int kExitUsage = 2;
