#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/singleton_component.h"
#include "engine/core/sprite_name.h"
#include "play/hero_animation.h"

namespace engine {
class RuntimeAnimatorController;
}

// The sprites actors look up by name (the shadows' twins of the hero's sprites) and the body
// animation of each hero. The first one survives scene changes; later copies destroy themselves.
class SpriteManager : public SingletonComponent<SpriteManager> {
 public:
  // Sprite names; each name once.
  std::vector<std::string> _AllSprites;
  HeroAnimation _DefaultHeroAnimation;
  std::int32_t _DefaultHeroId = 0;
  // Parallel lists: hero _HeroIdList[i] plays _OverrideHeroAnimations[i].
  std::vector<HeroAnimation> _OverrideHeroAnimations;
  std::vector<std::int32_t> _HeroIdList;

  // The sprite of that name, or none. Filled on the manager's first frame.
  std::optional<std::string> GetSprite(std::string_view name) const;
  // The shadow twin of a hero's sprite as one was last told, so every new shadow need not look
  // the name up again; none until then. Remembered only once the names are filled.
  std::optional<engine::SpriteName> RememberedTwin(engine::SpriteName sprite) const;
  void RememberTwin(engine::SpriteName sprite, engine::SpriteName twin);
  // The default hero's controller for the default id; otherwise the override listed for the id,
  // the last override for an id not listed, or null when there is none.
  std::shared_ptr<const engine::RuntimeAnimatorController> GetHeroAnimator(
      std::int32_t heroId) const;

  // Goes up each time a manager drops what it remembered (its first frame, its end): a twin a
  // manager was found to remember holds while this stays the same.
  static std::uint64_t TwinsEpoch() { return twinsEpoch; }

  ~SpriteManager() override { ++twinsEpoch; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override { ++twinsEpoch; }

 private:
  std::map<std::string, std::string, std::less<>> _SpriteDict;
  bool _filled = false;
  // Indexed by the hero sprite's id.
  std::vector<std::optional<engine::SpriteName>> _twins;
  inline static std::uint64_t twinsEpoch = 0;
};
