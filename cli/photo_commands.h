#pragma once
// The verbs that bridge presets and photos: import, export and apply.

#include <CLI/CLI.hpp>

#include "commands.h"

namespace quorvane::cli {

// Registers import, export and apply on `app`, filling `invocation` as AddCommands does.
void AddPhotoCommands(CLI::App& app, Invocation& invocation);

}  // namespace quorvane::cli
