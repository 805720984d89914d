#pragma once
// Another program's preset opened or dropped: its values taken as a photo's are, the one wanted
// asked for in a list when the file holds several, and what no field takes said once.

#include <QString>
#include <QStringList>
#include <optional>

#include "preset_record.h"

class PhotoLibrary;
class QWidget;
class TForm1;

// The title the user picks among `titles` in a list ("ForeignPresetChoice"), nothing when the
// list is cancelled.
std::optional<int> AskWhichPreset(QWidget* window, const QString& path, const QStringList& titles);

// The record of the preset in the file at `path` that the user wants: the only one, or the one
// chosen in the list; nothing when the list was cancelled. A note ("ForeignPresetNote") names
// what the preset holds that no field takes. Throws the PresetError the reading raised.
std::optional<quorvane::PresetRecord> TakeForeignPreset(QWidget* window, PhotoLibrary& photos,
                                                        const QString& path);

// Another program's preset fills the fields as TakeForeignPreset gives it, Save as then
// starting in its folder; a cancelled list changes nothing. Errors propagate.
void TakeForeignValues(TForm1& window, const QString& path);
