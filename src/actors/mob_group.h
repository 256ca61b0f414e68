#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class PatrolBehaviour;

// A group of patrolling minions placed as a whole. When it is made it randomises its members'
// patrols with one set of draws, so that all of them move alike: forward, ping-pong or reversed
// loops (about a third each with both switches on), one speed factor and one wait.
class MobGroup : public engine::Component {
 public:
  // Empty: the active patrols among the group's children.
  std::vector<engine::Handle<PatrolBehaviour>> _MinionMoveBehaviours;
  bool _RandomPingpong = true;
  bool _RandomDirection = true;
  float _SpeedRateMax = 1.2f;
  float _SpeedRateMin = 0.8f;
  float _DelayMax = 1.0f;
  float _DelayMin = 0.0f;

  void Awake() override;

  // Gives every member the patrol that the draw r (0 to 1), the speed factor and the wait make.
  void randomizeMembers(float r, float speedRate, float delay);
};
