#pragma once
// The photo layer, loaded the first time the window needs it: until then the editor maps neither
// exiv2 nor the photo code. The library sits beside the editor in the build tree and in the
// private library folder once installed.

#include <QLibrary>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "preset_record.h"

namespace quorvane::photo {
class WindowBridge;
struct ForeignChoice;
}

class PhotoLibrary {
  public:
    // The folders searched, in order: the editor's own, then the installed private one.
    static QStringList SearchFolders();

    // True once the library is mapped; nothing here loads it.
    bool Loaded() const { return bridge_ != nullptr; }

    // The record `quorvane-cli import PATH` gives, the profile name being the file's stem. The
    // library is loaded on the calling thread, then the import runs on a thread of its own while
    // the calling one handles its events (RunWhileHandlingEvents). `wanted` is asked meanwhile
    // and once the import has ended: when false (say the window was closed), the import is
    // stopped, its worker killed, and nothing is returned and nothing thrown; so too when the
    // application quits meanwhile. Otherwise throws the PresetError the import raised, with its
    // text and reason; and a PresetError, before any import, when the library cannot be loaded.
    std::optional<quorvane::PresetRecord> ImportPhoto(const QString& path,
                                                      const std::function<bool()>& wanted);

    // The presets of another program's file at `path`, as `quorvane-cli import` reads them.
    // Loads the library; throws as ImportPhoto does, and the PresetError the reading raised.
    std::vector<quorvane::photo::ForeignChoice> ReadForeignPresets(const QString& path);

    // `record` cleaned as `quorvane-cli clean --ascii` cleans it: each character turned into its
    // plain Latin form, then what a camera cannot edit removed. Loads the library; throws as
    // ImportPhoto does.
    quorvane::PresetRecord CleanToAscii(const quorvane::PresetRecord& record);

    // `paths` with each folder replaced by the photos in it and its subfolders, as
    // `quorvane-cli apply` finds them. Loads the library; throws as ImportPhoto does, also for a
    // folder that cannot be listed.
    QStringList PhotosIn(const QStringList& paths);

    // One line for each of `record`'s fields that some of `paths` already hold a value of their
    // own for ("312 of 800 photos have their own value for Caption."), translated; read by the
    // photo workers while the calling thread handles its events. Nothing when `wanted` said
    // false meanwhile. Loads the library; throws as ImportPhoto does.
    std::optional<QStringList> HeldValueLines(const quorvane::PresetRecord& record,
                                              const QStringList& paths,
                                              const std::function<bool()>& wanted);

    // The photo layer's entry, whose calls may be made on any thread; loads the library, on the
    // calling thread. Throws a PresetError when it cannot be loaded.
    quorvane::photo::WindowBridge& Bridge();

  private:
    QLibrary library_;
    quorvane::photo::WindowBridge* bridge_ = nullptr;
};
