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

}  // namespace quorvane
