/*
 * Indexes the listed sprite names, remembers twins by sprite id and picks hero animators. Until
 * Start has run, names find nothing and twins are not kept; Start also advances the shared epoch,
 * which outdates twins noted elsewhere. Animator look-ups read the public lists directly and do
 * not depend on Start.
 */
#include "play/sprite_manager.h"

#include "engine/core/log.h"

void SpriteManager::Awake() {
  DestroyExtraObjects(*this);
}

void SpriteManager::Start() {
  _SpriteDict.clear();
  _twins.clear();
  ++twinsEpoch;
  _filled = true;
  for (const std::string& sprite : _AllSprites) {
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

std::optional<engine::SpriteName> SpriteManager::RememberedTwin(engine::SpriteName sprite) const {
  return sprite.Id() < _twins.size() ? _twins[sprite.Id()] : std::nullopt;
}

void SpriteManager::RememberTwin(engine::SpriteName sprite, engine::SpriteName twin) {
  if (!_filled) return;
  // Ids are used as indices: id 7 on an empty list makes 8 slots, the other seven empty.
  if (_twins.size() <= sprite.Id()) _twins.resize(sprite.Id() + 1);
  if (!_twins[sprite.Id()]) _twins[sprite.Id()] = twin;
}

std::shared_ptr<const engine::RuntimeAnimatorController> SpriteManager::GetHeroAnimator(
    std::int32_t heroId) const {
  if (heroId == _DefaultHeroId) return _DefaultHeroAnimation._AnimationController;
  // Kept when the id is not listed: with ids 3, 5 and 8, hero 9 gets index 2. An empty list gives
  // -1, hence null below.
  auto index = static_cast<std::ptrdiff_t>(_HeroIdList.size()) - 1;
  for (std::size_t i = 0; i < _HeroIdList.size(); ++i) {
    if (_HeroIdList[i] == heroId) {
      index = static_cast<std::ptrdiff_t>(i);
      break;
    }
  }
  if (index < 0 || index >= static_cast<std::ptrdiff_t>(_OverrideHeroAnimations.size())) {
    return nullptr;
  }
  return _OverrideHeroAnimations[static_cast<std::size_t>(index)]._AnimationController;
}
