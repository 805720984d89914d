/*
 * Builds the user-facing texts of the file-layer errors. Each constructor fills a translatable
 * sentence with a path or index, kept verbatim, and hands any reason to PresetError, which stores
 * both as UserText along with their English. TextWithReason joins a text and a non-empty reason
 * into one line, and ReasonFromErrno gives the system's words for an errno value.
 */
#include "preset_error.h"

#include <cstring>

namespace quorvane {

UserText TextWithReason(const PresetError& error) {
    return TextWithReason(error.text(), error.reasonText());
}

UserText TextWithReason(UserText text, UserText reason) {
    // With no reason there is nothing to join. A FileChangedError, which is built without one,
    // yields its sentence alone rather than one ending in ": ".
    if (reason.empty()) {
        return text;
    }
    //: An error followed by its reason, as one line.
    return {Translatable("FileError", "%1: %2"), {std::move(text), std::move(reason)}};
}

UserText ReasonFromErrno(int error) {
    // Kept verbatim, because strerror already answers in the language of the program's locale.
    return UserText::Verbatim(std::strerror(error));
}

FileOpenError::FileOpenError(const std::string& path, UserText reason)
    : PresetError(
          {Translatable("FileError", "Unable to open file \"%1\""), {UserText::Verbatim(path)}},
          std::move(reason)) {}

FileWriteError::FileWriteError(const std::string& path, UserText reason)
    : PresetError(
          {Translatable("FileError", "Unable to write file \"%1\""), {UserText::Verbatim(path)}},
          std::move(reason)) {}

FileChangedError::FileChangedError(const std::string& path)
    : PresetError(UserText(Translatable("FileError",
                                        "\"%1\" was changed by another program while it was being "
                                        "written; left as it is"),
                           {UserText::Verbatim(path)})) {}

FolderFlushError::FolderFlushError(const std::string& path, UserText reason)
    : PresetError({Translatable("FileError",
                                "\"%1\" was written, but its folder could not be flushed to the "
                                "medium"),
                   {UserText::Verbatim(path)}},
                  std::move(reason)) {}

ListIndexError::ListIndexError(std::size_t index)
    : PresetError(UserText(Translatable("FileError", "List index (%1) out of bounds"),
                           {UserText::Verbatim(std::to_string(index))})),
      index_(index) {}

}  // namespace quorvane
