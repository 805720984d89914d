#pragma once
// The file the editor was started with, opened once its window is shown.

#include <QString>

class TForm1;

// Opens `path` into `window`: a photo or XMP sidecar fills the fields as its import does, any
// other file opens as Open does after its dialog. A file or list error, or a photo that cannot
// be read, is shown in the error report; false when the user chose Quit there.
bool OpenStartFile(TForm1& window, const QString& path);
