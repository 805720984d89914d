/*
 * Routes the files the window is given to the right handler: photos go to the photo code, a single
 * other file opens as a preset, and anything else is refused through RefuseSeveralFiles or
 * RefuseDrop.
 */
#include "file_opening.h"

#include <algorithm>

#include "file_kind.h"
#include "main.h"
#include "photo_drop.h"
#include "photo_opening.h"

void OpenChosenFiles(TForm1& window, const QStringList& paths) {
    if (paths.isEmpty()) {
        return;
    }
    // Every path must be a photo for the photo route, so a preset chosen together with a photo
    // falls through to the count check and is refused.
    if (std::all_of(paths.begin(), paths.end(), IsPhotoFile)) {
        TakePhotos(window, paths);
    } else if (paths.size() == 1) {
        window.OpenPresetFile(paths.front());
    } else {
        RefuseSeveralFiles(&window);
    }
}

void OpenGivenFile(TForm1& window, const QString& path) {
    if (IsPhotoFile(path)) {
        TakePhotoValues(window, path);
    } else {
        window.OpenPresetFile(path);
    }
}

void TakeDrop(TForm1& window, const QList<QUrl>& urls) {
    const DroppedFiles dropped = ClassifyDrop(urls);
    switch (dropped.kind) {
        case DroppedFiles::Kind::Preset:
            window.OpenPresetFile(dropped.paths.front());
            return;
        case DroppedFiles::Kind::Photo:
        case DroppedFiles::Kind::Photos:
            TakePhotos(window, dropped.paths);
            return;
        case DroppedFiles::Kind::Refused:
            RefuseDrop(&window);
            return;
    }
}
