/*
 * Serves sprite names from a dictionary built in Start, and hero animators from two lists matched
 * by index. GetSprite finds nothing until Start has run, whereas GetHeroAnimator reads the lists
 * directly.
 */
#include "play/sprite_manager.h"

#include "engine/core/log.h"

void SpriteManager::Awake() {
  DestroyExtraObjects(*this);
}

void SpriteManager::Start() {
  _SpriteDict.clear();
  for (const std::string& sprite : _AllSprites) {
    // emplace keeps the first entry, so a repeated name only causes a warning.
    if (!_SpriteDict.emplace(sprite, sprite).second) {
      engine::Log::Warning("SpriteManager: sprite {0} is listed twice", sprite);
    }
  }
}

std::optional<std::string> SpriteManager::GetSprite(std::string_view name) const {
  auto found = _SpriteDict.find(name);
  if (found == _SpriteDict.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<const engine::RuntimeAnimatorController> SpriteManager::GetHeroAnimator(
    std::int32_t heroId) const {
  if (heroId == _DefaultHeroId) return _DefaultHeroAnimation._AnimationController;
  // Starts at the last id as the fallback: with ids 3, 5 and 7, id 5 gives index 1 and id 9 gives
  // index 2.
  auto index = static_cast<std::ptrdiff_t>(_HeroIdList.size()) - 1;
  for (std::size_t i = 0; i < _HeroIdList.size(); ++i) {
    if (_HeroIdList[i] == heroId) {
      index = static_cast<std::ptrdiff_t>(i);
      break;
    }
  }
  // Catches an empty id list, where index is -1, and an animation list shorter than the id list.
  if (index < 0 || index >= static_cast<std::ptrdiff_t>(_OverrideHeroAnimations.size())) {
    return nullptr;
  }
  return _OverrideHeroAnimations[static_cast<std::size_t>(index)]._AnimationController;
}
