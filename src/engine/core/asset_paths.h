#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Where the game reads its data and art: one root folder. By default the installed share/drellin
// beside the binary's folder, or, run from the build tree, the build's assets folder (repository
// data copied there and the generated art and sound); `--assets DIR` points elsewhere.
class AssetPaths {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  // A path below the root for a relative asset name such as "atlases/ui.json".
  static std::filesystem::path Resolve(std::string_view relative);
};

}  // namespace engine
