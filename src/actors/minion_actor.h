#pragma once

#include <string>
#include <vector>

#include "actors/mob_actor.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"

class MinionMoveBehaviour;

// A mob a boss skill summons (or one of a patrolling group): it hurts the hero on touch (its
// template gives it a hostile type), freezes with the other mobs, hands its target position to
// its movement component when it first becomes alive, and dies with the boss unless told not to.
// Fire traps and lasers appear where the hero may already stand, and a touch counts only when it
// begins while the minion is live: so on first becoming alive the minion's colliders start their
// contacts afresh, and a hero inside it is hit then.
class MinionActor : public MobActor {
 public:
  // Null: the minion stays where it was made.
  engine::Handle<MinionMoveBehaviour> _moveBehaviour;
  bool _killedOnBossDeath = true;

  // Not used by any operation; kept for templates.
  virtual float Speed() const { return _speed; }
  virtual void SetSpeed(float speed) { _speed = speed; }
  // Where the movement should take it; a target left of the stage's middle faces it left (a
  // minion is never turned back to the right here).
  virtual void SetTargetPosition(engine::Vec3 position);
  engine::Vec3 TargetPosition() const { return _targetPosition; }

  // The mob's events followed by "Event.FlyMob.Dead".
  const std::vector<std::string>& InterestedEvents() const override;
  // The boss's death kills the minion (when _killedOnBossDeath); the hero's events freeze it.
  bool OnEvent(const IVekEvent& eventData) override;

 protected:
  void onEnterAliveStateFirstTime() override;

 private:
  float _speed = 0.0f;
  engine::Vec3 _targetPosition;
};
