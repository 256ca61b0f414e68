#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "image.h"

namespace assetgen {

// The sizes in pixels the game's icon is drawn at, each at its own size so small ones stay crisp:
// the window's icon and the desktop's icon theme sizes.
inline constexpr std::array<int, 4> ICON_SIZES{48, 64, 128, 256};

// The game's icon, `size` pixels square: the hero leaping for a coin on a grassy ledge under a
// blue sky, the shadow that replays the hero's path a step behind, all in a rounded tile.
Image GameIcon(int size);
// The file name of the icon of `size` pixels below the assets folder: "icons/drellin-48.png".
std::string IconFileName(int size);
// Writes every size of ICON_SIZES below `root`. False, with the file and the reason in `error`,
// when a file cannot be written.
bool GenerateIcons(const std::filesystem::path& root, std::string& error);

}  // namespace assetgen
