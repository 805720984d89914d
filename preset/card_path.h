#pragma once
// Where a preset goes on a memory card, and creating the folders on the way there. Shared by
// the editor's save-to-card command and the companion's card verb; no GUI.

#include <string>
#include <string_view>

namespace quorvane {

// `path` with one "/" appended unless it already ends in one; the empty text gives "/".
std::string AppendSeparator(std::string_view path);

// The folder a camera reads presets from: AppendSeparator(cardDir) + "NIKON/IPTC". Never ends
// in "/"; a card folder of "/" gives "/NIKON/IPTC".
std::string CardFolderPath(std::string_view cardDir);

// The preset file on the card: CardFolderPath(cardDir) + "/NCIPTC01.NMS".
std::string CardFilePath(std::string_view cardDir);

// Creates every missing folder of `path`, the outermost first. True when the folder exists
// afterwards (also when it existed already, then nothing is created); false as soon as one
// level cannot be created, e.g. a file stands in its place or the medium is read-only. Levels
// created before a failure stay. The empty path gives false. Throws nothing.
bool CreateFolderPath(const std::string& path);

// The outermost level of `path` that exists but is not a folder (a file named NIKON where the
// card's folder belongs), so that a failed CreateFolderPath can name it; empty when there is
// none. Links are followed, as CreateFolderPath follows them.
std::string FileInTheWay(const std::string& path);

}  // namespace quorvane
