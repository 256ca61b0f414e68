/*
 * Holds one asset root for the whole process, chosen on first use, and joins relative names to it.
 * Reading, setting and resolving share the same stored path, so a new root affects only later
 * Resolve calls.
 */
#include "engine/core/asset_paths.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/version.h"
#include "engine/device/asset_location.h"

namespace engine {
namespace {

std::filesystem::path& RootStorage() {
  static std::filesystem::path root = [] {
    // Registered once, on first use; the hook chooses the default again, dropping a root given to
    // SetRoot.
    ProcessState::OnReset([] {
      root = AssetLocation::Choose(DEFAULT_ASSET_ROOT, AssetLocation::ExecutableFolder());
    });
    std::filesystem::path chosen =
        AssetLocation::Choose(DEFAULT_ASSET_ROOT, AssetLocation::ExecutableFolder());
    Log::Debug("Default assets folder: {}", chosen.string());
    return chosen;
  }();
  return root;
}

}  // namespace

const std::filesystem::path& AssetPaths::Root() {
  return RootStorage();
}
void AssetPaths::SetRoot(std::filesystem::path root) {
  RootStorage() = std::move(root);
}
std::filesystem::path AssetPaths::Resolve(std::string_view relative) {
  return RootStorage() / std::filesystem::path(std::string(relative));
}

}  // namespace engine
