/*
 * Looks up a behaviour's parameters by name and kind; a value of another kind counts as missing
 * and is not converted.
 */
#include "engine/animation/state_machine_behaviour.h"

namespace engine {
namespace {

template <typename T>
const T* Find(const std::map<std::string, BehaviourParameters::Value, std::less<>>& values,
              std::string_view name) {
  auto found = values.find(name);
  // get_if yields null on a kind mismatch, so Number on a stored true returns the fallback, not 1.
  // The pointer aims into the map, so callers copy the value.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

bool BehaviourParameters::Bool(std::string_view name, bool fallback) const {
  const bool* value = Find<bool>(_values, name);
  return value != nullptr ? *value : fallback;
}

double BehaviourParameters::Number(std::string_view name, double fallback) const {
  const double* value = Find<double>(_values, name);
  return value != nullptr ? *value : fallback;
}

std::string BehaviourParameters::String(std::string_view name, std::string fallback) const {
  const std::string* value = Find<std::string>(_values, name);
  return value != nullptr ? *value : fallback;
}

}  // namespace engine
