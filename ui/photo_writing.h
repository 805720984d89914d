#pragma once
// Writing the preset into photos from the window: the photo layer's apply on a worker thread,
// a progress dialog that can stop it, and one summary box afterwards.

#include <QStringList>

#include "preset_record.h"

class QWidget;

namespace quorvane::photo {
class WindowBridge;
}

// Writes `record` into each of `paths` through `bridge` as `quorvane-cli apply` does (raw
// files get sidecars), while the window-modal progress dialog "PhotosProgress" counts the
// photos done and the window goes on handling its events. Cancel there stops the run at the
// edge of the batch being written: the photos not yet done stay as they were. Then the box
// "PhotosSummary" says how many were written, and each one that was not with its reason; it
// ends with the line the companion ends the run with. Its "Undo" button takes the run back
// behind the same progress dialog, and the box "UndoSummary" says how many photos are as they
// were and why any other is not. With `keepTime`, every photo keeps its modification time; with
// `keepExisting`, every value a photo already holds.
// SIGTERM, SIGINT or SIGHUP meanwhile stop the run as Cancel does; then, instead of the summary,
// the signal is raised again under the handling it had before (by default, the program ends).
void WritePhotos(QWidget* window, const quorvane::photo::WindowBridge& bridge,
                 const quorvane::PresetRecord& record, const QStringList& paths, bool keepTime,
                 bool keepExisting);
