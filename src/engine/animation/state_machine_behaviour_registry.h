#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/state_machine_behaviour.h"

namespace engine {

// Behaviour classes by the name controller files use for them. The game registers its
// behaviours at start-up, before it loads any controller.
class StateMachineBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const BehaviourParameters&)>;

  static void Register(std::string typeName, Factory factory);
  static bool Has(std::string_view typeName);
  // A fresh behaviour of the named class, or null when no class has that name.
  static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName,
                                                       const BehaviourParameters& parameters);
};

}  // namespace engine
