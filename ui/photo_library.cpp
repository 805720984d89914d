/*
 * Loads the photo library on first use and forwards the window's photo requests to the bridge it
 * exposes, turning each error the bridge returns as data into a thrown PresetError. Bridge() finds
 * and maps the library once and caches the pointer; every other method calls it first, so a load
 * failure is thrown before any work starts. The import and held-values calls run on a worker while
 * the calling thread handles events. They check `wanted` afterwards, so a window closed meanwhile
 * gets neither a result nor an error.
 */
#include "photo_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "background_work.h"
#include "byte_text.h"
#include "preset_error.h"
#include "translated_text.h"
#include "window_bridge.h"

namespace {

constexpr const char* kLibraryFile = "libquorvane-photo.so";

}  // namespace

QStringList PhotoLibrary::SearchFolders() {
    const QString own = QCoreApplication::applicationDirPath();
    // The macro is a string literal joined to "/" at compile time; cleanPath folds any ".." in it
    // into a plain path.
    return {own, QDir::cleanPath(own + "/" QUORVANE_PHOTO_LIBRARY_FROM_BINDIR)};
}

namespace {

quorvane::PresetError LoadError(quorvane::UserText reason) {
    return quorvane::PresetError(
        //: The photo library is the program library that reads and writes photos' metadata,
        //: not a collection of the user's photos.
        quorvane::Translatable("PhotoLibrary", "Unable to load the photo library"),
        std::move(reason));
}

// The error a bridge call ended with, raised again as it was raised in the library.
void ThrowIfFailed(const std::optional<quorvane::photo::BridgeError>& error) {
    if (error) {
        throw quorvane::PresetError(error->text, error->reason);
    }
}

}  // namespace

quorvane::photo::WindowBridge& PhotoLibrary::Bridge() {
    // Once set, the bridge pointer is reused; the library is searched for and mapped only on the
    // first call that succeeds.
    if (bridge_ != nullptr) {
        return *bridge_;
    }
    QStringList tried;
    for (const QString& folder : SearchFolders()) {
        const QString path = folder + "/" + kLibraryFile;
        // Only files that do not exist are listed in `tried`. The first one found ends the search,
        // so a later folder is never used as a fallback.
        if (!QFileInfo::exists(path)) {
            tried << path;
            continue;
        }
        library_.setFileName(path);
        // Every symbol bound now, so that a missing dependency is told here, not mid-import.
        library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        const auto entry = reinterpret_cast<quorvane::photo::WindowBridgeEntry>(
            library_.resolve(quorvane::photo::kWindowBridgeEntry));
        // A file that exists but does not resolve throws at once with QLibrary's own error text,
        // without trying the remaining folders.
        if (entry == nullptr) {
            throw LoadError(quorvane::UserText::Verbatim(ToBytes(library_.errorString())));
        }
        bridge_ = entry();
        return *bridge_;
    }
    //: %1 is the list of files looked for.
    throw LoadError({quorvane::Translatable("PhotoLibrary", "Not found: %1"),
                     {quorvane::UserText::Verbatim(ToBytes(tried.join(", ")))}});
}

std::vector<quorvane::photo::ForeignChoice> PhotoLibrary::ReadForeignPresets(const QString& path) {
    quorvane::photo::ForeignOutcome outcome = Bridge().ReadForeignPresets(ToBytes(path));
    ThrowIfFailed(outcome.error);
    return std::move(outcome.presets);
}

quorvane::PresetRecord PhotoLibrary::CleanToAscii(const quorvane::PresetRecord& record) {
    quorvane::photo::CleanOutcome outcome = Bridge().CleanToAscii(record);
    ThrowIfFailed(outcome.error);
    return std::move(outcome.record);
}

std::optional<QStringList> PhotoLibrary::HeldValueLines(const quorvane::PresetRecord& record,
                                                        const QStringList& paths,
                                                        const std::function<bool()>& wanted) {
    // Loading happens here, on the calling thread, so a load error is thrown before the worker
    // starts.
    const quorvane::photo::WindowBridge& bridge = Bridge();
    std::vector<std::string> photos;
    for (const QString& path : paths) {
        photos.push_back(ToBytes(path));
    }
    quorvane::photo::HeldOutcome outcome;
    RunWhileHandlingEvents(
        [&](std::stop_token stop) {
            // The bridge polls the callback, which reports whether RunWhileHandlingEvents has
            // asked the worker to stop.
            outcome =
                bridge.HeldValueLines(record, photos, [stop] { return stop.stop_requested(); });
        },
        wanted);
    // `wanted` is asked again after the worker ends, because the window may have closed just as
    // the reading finished. In that case any error in the outcome is dropped, not thrown.
    if (outcome.stopped || !wanted()) {
        return std::nullopt;
    }
    ThrowIfFailed(outcome.error);
    QStringList lines;
    for (const quorvane::UserText& line : outcome.lines) {
        lines << Translated(line);
    }
    return lines;
}

// Unlike the import and held-values calls, the folder search runs on the calling thread, with no
// worker and no `wanted` check.
QStringList PhotoLibrary::PhotosIn(const QStringList& paths) {
    std::vector<std::string> given;
    for (const QString& path : paths) {
        given.push_back(ToBytes(path));
    }
    const quorvane::photo::PhotosOutcome outcome = Bridge().PhotosIn(given);
    ThrowIfFailed(outcome.error);
    QStringList photos;
    for (const std::string& photo : outcome.photos) {
        photos << ToQString(photo);
    }
    return photos;
}

std::optional<quorvane::PresetRecord> PhotoLibrary::ImportPhoto(
    const QString& path, const std::function<bool()>& wanted) {
    const quorvane::photo::WindowBridge& bridge = Bridge();
    const std::string photo = ToBytes(path);
    // The bridge gives every error as data, so nothing is thrown on the import's thread.
    quorvane::photo::ImportOutcome outcome;
    RunWhileHandlingEvents(
        [&](std::stop_token stop) {
            outcome = bridge.ImportPhoto(photo, {}, [stop] { return stop.stop_requested(); });
        },
        wanted);
    // Checked before the error, so a stopped import or a closed window returns nothing even when
    // the outcome also holds an error.
    if (outcome.stopped || !wanted()) {
        return std::nullopt;
    }
    ThrowIfFailed(outcome.error);
    return std::move(outcome.record);
}
