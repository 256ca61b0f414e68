#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Values a controller file gives a behaviour ("StateName": "Dead", "FireExitEvent": true).
class BehaviourParameters {
 public:
  using Value = std::variant<bool, double, std::string>;

  void Set(std::string name, Value value) { _values[std::move(name)] = std::move(value); }
  // The named value, or fallback when it is missing or of another kind.
  bool Bool(std::string_view name, bool fallback) const;
  double Number(std::string_view name, double fallback) const;
  std::string String(std::string_view name, std::string fallback) const;

 private:
  std::map<std::string, Value, std::less<>> _values;
};

// Hears the animator entering and leaving the state it is attached to. Each animator holds its
// own instances, made when its controller is set.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  // Runs in the animator's update after the state became current. The behaviour may play states
  // or destroy the animator's node.
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                            int /*layer*/) {}
  // Runs in the animator's update when another state replaced this one (or it was played anew).
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                           int /*layer*/) {}
};

}  // namespace engine
