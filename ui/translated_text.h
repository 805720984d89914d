#pragma once
// The core's texts in the window's language: each source looked up in the window's
// translations, then filled with what it names.

#include <QString>

#include "user_text.h"

// `text` as the user reads it: its source and its arguments' translated, a field named by its
// on-screen name, and whatever has no translation in English as the companion prints it.
QString Translated(const quorvane::UserText& text);

// A text with a count %n in the window's language, in the plural form its rules give for `count`:
// `source` is the English for any count but one, `one` for one, and the entry's comment.
QString CountedText(const char* context, const char* source, const char* one, qsizetype count);

// `sentence` ended with the window language's full stop, unless it ends with a full stop
// already.
QString WithFullStop(QString sentence);
