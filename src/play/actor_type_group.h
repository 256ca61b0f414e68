#pragma once

#include <string_view>
#include <vector>

#include "engine/core/scene_template.h"
#include "play/actor_type.h"

// The templates of one actor type, as the scene configures the factory.
struct ActorTypeGroup {
  ActorType Type = ActorType::UNKNOWN;
  // One is picked at random for each actor made.
  std::vector<engine::Template> Actors;
};

// The enumerator's name ("SHADOW"), or "UNKNOWN(<value>)" for a value outside the enumeration.
std::string_view ActorTypeName(ActorType type);
