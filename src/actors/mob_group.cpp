/*
 * Turns one set of shared draws into the settings of the group's patrols. Awake collects the
 * members if none were listed, and randomizeMembers writes fields that a PatrolBehaviour reads
 * when it builds its tween sequence, so the draws must be made before the patrols start.
 */
#include "actors/mob_group.h"

#include "actors/patrol_behaviour.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace {

// r up to the first bound runs loops forward, up to the second ping-pong, above it reversed.
constexpr float FORWARD_UP_TO = 0.34f;
constexpr float PINGPONG_UP_TO = 0.66f;

}  // namespace

void MobGroup::Awake() {
  if (_MinionMoveBehaviours.empty()) {
    for (PatrolBehaviour* patrol : GetNode().GetComponentsInChildren<PatrolBehaviour>(false)) {
      _MinionMoveBehaviours.emplace_back(patrol);
    }
  }
  engine::Random& random = engine::Random::Shared();
  const float r = random.Value();
  if (_MinionMoveBehaviours.empty()) return;
  const float speedRate = random.Range(_SpeedRateMin, _SpeedRateMax);
  const float delay = random.Range(_DelayMin, _DelayMax);
  randomizeMembers(r, speedRate, delay);
}

// With both switches on, r = 0.2 gives a forward loop, 0.5 ping-pong and 0.8 a reversed loop. The
// speed is multiplied in place, so a second call would compound the factors.
void MobGroup::randomizeMembers(float r, float speedRate, float delay) {
  for (const engine::Handle<PatrolBehaviour>& member : _MinionMoveBehaviours) {
    PatrolBehaviour* patrol = member.Get();
    if (patrol == nullptr) continue;
    if (_RandomPingpong) patrol->_Pingpong = r <= PINGPONG_UP_TO && r > FORWARD_UP_TO;
    patrol->_Speed *= speedRate;
    patrol->_DelayOnArrive = delay;
    if (_RandomDirection && patrol->_IsLoopPath) patrol->_RevertPath = r > PINGPONG_UP_TO;
  }
}
