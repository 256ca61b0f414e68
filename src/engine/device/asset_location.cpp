/*
 * Finds the assets folder from where the running binary lies. ExecutableFolder turns a failed
 * lookup into an empty path, which Choose answers with the build root.
 */
#include "engine/device/asset_location.h"

#include <system_error>

namespace engine {

std::filesystem::path AssetLocation::Installed(const std::filesystem::path& executableFolder) {
  // Works on the text alone: /usr/bin gives /usr/share/drellin, whether or not either folder
  // exists.
  return (executableFolder / ".." / "share" / "drellin").lexically_normal();
}

std::filesystem::path AssetLocation::Choose(const std::filesystem::path& buildRoot,
                                            const std::filesystem::path& executableFolder) {
  if (executableFolder.empty()) return buildRoot;
  std::filesystem::path installed = Installed(executableFolder);
  // The overload with an error code does not throw; a folder that cannot be examined counts as
  // missing.
  std::error_code error;
  return std::filesystem::is_directory(installed, error) ? installed : buildRoot;
}

std::filesystem::path AssetLocation::ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path{} : executable.parent_path();
}

}  // namespace engine
