/*
 * Keeps the scene's templates by actor type and makes active copies of them. Awake turns the
 * configured groups into a map; createCopy and createMobGroupCopy then choose a template, drawing
 * from the shared random generator where chance decides, and instantiate it. The header's typed
 * calls look up the wanted component on the copy. A missing template gives a warning and null.
 */
#include "play/actor_factory.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

std::string_view ActorTypeName(ActorType type) {
  switch (type) {
    case ActorType::UNKNOWN:
      return "UNKNOWN";
    case ActorType::HERO:
      return "HERO";
    case ActorType::SHADOW:
      return "SHADOW";
    case ActorType::PICKUP:
      return "PICKUP";
    case ActorType::PICKUP_SHADOW_KILLER:
      return "PICKUP_SHADOW_KILLER";
    case ActorType::PICKUP_TREASURE:
      return "PICKUP_TREASURE";
    case ActorType::FLY_MOB:
      return "FLY_MOB";
    case ActorType::PICKUP_BONUS_GOLD:
      return "PICKUP_BONUS_GOLD";
    case ActorType::PICKUP_BONUS_TREASURE:
      return "PICKUP_BONUS_TREASURE";
    case ActorType::PICKUP_PORTAL:
      return "PICKUP_PORTAL";
    case ActorType::MOB_MINION:
      return "MOB_MINION";
    case ActorType::MOB:
      return "MOB";
    case ActorType::POWERUP:
      return "POWERUP";
    case ActorType::DIAMOND:
      return "DIAMOND";
  }
  return "UNKNOWN(out of range)";
}

void ActorFactory::Awake() {
  // The copy a newly loaded scene brings along gives way to the factory that survived.
  if (DestroyExtraObjects(*this)) return;
  if (_ActorTypeGroups.empty()) {
    engine::Log::Warning("!! No Actor Type Defined !!");
    return;
  }
  for (const ActorTypeGroup& group : _ActorTypeGroups) {
    // The first group for a type wins; a second one for the same type is dropped whole, not
    // merged.
    if (_ActorTypes.contains(group.Type)) {
      engine::Log::Warning("!! Actor Type [{0}] already exists !!", ActorTypeName(group.Type));
      continue;
    }
    _ActorTypes.emplace(group.Type, group.Actors);
  }
}

const std::vector<engine::Template>& ActorFactory::TemplatesOf(ActorType type) const {
  // Static, so that the reference handed out for an unknown type stays valid after the return.
  static const std::vector<engine::Template> none;
  auto found = _ActorTypes.find(type);
  return found == _ActorTypes.end() ? none : found->second;
}

engine::Node* ActorFactory::createCopy(ActorType type) {
  auto found = _ActorTypes.find(type);
  if (found == _ActorTypes.end()) {
    engine::Log::Warning("!! Actor Type [{0}] not exists !!", ActorTypeName(type));
    return nullptr;
  }
  const std::vector<engine::Template>& templates = found->second;
  if (templates.empty()) {
    engine::Log::Warning("!! Actor Type [{0}] has no templates !!", ActorTypeName(type));
    return nullptr;
  }
  // Range takes both ends in, so with three templates the draw runs from 0 to 2.
  const int last = static_cast<int>(templates.size()) - 1;
  const engine::Template& chosen =
      templates[static_cast<std::size_t>(engine::Random::Shared().Range(0, last))];
  engine::Node& copy = GetNode().GetEngine().Instantiate(chosen);
  copy.SetActive(true);
  return &copy;
}

void ActorFactory::discardCopy(engine::Node& copy, ActorType type) {
  // The name is read before Destroy, while the copy is sure to be alive.
  engine::Log::Warning("!! Actor Type [{0}]: template [{1}] carries no actor !!",
                       ActorTypeName(type), copy.Name());
  GetNode().GetEngine().Destroy(copy);
}

engine::Node* ActorFactory::createMobGroupCopy(std::int32_t index) {
  if (_MobGroupDefines.empty()) {
    engine::Log::Warning("!! No Mob Group Defined !!");
    return nullptr;
  }
  const auto count = static_cast<std::int32_t>(_MobGroupDefines.size());
  // With four groups, 2 picks the third, while -1 or 4 draws one from 0 to 3. An index in range
  // makes no draw and leaves the generator's sequence as it was.
  if (index < 0 || index >= count) index = engine::Random::Shared().Range(0, count - 1);
  engine::Node& copy =
      GetNode().GetEngine().Instantiate(_MobGroupDefines[static_cast<std::size_t>(index)]);
  copy.SetActive(true);
  return &copy;
}
