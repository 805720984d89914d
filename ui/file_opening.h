#pragma once
// What the window does with the files it is given, by Open, at start-up or by a drop: a preset
// opens into the fields, photos and sidecars are asked about, anything else is refused.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class TForm1;

// Open after its dialog: photos and sidecars (all of `paths`, by their content) are asked
// about as a drop of them is; one other file opens as OpenPresetFile; several that are not
// all photos are refused with the fields unchanged. Errors propagate.
void OpenChosenFiles(TForm1& window, const QStringList& paths);

// The start-up's file: a photo or XMP sidecar by its content (IsPhotoFile) fills the fields
// as TakePhotoValues does, any other file opens as OpenPresetFile. Errors propagate.
void OpenGivenFile(TForm1& window, const QString& path);

// Files dropped onto the window: one preset opens as Open opens it, one photo or several are
// asked about, anything else is refused with the fields unchanged. Errors propagate.
void TakeDrop(TForm1& window, const QList<QUrl>& urls);
