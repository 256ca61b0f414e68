#include "engine/core/phase_list.h"

#include <algorithm>

namespace engine {

void PhaseList::Append(Component& component, std::uint64_t attachOrder) {
  _members.push_back({&component, attachOrder});
}

void PhaseList::Rejoin(Component& component, std::uint64_t attachOrder) {
  const auto at = std::lower_bound(
      _members.begin(), _members.end(), attachOrder,
      [](const Member& member, std::uint64_t order) { return member.attachOrder < order; });
  const auto index = static_cast<std::size_t>(at - _members.begin());
  _members.insert(at, {&component, attachOrder});
  if (!_walking) return;
  // Behind the walk it waits for the next one; ahead of it (or just where the walk would have
  // stopped: it was a member when the walk began) it is still visited.
  if (index < _next) ++_next;
  if (index <= _end) ++_end;
}

}  // namespace engine
