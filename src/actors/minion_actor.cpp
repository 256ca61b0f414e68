/*
 * Adds to the mob a target that its movement receives on the first entry into ALIVE, and a death
 * that follows the boss's.
 */
#include "actors/minion_actor.h"

#include "actors/minion_move_behaviour.h"
#include "bus/event_names.h"
#include "engine/core/node.h"
#include "engine/physics/collider2d.h"

namespace {

std::vector<std::string> withBossDeath(std::vector<std::string> names) {
  names.emplace_back(FlyMobEvents::EVENT_DEAD);
  return names;
}

}  // namespace

void MinionActor::SetTargetPosition(engine::Vec3 position) {
  _targetPosition = position;
  // At x exactly 0 the facing is kept.
  if (position.x < 0.0f) flip(true);
}

const std::vector<std::string>& MinionActor::InterestedEvents() const {
  // The mob's list is the same for every mob, so one copy serves every minion.
  static const std::vector<std::string> events = withBossDeath(MobActor::InterestedEvents());
  return events;
}

bool MinionActor::OnEvent(const IVekEvent& eventData) {
  // The mob's handler has no branch for this event, so passing it on afterwards changes nothing.
  if (eventData.Name() == FlyMobEvents::EVENT_DEAD && _killedOnBossDeath) Dead();
  MobActor::OnEvent(eventData);
  return true;
}

void MinionActor::onEnterAliveStateFirstTime() {
  // Contacts restart before the movement begins.
  restartContacts();
  if (MinionMoveBehaviour* movement = _moveBehaviour.Get()) {
    movement->MoveToTargetPosition(_targetPosition);
  }
}
