#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/hero_state.h"
#include "actors/mob_actor.h"
#include "engine/core/object.h"
#include "engine/core/scene_template.h"
#include "engine/tween/tween_ref.h"
#include "play/game_counter.h"

namespace engine {
class Animator;
class Node;
class SpriteRenderer;
}  // namespace engine
class StateRecorder;

// The game's central threat: made where the hero stands when a coin releases it, it waits
// half-seen and harmless, then replays the hero's recorded path step by step, a fixed number of
// physics steps behind, copying position, facing and (as its shadow twin) the hero's sprite. It
// freezes with the other mobs while the hero is dead, reviving or transforming, shakes before it
// dies and drops a bonus when its death animation ends.
class ShadowActor : public MobActor, public IShadowActor {
 public:
  // The alpha of a shadow that is not yet, or not again, dangerous.
  static constexpr float IDLE_ALPHA = 0.35f;
  // The fade to full opacity that ends each harmless spell.
  static constexpr float FADE_IN_DURATION = 0.5f;
  static constexpr float DEATH_SHAKE_DURATION = 1.0f;

  // Spawned where the shadow dies; none when absent.
  std::optional<engine::Template> _shadowKilledEffect;

  // Set by the shadow's template.
  void SetBodyRenderer(engine::SpriteRenderer* renderer);

  float DelayMove() const override { return MobActor::DelayMove(); }
  // Takes the hero's present state, starts recording it, fades in over the wait and turns live
  // (ALIVE) after delay seconds of game time. Called once, right after the shadow was made.
  void StartFollowHero(HeroActor* hero, float delay) override;
  // Starts dying: PREPARE_TO_DEAD (a one-second shake, harmless), then DEAD. A dying shadow
  // ignores further calls.
  void Dead() override;
  // Switches to DEAD; called when the dying shake ends.
  void ReadyToDead();

  // A sprite's shadow twin: "_影子" inserted before the last "_" (run_01 → run_影子_01); empty
  // for a name without "_".
  static std::string getShadowSpriteName(std::string_view heroSpriteName);

  StateRecorder* Recorder() const { return _recorder.Get(); }
  // The spawned death effect while it exists.
  engine::Node* EffectObject() const { return _effectObj.Get(); }

 protected:
  void InitActor() override;
  void move(float deltaTime) override;
  void OnEnterPrepareToDeadState() override;
  void OnEnterHeroDeadState() override;
  void OnEnterHeroReviveState() override;
  void OnExitHeroReviveState() override;
  void OnEnterHeroTransformState() override;
  void OnExitHeroTransformState() override;
  void OnEnterBornState() override;
  // Turning live (after its wait, a revival or a transformation) it touches a hero already
  // standing in it: a touch only counts when it begins while the shadow is live.
  void OnEnterAliveState() override;
  void OnEnterDeadState() override;
  void onEnterAnimationDeadDoneState() override;

  // Shows the body at beginAlpah at once, holds it stayDuration seconds, then fades to finalAlpha
  // over duration seconds. Replaces a fade still running.
  void changeAplha(float beginAlpah, float stayDuration, float finalAlpha, float duration);
  void copyHeroState(const HeroState& state);
  // The shadow twin of a hero sprite, as the sprite manager names it; empty when it has none.
  static engine::SpriteName twinOf(engine::SpriteName heroSprite);

 private:
  void findRecorder();
  void setRecording(bool on);
  void setBodyAlpha(float alpha);
  void goAliveAfterWait();
  ActorType rollBonus() const;
  // twinOf, with the twins of the hero's recent sprites kept while the sprite manager still
  // remembers them (the body runs through a few sprites over and over).
  engine::SpriteName bodyTwinOf(engine::SpriteName heroSprite);

  struct KnownTwin {
    engine::SpriteName hero;
    engine::SpriteName twin;
    // SpriteManager::TwinsEpoch() when it was kept; an epoch never reached marks a free slot.
    std::uint64_t epoch = UINT64_MAX;
  };
  std::array<KnownTwin, 8> _knownTwins{};

  engine::Handle<StateRecorder> _recorder;
  engine::Handle<engine::SpriteRenderer> _bodyRenderer;
  engine::Handle<engine::Node> _effectObj;
  engine::SequenceRef _alphaTween;
};
