#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_template.h"
#include "engine/core/vec.h"

class Actor;

// One cast of a boss skill: the boss makes a fresh copy of the skill's template for every cast
// and calls Cast on it once. The skill does its work and destroys its own node
// Interval x Times + 1 seconds (game time) later.
class Skill : public engine::Component {
 public:
  std::int32_t Times = 1;
  float Interval = 0.0f;
  // The warning marker shown before a summon; none: minions come without warning.
  std::optional<engine::Template> AlertTemplate;
  // Seconds the marker shows before the minion comes.
  float AlertDuration = 0.0f;

  // Stores the cast's arguments and schedules the skill's end. Either actor may be null.
  virtual void Cast(Actor* castor, Actor* target, engine::Vec3 position);

  // Seconds from the cast to the skill's self-destruction.
  float LifeTime() const;

 protected:
  engine::Handle<Actor> _castor;
  engine::Handle<Actor> _target;
  engine::Vec3 _castPosition;
};
