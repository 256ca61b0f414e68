#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components that may run one update phase, in the order they were attached. A walk visits
// the members there were when it began (one attached meanwhile waits for the next walk); one that
// joins again while a walk is under way (a component enabled once more) takes its place by attach
// order and is visited if the walk has not passed that place yet, as if it had never left. One
// walk at a time.
class PhaseList {
 public:
  // A component newly attached: the last in attach order.
  void Append(Component& component, std::uint64_t attachOrder);
  // A component that left (see EraseIf) comes back in its place.
  void Rejoin(Component& component, std::uint64_t attachOrder);

  // Not during a walk.
  template <typename Leaves>
  void EraseIf(Leaves leaves) {
    std::erase_if(_members, [&](const Member& member) { return leaves(*member.component); });
  }

  template <typename Visit>
  void Walk(Visit visit) {
    _walking = true;
    _next = 0;
    _end = _members.size();
    while (_next < _end) {
      // A walk waits on memory, not on work: the component a few places on is fetched meanwhile.
      if (_next + PREFETCH_AHEAD < _end)
        __builtin_prefetch(_members[_next + PREFETCH_AHEAD].component);
      visit(*_members[_next++].component);
    }
    _walking = false;
  }

 private:
  struct Member {
    Component* component;
    std::uint64_t attachOrder;
  };
  static constexpr std::size_t PREFETCH_AHEAD = 2;
  std::vector<Member> _members;
  // While walking: the index of the next member to visit, and where the walk stops.
  std::size_t _next = 0;
  std::size_t _end = 0;
  bool _walking = false;
};

}  // namespace engine
