#include "photo_opening.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "busy_window.h"
#include "main.h"
#include "photo_drop.h"
#include "photo_writing.h"

namespace {

// The checks the saves run come first; the fields are read once, so what was checked is what
// is written.
void WritePresetIntoPhotos(TForm1& window, const QStringList& paths, bool keepTime,
                           bool keepExisting = false) {
    const quorvane::PresetRecord record = window.ReadAllFields();
    if (!window.MayBeSaved(record)) {
        return;
    }
    WritePhotos(&window, window.Photos().Bridge(), record, paths, keepTime, keepExisting);
}

// Folders given stand for the photos in them, found by the photo layer as apply finds them;
// nothing when they hold none (said so). A folder that cannot be listed throws.
std::optional<QStringList> PhotosInFolders(TForm1& window, const QStringList& given) {
    if (std::none_of(given.begin(), given.end(),
                     [](const QString& path) { return QFileInfo(path).isDir(); })) {
        return given;
    }
    QStringList photos = window.Photos().PhotosIn(given);
    if (photos.isEmpty()) {
        SayNoPhotosFound(&window);
        return std::nullopt;
    }
    return photos;
}

// How many of the photos hold values of their own the preset would replace, read before the
// question; nothing when the window was closed meanwhile.
std::optional<QStringList> HeldValueLines(TForm1& window, const QStringList& paths) {
    const BusyWindow busy(window, window.InputWidgets());
    return window.Photos().HeldValueLines(
        window.ReadAllFields(), paths,
        [&window, shown = window.isVisible()] { return window.isVisible() || !shown; });
}

}  // namespace

void TakePhotos(TForm1& window, const QStringList& given) {
    const std::optional<QStringList> found = PhotosInFolders(window, given);
    if (!found) {
        return;
    }
    const QStringList& paths = *found;
    if (paths.size() > 1 || paths != given) {
        const std::optional<QStringList> held = HeldValueLines(window, paths);
        if (!held) {
            return;
        }
        if (const PhotosAnswer answer = AskToWritePhotos(&window, paths, *held); answer.write) {
            WritePresetIntoPhotos(window, paths, answer.keepTime, answer.keepExisting);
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
