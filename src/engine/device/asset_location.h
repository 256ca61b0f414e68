#pragma once

#include <filesystem>

namespace engine {

// Where the game finds its data and art when no `--assets` is given. An installed game keeps them
// in share/drellin beside the binary's folder (PREFIX/bin/drellin reads PREFIX/share/drellin); a
// game run from its build tree has no such folder and reads the build's assets folder.
class AssetLocation {
 public:
  // The installed assets folder of a binary that lies in `executableFolder`.
  static std::filesystem::path Installed(const std::filesystem::path& executableFolder);
  // Installed(executableFolder) when that folder exists, else `buildRoot`. An empty
  // `executableFolder` (unknown) gives `buildRoot`.
  static std::filesystem::path Choose(const std::filesystem::path& buildRoot,
                                      const std::filesystem::path& executableFolder);
  // The folder of the running binary, symbolic links resolved; empty when the system cannot say.
  static std::filesystem::path ExecutableFolder();
};

}  // namespace engine
