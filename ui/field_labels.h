#pragma once

#include <QString>

#include "preset_record.h"

// The field's on-screen label ("City:") in the window's language; the core's table holds the
// English.
QString FieldLabel(quorvane::PresetField field);

// The label without its colon, as a field is named inside a sentence ("City").
QString FieldName(quorvane::PresetField field);
