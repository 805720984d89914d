#pragma once
// How the companion words what goes to the terminal: each error line names the program and
// ends with the reason where there is one, and no control character reaches the terminal raw.

#include <exception>
#include <string>
#include <string_view>

namespace quorvane::cli {

inline constexpr std::string_view kMessagePrefix = "quorvane-cli: ";

// `text` in display form (stray bytes as their Latin-1 characters) with every control
// character (C0, DEL, C1) escaped as in JSON, e.g. "\n", "\u001b", "\u009b".
std::string EscapeControls(std::string_view text);

// `text` line by line through EscapeControls, each line's LF kept: a file's text as a terminal
// is to show it.
std::string EscapeControlsInLines(std::string_view text);

// JSON text with DEL and the C1 controls escaped too, which JSON allows raw in strings; the
// line breaks and spaces of its layout stay. The same value reads back.
std::string EscapeControlsInJson(std::string_view json);

// what(), and after ": " the reason where the error carries one.
std::string ErrorText(const std::exception& error);

// Writes "quorvane-cli: " + EscapeControls(line) and a line break to standard error.
void PrintErrorLine(std::string_view line);

}  // namespace quorvane::cli
