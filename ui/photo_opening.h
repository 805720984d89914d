#pragma once
// A photo or several given to the window: the user is asked, then the fields take one photo's
// values or the preset is written into the photos.

#include <QString>
#include <QStringList>

class TForm1;

// Several photos are asked about with AskToWritePhotos, one with AskAboutPhoto; the answer is
// carried out. A folder stands for the photos in it and its subfolders (always asked about as
// several), and the question says first how many of them hold values of their own the preset
// would replace. Errors propagate.
void TakePhotos(TForm1& window, const QStringList& paths);

// Take its values: the fields get the record `quorvane-cli import PATH` gives, read through
// the photo layer, which this loads. The photo is read on a thread of its own; meanwhile the
// window handles its events (it repaints and can be closed) but is busy (BusyWindow): no
// field, toolbar command or drop takes input. An error propagates with the fields as they
// were. A window closed meanwhile gets neither the values nor the error.
void TakePhotoValues(TForm1& window, const QString& path);
