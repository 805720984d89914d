#pragma once
// The question asked before a save whose caption would not read back as it is written.

#include "preset_record.h"

class QWidget;

// True when the caption of `record` reads back as written, or when the user, told what the
// next Open would show instead, chose "Save anyway". Asks nothing for a caption without hazards.
bool CaptionMayBeSaved(QWidget* window, const quorvane::PresetRecord& record);
