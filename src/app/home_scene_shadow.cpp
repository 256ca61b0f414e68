/*
 * Works out position, hop, fade and frame afresh from _clock, the time within one loop of a run
 * and a rest. The clock is the only motion state kept between steps. The frame list is rebuilt
 * when the account's hero changes.
 */
#include "app/home_scene_shadow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actors/shadow_actor.h"
#include "app/game_application.h"
#include "data/game_data.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"
#include "play/sprite_manager.h"

void HomeSceneShadow::followHeroInPlay() {
  const GameApplication* app = GameApplication::Instance();
  const SpriteManager* sprites = SpriteManager::Instance();
  if (app == nullptr || sprites == nullptr) return;
  const std::int32_t hero = app->CurrentAccount().Inventory().HeroInBattle;
  if (_hero == hero) return;
  // Stored before the lookup, so a hero without a run clip is tried once and leaves the frame list
  // empty.
  _hero = hero;
  _frames.clear();
  const auto controller = sprites->GetHeroAnimator(hero);
  const engine::AnimatorState* run = controller ? controller->FindState(RUN_STATE) : nullptr;
  if (run == nullptr || !run->clip) return;
  for (const auto& key : run->clip->sprites) {
    std::string twin = ShadowActor::getShadowSpriteName(key.value);
    // Frames without a shadow twin are left out, which shortens the cycle.
    if (!twin.empty()) _frames.push_back(std::move(twin));
  }
}

void HomeSceneShadow::Update() {
  const float seconds = _steps.Advance(engine::Time::unscaledDeltaTime());
  if (_Renderer == nullptr || _Speed <= 0.0f) return;
  followHeroInPlay();
  if (seconds <= 0.0f) return;
  const float distance = std::abs(_ToX - _FromX);
  const float runSeconds = distance / _Speed;
  // With the default values the path is 14 units at speed 1, so the run takes 14 seconds and the
  // loop 17; from 14 to 17 the shadow is fully transparent. A negative rest counts as zero.
  const float loopSeconds = runSeconds + std::max(_RestSeconds, 0.0f);
  _clock = std::fmod(_clock + seconds, loopSeconds);
  if (_clock >= runSeconds) {
    _Renderer->SetAlpha(0.0f);
    return;
  }
  const float travelled = _clock * _Speed;
  const float direction = _ToX >= _FromX ? 1.0f : -1.0f;
  // The absolute sine gives one arc per _HopSeconds: with 0.55 and a height of 0.35, it peaks at
  // 0.275 seconds and lands at 0.55.
  const float hop =
      _HopSeconds > 0.0f
          ? std::abs(std::sin(_clock / _HopSeconds * std::numbers::pi_v<float>)) * _HopHeight
          : 0.0f;
  GetNode().SetLocalPosition({_FromX + direction * travelled, _GroundY + hop, 0.0f});
  GetNode().SetLocalScale({direction, 1.0f, 1.0f});
  // The distance to the nearer end drives the fade: 0.75 units from either end with a fade
  // distance of 1.5 gives half of _Alpha.
  const float edge = std::min(travelled, distance - travelled);
  const float fade = _FadeDistance > 0.0f ? std::clamp(edge / _FadeDistance, 0.0f, 1.0f) : 1.0f;
  _Renderer->SetAlpha(_Alpha * fade);
  if (!_frames.empty() && _FrameSeconds > 0.0f) {
    const auto frame = static_cast<std::size_t>(_clock / _FrameSeconds) % _frames.size();
    _Renderer->SetSprite(_frames[frame]);
  }
}
