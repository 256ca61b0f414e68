/*
 * Maps type names to factories in one table shared by the whole program, and creates behaviours by
 * calling the factory found there.
 */
#include "engine/animation/state_machine_behaviour_registry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>>& Factories() {
  // Built on the first call, so registering from another file's static initialiser also works.
  static std::map<std::string, StateMachineBehaviourRegistry::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

void StateMachineBehaviourRegistry::Register(std::string typeName, Factory factory) {
  Factories()[std::move(typeName)] = std::move(factory);
}

bool StateMachineBehaviourRegistry::Has(std::string_view typeName) {
  return Factories().find(typeName) != Factories().end();
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(
    std::string_view typeName, const BehaviourParameters& parameters) {
  auto found = Factories().find(typeName);
  // Calling an empty std::function would throw, so a name registered with one gives null here
  // although Has reports true.
  if (found == Factories().end() || !found->second) return nullptr;
  return found->second(parameters);
}

}  // namespace engine
