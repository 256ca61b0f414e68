#pragma once

#include <optional>
#include <vector>

#include "actors/minion_move_behaviour.h"
#include "engine/core/vec.h"
#include "engine/tween/tween_ref.h"

// An endless patrol along authored waypoints (in the parent's space): a wait before each leg, a
// move at _Speed units per second, and the node's scale x turned to face the way it goes. The
// whole tween sequence is built once, when the minion first becomes alive; the target position
// is not used.
class PatrolBehaviour : public MinionMoveBehaviour {
 public:
  std::vector<engine::Vec3> _WayPoints;
  // Each waypoint is an offset from the one before (the first from the start).
  bool _UseRelativePosition = true;
  // Out along the points and back the same way; never reversed.
  bool _Pingpong = false;
  // The route is a loop; read by the group randomisation only.
  bool _IsLoopPath = true;
  // Runs the points in the opposite order.
  bool _RevertPath = false;
  // Seconds waited before each leg.
  float _DelayOnArrive = 0.5f;
  // Units per second; zero is not guarded.
  float _Speed = 1.0f;

  // Starts the patrol from the node's local position; without waypoints nothing moves.
  void MoveToTargetPosition(engine::Vec3 targetPosition) override;

  // The running patrol; inactive before the start or without waypoints.
  const engine::SequenceRef& MoveAction() const { return _moveAction; }

  // The points visited in order, beginning with the start. Relative waypoints are turned into
  // positions in place, in waypoints. A last waypoint equal to the start closes a loop and is not
  // repeated.
  static std::vector<engine::Vec3> refactRoute(engine::Vec3 startPosition,
                                               std::vector<engine::Vec3>& wayPoints,
                                               bool relativePos, bool pingpong, bool revert);
  // +1 or -1 by the first point from nextIdx on (wrapping round) whose x differs from the
  // current x; 0 when all share it.
  static int calculateFaceDirectionOnNextPos(engine::Vec3 currentPos,
                                             const std::vector<engine::Vec3>& route,
                                             std::size_t nextIdx);

 protected:
  std::optional<engine::SequenceRef> createMoveAction(engine::Vec3 startPosition,
                                                      std::vector<engine::Vec3>& wayPoints,
                                                      float speed, bool relativePosition,
                                                      bool pingpong, float delay, bool revertPath);
  engine::TweenRef createMoveToAction(engine::Vec3 fromPos, engine::Vec3 toPos, float speed);

 private:
  void appendLeg(engine::SequenceRef& sequence, engine::Vec3 from, engine::Vec3 to,
                 const std::vector<engine::Vec3>& route, std::size_t nextIdx, int& facing,
                 float speed, float delay);
  void setFacing(float facing);
  void turnAround();

  engine::SequenceRef _moveAction;
};
