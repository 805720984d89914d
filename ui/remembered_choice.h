#pragma once
// What the window remembers of the user's choices between runs: one settings file,
// ~/.config/quorvane/quorvane.conf, a key for each choice.

#include <QString>

// The choice remembered under `key`, or `fallback` when none was made yet.
bool RememberedChoice(const QString& key, bool fallback);

// Remembers `value` under `key` for the next run.
void RememberChoice(const QString& key, bool value);
