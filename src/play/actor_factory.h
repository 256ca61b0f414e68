#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "bus/singleton_component.h"
#include "engine/core/node.h"
#include "engine/core/scene_template.h"
#include "play/actor_type.h"
#include "play/actor_type_group.h"

// Turns an actor type into a fresh actor, picked at random among the templates the scene
// configured for that type, and makes the groups of patrolling mobs. It keeps no record of what it
// made: actors end by their own death logic. The first factory survives scene changes; later copies
// destroy themselves.
class ActorFactory : public SingletonComponent<ActorFactory> {
 public:
  // Set by the scene before the factory wakes; read once, when it wakes.
  std::vector<ActorTypeGroup> _ActorTypeGroups;
  // The groups of patrolling mobs the game scene adds in hard mode.
  std::vector<engine::Template> _MobGroupDefines;

  // A new, active copy of one of the type's templates, at the template's own position at the
  // scene's top level; the caller places and starts it. Actor is the actor class the caller
  // knows (the factory deals in types only). Null, with a warning, when the type has no templates
  // or the copy carries no such actor (the copy is then destroyed).
  template <typename Actor>
  Actor* CreateActor(ActorType type) {
    engine::Node* copy = createCopy(type);
    if (copy == nullptr) return nullptr;
    auto* actor = copy->GetComponent<Actor>();
    if (actor == nullptr) discardCopy(*copy, type);
    return actor;
  }

  // An active copy of the group define at index, or of a random one when the index is out of
  // range (the default -1 included), as its Group component. Null, with a warning, when none is
  // defined.
  template <typename Group>
  Group* CreateMobGroup(std::int32_t index = -1) {
    engine::Node* copy = createMobGroupCopy(index);
    return copy != nullptr ? copy->GetComponent<Group>() : nullptr;
  }

  // The templates the factory knows for a type; empty when it knows none.
  const std::vector<engine::Template>& TemplatesOf(ActorType type) const;

  void Awake() override;

 private:
  engine::Node* createCopy(ActorType type);
  void discardCopy(engine::Node& copy, ActorType type);
  engine::Node* createMobGroupCopy(std::int32_t index);

  std::map<ActorType, std::vector<engine::Template>> _ActorTypes;
};
