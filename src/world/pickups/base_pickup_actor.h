#pragma once

#include <cstdint>
#include <string_view>

#include "actors/actor.h"
#include "bus/event_names.h"
#include "engine/core/object.h"
#include "play/actor_type.h"
#include "services/audio/sound_enum.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine
class HeroActor;

// What every pickup shares: born with its collider on, takeable only once its animation has
// reached "Alive", taken by a touch of the hero (which scores through the game counter and may
// release another actor), and removed at the end of its death animation, or at once when it has
// none.
class BasePickupActor : public Actor, public BasePickupActorEvents {
 public:
  using BasePickupActorEvents::EVENT_BORN;
  using BasePickupActorEvents::EVENT_DEAD;

  // Played once when the hero takes it; NONE plays nothing.
  SoundEnum _PickupSound = SoundEnum::NONE;
  // Taking it may release _ActorToSpawn (a shadow for plain pickups, a mob for treasures).
  bool _SpawnActorOnPickup = false;
  ActorType _ActorToSpawn = ActorType::UNKNOWN;
  // The period of the release rule, see shouldSpawn.
  std::int32_t _SpawnPerPicks = 1;

  std::int32_t Score() const { return _score; }
  void SetScore(std::int32_t score) { _score = score; }
  // True once the pickup died because the hero took it.
  bool IsKilledByHero() const { return _isKilledByHero; }
  // Optional; without one the pickup is removed as soon as it dies.
  void SetBodyAnimator(engine::Animator* animator);

  std::string_view DeadEvent() const override { return EVENT_DEAD; }
  std::string_view BornEvent() const override { return EVENT_BORN; }

 protected:
  void CollideWithAnotherActor(Actor& other, const engine::Collision2D& collision) override;
  void InteractWithAnotherActor(Actor& other) override;
  void OnEnterBornState() override;
  void OnEnterAliveState() override;
  void OnEnterDeadState() override;
  void onEnterAnimationAliveState() override;
  void onEnterAnimationDeadDoneState() override;

  virtual void onInteractWithHero(HeroActor& hero);
  virtual void playPickSound();
  // Scores, plays the pick sound and releases another actor when shouldSpawn says so.
  virtual void killedByHero(HeroActor& hero);
  // With n plain pickups counted so far and p = _SpawnPerPicks: never before the first, at every
  // multiple of p while p < 3, and at n mod p == 2 from p = 3 on (p = 5: the 2nd, 7th, 12th...).
  virtual bool shouldSpawn();
  virtual void spawnActorOnPickup(HeroActor& hero);

  engine::Collider2D* collider() const { return _collider.Get(); }
  engine::Animator* bodyAnimator() const { return _bodyAnimator.Get(); }
  void setKilledByHero(bool killed) { _isKilledByHero = killed; }
  // Rises by `height` in world y over `duration` seconds, in real time when asked.
  void rise(float height, float duration, bool realtime = false);
  // From now on the body hangs still and the collider only reports touches.
  void becomeStillTrigger();

 private:
  void heroTouched(Actor& other);

  engine::Handle<engine::Collider2D> _collider;
  std::int32_t _score = 1;
  engine::Handle<engine::Animator> _bodyAnimator;
  bool _isKilledByHero = false;
};
