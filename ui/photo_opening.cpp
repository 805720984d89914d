#include "photo_opening.h"

#include <optional>

#include "busy_window.h"
#include "main.h"
#include "photo_drop.h"
#include "photo_writing.h"

namespace {

// The checks the saves run come first; the fields are read once, so what was checked is what
// is written.
void WritePresetIntoPhotos(TForm1& window, const QStringList& paths, bool keepTime) {
    const quorvane::PresetRecord record = window.ReadAllFields();
    if (!window.MayBeSaved(record)) {
        return;
    }
    WritePhotos(&window, window.Photos().Bridge(), record, paths, keepTime);
}

}  // namespace

void TakePhotos(TForm1& window, const QStringList& paths) {
    if (paths.size() > 1) {
        if (const PhotosAnswer answer = AskToWritePhotos(&window, paths); answer.write) {
            WritePresetIntoPhotos(window, paths, answer.keepTime);
        }
        return;
    }
    switch (AskAboutPhoto(&window, paths.front())) {
        case PhotoAnswer::TakeValues:
            TakePhotoValues(window, paths.front());
            return;
        case PhotoAnswer::WritePreset:
            WritePresetIntoPhotos(window, paths, PhotosKeepTheirTime());
            return;
        case PhotoAnswer::Cancel:
            return;
    }
}

// The photo's values are to replace the fields: whatever the user typed or ran while it is read
// would be overwritten unseen, so the window takes no input until they are there.
void TakePhotoValues(TForm1& window, const QString& path) {
    std::optional<quorvane::PresetRecord> record;
    {
        const BusyWindow busy(window, window.InputWidgets());
        // Closed meanwhile, the window has nobody to show the values or the error to.
        record = window.Photos().ImportPhoto(
            path, [&window, shown = window.isVisible()] { return window.isVisible() || !shown; });
    }
    if (record) {
        window.FillAllFields(*record);
    }
}
