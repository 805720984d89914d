#pragma once
// Errors of the file layer and of the line list. Their what() is the exact text the user sees;
// only the application's error report shows them.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace quorvane {

class PresetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// "Unable to open file "<path>"": a file that cannot be opened, created, locked or read.
class FileOpenError : public PresetError {
  public:
    explicit FileOpenError(const std::string& path)
        : PresetError("Unable to open file \"" + path + "\"") {}
};

// "Unable to write file "<path>"": a short or failed write, flush or close after the open.
class FileWriteError : public PresetError {
  public:
    explicit FileWriteError(const std::string& path)
        : PresetError("Unable to write file \"" + path + "\"") {}
};

// "List index (<n>) out of bounds": a read past the last line of a line list.
class ListIndexError : public PresetError {
  public:
    explicit ListIndexError(std::size_t index)
        : PresetError("List index (" + std::to_string(index) + ") out of bounds"), index_(index) {}
    std::size_t index() const { return index_; }

  private:
    std::size_t index_;
};

}  // namespace quorvane
