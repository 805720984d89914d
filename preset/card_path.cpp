#include "card_path.h"

#include <sys/stat.h>

#include <vector>

namespace quorvane {
namespace {

constexpr std::string_view kCardFolder = "NIKON/IPTC";
constexpr std::string_view kCardFileName = "NCIPTC01.NMS";

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Each folder of `path` from the outermost in: "/a/b" gives "/a", "/a/b". Doubled and trailing
// separators start no level of their own.
std::vector<std::string> FolderLevels(std::string_view path) {
    std::vector<std::string> levels;
    for (std::size_t end = 1; end <= path.size(); ++end) {
        const bool endsComponent = end == path.size() || path[end] == '/';
        if (endsComponent && path[end - 1] != '/') {
            levels.emplace_back(path.substr(0, end));
        }
    }
    return levels;
}

// Checked again after a failed mkdir: another process may have created the level meanwhile.
bool CreateLevel(const std::string& level) {
    return IsFolder(level) || ::mkdir(level.c_str(), 0777) == 0 || IsFolder(level);
}

}  // namespace

std::string AppendSeparator(std::string_view path) {
    std::string result(path);
    if (!result.ends_with('/')) {
        result += '/';
    }
    return result;
}

std::string CardFolderPath(std::string_view cardDir) {
    return AppendSeparator(cardDir) + std::string(kCardFolder);
}

std::string CardFilePath(std::string_view cardDir) {
    return AppendSeparator(CardFolderPath(cardDir)) + std::string(kCardFileName);
}

bool CreateFolderPath(const std::string& path) {
    const std::vector<std::string> levels = FolderLevels(path);
    if (levels.empty()) {
        return IsFolder(path);  // "/" or "//": only the root, which cannot be created
    }
    for (const std::string& level : levels) {
        if (!CreateLevel(level)) {
            return false;
        }
    }
    return true;
}

std::string FileInTheWay(const std::string& path) {
    for (const std::string& level : FolderLevels(path)) {
        struct stat st {};
        if (::stat(level.c_str(), &st) != 0) {
            return {};  // nothing below a missing level exists either
        }
        if (!S_ISDIR(st.st_mode)) {
            return level;
        }
    }
    return {};
}

}  // namespace quorvane
