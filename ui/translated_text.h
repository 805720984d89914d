#pragma once
// The core's texts in the window's language: each source looked up in the window's
// translations, then filled with what it names.

#include <QString>

#include "user_text.h"

// `text` as the user reads it: its source and its arguments' translated, a field named by its
// on-screen name, and whatever has no translation in English as the companion prints it.
QString Translated(const quorvane::UserText& text);

// `sentence` ended with the window language's full stop, unless it ends with a full stop
// already.
QString WithFullStop(QString sentence);
