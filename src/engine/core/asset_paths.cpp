#include "engine/core/asset_paths.h"

#include <string>
#include <utility>

#include "engine/core/process_state.h"
#include "engine/core/version.h"

namespace engine {
namespace {

std::filesystem::path& RootStorage() {
  static std::filesystem::path root = [] {
    ProcessState::OnReset([] { root = DEFAULT_ASSET_ROOT; });
    return std::filesystem::path(DEFAULT_ASSET_ROOT);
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
