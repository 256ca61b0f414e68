/*
 * Compares the account's HeroInBattle with the hero shown: a change swaps the controller and
 * restarts the idle state, otherwise the animator is advanced by hand in whole steps.
 */
#include "app/home_scene_hero.h"

#include "app/game_application.h"
#include "data/game_data.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "play/sprite_manager.h"

void HomeSceneHero::Update() {
  const GameApplication* app = GameApplication::Instance();
  const SpriteManager* sprites = SpriteManager::Instance();
  // Advanced before the checks, so time spent waiting for a missing object is dropped and not
  // caught up in one jump.
  const float seconds = _steps.Advance(engine::Time::unscaledDeltaTime());
  if (_Animator == nullptr || app == nullptr || sprites == nullptr) return;
  const std::int32_t hero = app->CurrentAccount().Inventory().HeroInBattle;
  if (_shownHero != hero) {
    // Stored before the lookup, so a hero without a controller is not looked up again on every
    // frame.
    _shownHero = hero;
    _Animator->SetEnabled(false);
    if (auto controller = sprites->GetHeroAnimator(hero)) {
      _Animator->SetController(std::move(controller));
      _Animator->Play(IDLE_STATE);
      _Animator->Advance(0.0f);
    }
    return;
  }
  if (seconds > 0.0f) _Animator->Advance(seconds);
}
