#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "actors/boss_skill_config.h"
#include "actors/mob_actor.h"
#include "bus/event_names.h"
#include "engine/core/object.h"
#include "services/audio/sound_enum.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine

// The boss: a flying mob that comes out of a treasure, plays the scene's special music while it
// lives and drifts towards the hero through everything. When it first becomes alive it picks one
// of its skills (or, with a chance of 1 in n + 1, none) and casts it CastCount times, Interval
// seconds apart. It dies when its lifetime component says so: the music that played at its birth
// comes back, a boss kill is counted, one or two shadows die, and its death animation ends in a
// burst of five or six bonus pickups. Its events carry the boss as body (as Actor*).
class FlyMob : public MobActor, public FlyMobEvents {
 public:
  // Units per second.
  float _MovingSpeed = 1.0f;
  // Kept for the editor; the lifetime comes from the time-to-live component.
  float _TimeToLive = 5.0f;
  engine::Handle<engine::SpriteRenderer> _bodySprite;
  std::vector<BossSkillConfig> _Skills;
  // Skills are cast from this node's world position; the boss's own without it.
  engine::Handle<engine::Node> _CastPosition;

  std::string_view DeadEvent() const override { return FlyMobEvents::EVENT_DEAD; }
  std::string_view BornEvent() const override { return FlyMobEvents::EVENT_BORN; }

  // The chosen skill's speed factor, 1 without one.
  float MoveRate() const { return _moveRate; }
  // The music the boss restores when it dies.
  MusicEnum SavedBGM() const { return _saveBGM; }

  // "CastSkill" left: the cast happens. Every other name goes to the actor's dispatch.
  void OnExitAnimationState(engine::Animator* animator, std::string_view stateName) override;

  // Faces the hero after every frame, in every state.
  void LateUpdate() override;

 protected:
  void move(float deltaTime) override;
  void OnEnterBornState() override;
  void OnEnterDeadState() override;
  void onEnterAnimationDeadDoneState() override;
  void onEnterAliveStateFirstTime() override;

  // Casts skill skillIndex times, interval seconds of game time apart, the first at once.
  void castSkill(int skillIndex, int times, float interval);
  // Plays "CastSkill"; the cast follows when the animator leaves it.
  void castSkillOnce();
  void onCastSkill();
  // The death burst: mostly bonus gold, some diamonds, at most one power-up (only for a hero on
  // its last life), thrown in a fan that alternates sides and widens.
  void spawnBonus(int count);

 private:
  void faceHero();
  engine::Vec3 castPosition() const;

  float _moveRate = 1.0f;
  MusicEnum _saveBGM = MusicEnum::NONE;
  std::int32_t _skillToCast = 0;
};
