#pragma once
// undo: an apply taken back from the undo journal, or the list of those that can be.

#include <CLI/CLI.hpp>

#include "commands.h"

namespace quorvane::cli {

// Registers undo on `app`, filling `invocation` as AddCommands does.
void AddUndoCommand(CLI::App& app, Invocation& invocation);

}  // namespace quorvane::cli
