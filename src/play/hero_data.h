#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class RuntimeAnimatorController;
}

// One hero of the catalogue. An empty record (id 0, no name) stands for "no such hero".
struct HeroData {
  std::string Name;
  std::int32_t HeroId = 0;
  // Sprite name of the hero's picture in the shop.
  std::string Image;
  std::shared_ptr<const engine::RuntimeAnimatorController> AnimatorController;
  // Coins.
  std::int64_t Price = 0;
};
