/*
 * Builds one looping tween sequence from the waypoints. refactRoute lists the points to visit,
 * appendLeg adds a turn if needed, a wait and a move for each pair of neighbours, and a last leg
 * returns to the start. Facing is worked out while building: a local value tracks the sign the x
 * scale will have at that point of playback, so the turns are fixed in advance and come out wrong
 * if other code flips the scale meanwhile.
 */
#include "actors/patrol_behaviour.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/tween/tweens.h"

namespace {

// Two points closer than 1e-5 are the same point.
constexpr float SAME_POINT_SQUARED_DISTANCE = 1e-10f;

// The tolerance matters for relative waypoints: offsets meant to add up to zero can miss the start
// by a rounding error.
bool samePoint(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < SAME_POINT_SQUARED_DISTANCE;
}

}  // namespace

void PatrolBehaviour::MoveToTargetPosition(engine::Vec3 /*targetPosition*/) {
  if (_Pingpong) _RevertPath = false;
  const engine::Vec3 start = GetNode().LocalPosition();
  if (auto action = createMoveAction(start, _WayPoints, _Speed, _UseRelativePosition, _Pingpong,
                                     _DelayOnArrive, _RevertPath)) {
    _moveAction = *action;
    _moveAction.Play();
  }
}

std::vector<engine::Vec3> PatrolBehaviour::refactRoute(engine::Vec3 startPosition,
                                                       std::vector<engine::Vec3>& wayPoints,
                                                       bool relativePos, bool pingpong,
                                                       bool revert) {
  if (relativePos) {
    engine::Vec3 previous = startPosition;
    // A running sum: from the start (1,0) the offsets (2,0) and (0,3) become (3,0) and (3,3). The
    // caller's list is overwritten, so relative points must be converted only once.
    for (engine::Vec3& point : wayPoints) {
      point = previous + point;
      previous = point;
    }
  }
  std::vector<engine::Vec3> route{startPosition};
  if (wayPoints.empty()) return route;
  const std::size_t count = wayPoints.size();
  if (pingpong) {
    route.insert(route.end(), wayPoints.begin(), wayPoints.end());
    // Begins one before the far end, which is already listed: S, A, B, C continues with B, A, and
    // the closing leg then leads from A to S.
    for (std::size_t i = count - 1; i-- > 0;) route.push_back(wayPoints[i]);
    return route;
  }
  // A closed loop ends on the start, which the route already begins with.
  const bool closed = samePoint(wayPoints.back(), startPosition);
  // The loop A, B, S from the start S is visited as S, A, B, or as S, B, A when reversed.
  const std::size_t visited = closed ? count - 1 : count;
  if (revert) {
    for (std::size_t i = visited; i-- > 0;) route.push_back(wayPoints[i]);
  } else {
    route.insert(route.end(), wayPoints.begin(),
                 wayPoints.begin() + static_cast<std::ptrdiff_t>(visited));
  }
  return route;
}

int PatrolBehaviour::calculateFaceDirectionOnNextPos(engine::Vec3 currentPos,
                                                     const std::vector<engine::Vec3>& route,
                                                     std::size_t nextIdx) {
  // Looking past points with the same x lets a vertical leg face the way the patrol goes next: at
  // x 2, with x 2 and then 0 ahead, the result is -1.
  for (std::size_t i = 0; i < route.size(); ++i) {
    const float x = route[(nextIdx + i) % route.size()].x;
    if (x > currentPos.x) return 1;
    if (x < currentPos.x) return -1;
  }
  return 0;
}

std::optional<engine::SequenceRef> PatrolBehaviour::createMoveAction(
    engine::Vec3 startPosition, std::vector<engine::Vec3>& wayPoints, float speed,
    bool relativePosition, bool pingpong, float delay, bool revertPath) {
  if (wayPoints.empty()) return std::nullopt;
  const std::vector<engine::Vec3> route =
      refactRoute(startPosition, wayPoints, relativePosition, pingpong, revertPath);
  // A patrol right of its parent's origin first faces left, one left of it faces right.
  const int initialFacing = startPosition.x >= 0.0f ? -1 : 1;
  int facing = initialFacing;
  setFacing(static_cast<float>(facing));

  engine::Node& node = GetNode();
  engine::SequenceRef sequence = engine::Tweens::Sequence();
  sequence.SetLink(node);
  for (std::size_t next = 1; next < route.size(); ++next) {
    appendLeg(sequence, route[next - 1], route[next], route, next, facing, speed, delay);
  }
  appendLeg(sequence, route.back(), route.front(), route, 0, facing, speed, delay);
  // Each loop replays the same turns, and turnAround only flips the sign, so every loop must begin
  // with the facing the first one had.
  sequence.AppendCallback([this, initialFacing] { setFacing(static_cast<float>(initialFacing)); });
  sequence.SetLoops(-1);
  return sequence;
}

void PatrolBehaviour::appendLeg(engine::SequenceRef& sequence, engine::Vec3 from, engine::Vec3 to,
                                const std::vector<engine::Vec3>& route, std::size_t nextIdx,
                                int& facing, float speed, float delay) {
  const int ahead = calculateFaceDirectionOnNextPos(from, route, nextIdx);
  engine::Log::Debug("({:.2f},{:.2f}) -> ({:.2f},{:.2f}) [{}->{}]", from.x, from.y, to.x, to.y,
                     facing, ahead);
  // The turn goes in before the wait, so the minion already faces its next leg while it stands. A
  // result of 0 keeps the present facing.
  if (ahead != 0 && ahead != facing) {
    sequence.AppendCallback([this] { turnAround(); });
    facing = ahead;
  }
  sequence.AppendInterval(delay);
  sequence.Append(createMoveToAction(from, to, speed));
}

engine::TweenRef PatrolBehaviour::createMoveToAction(engine::Vec3 fromPos, engine::Vec3 toPos,
                                                     float speed) {
  // The time follows from the distance, which keeps the speed equal on long and short legs: 3
  // units at speed 1.5 take 2 seconds.
  return engine::Tweens::LocalMove(GetNode(), toPos, engine::Distance(fromPos, toPos) / speed);
}

void PatrolBehaviour::setFacing(float facing) {
  engine::Vec3 scale = GetNode().LocalScale();
  scale.x = facing;
  GetNode().SetLocalScale(scale);
}

void PatrolBehaviour::turnAround() {
  engine::Vec3 scale = GetNode().LocalScale();
  scale.x = -scale.x;
  GetNode().SetLocalScale(scale);
}
