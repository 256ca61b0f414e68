#include "bot/bot_brain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "bot/bot_tuning.h"
#include "bot/bot_view_geometry.h"

using namespace bot_tuning;
using namespace bot_view_geometry;

BotBrain::BotBrain(std::uint32_t seed) : _random(seed) {}

void BotBrain::Reset() {
  _direction = 1;
  _target.reset();
  _targetAge = 0.0f;
  _climbTop.reset();
  _stuckTime = 0.0f;
  _turnHold = 0.0f;
  _hoverTime = 0.0f;
  _chaseTime = 0.0f;
  _chased.reset();
  _ignoredPickups.clear();
  _forecast.Reset();
  _heroFloor.reset();
  _lastStand.reset();
}

BotControls BotBrain::Decide(const BotWorldView& view, float deltaTime) {
  BotControls controls;
  _forecast.Observe(view, deltaTime);
  if (!view.heroPresent || !view.heroAlive) {
    _climbTop.reset();
    _stuckTime = 0.0f;
    return controls;
  }
  _targetAge += deltaTime;
  rowTops(view, _tops, _rows);
  const std::vector<float>& rows = _rows;
  const int heroRow = rowAt(rows, view.heroPosition.y);
  _routes.Build(view);
  // In the air the hero is still on its way from the floor it last stood on.
  if (view.heroOnGround) _lastStand = view.heroPosition;
  _heroFloor = _lastStand ? _routes.FloorAt(*_lastStand, STAND_TOLERANCE) : std::nullopt;
  forgetIgnoredPickups(deltaTime);
  chooseTarget(view, rows, heroRow);
  watchPickupHover(view, rows, heroRow, deltaTime);
  watchChase(view, rows, heroRow, deltaTime);
  const int heading = _direction;
  if (view.heroOnGround) {
    _climbTop.reset();
    planOnGround(view, rows, heroRow, controls);
  } else {
    planInAir(view, controls);
  }
  // Shadows walk the hero's own way behind it: turning round is where they catch it.
  if (_direction != heading && dangerAhead(view, _direction, TURN_DANGER)) _direction = heading;
  watchForStuck(view, deltaTime, controls);
  if (_turnHold > 0.0f) {
    _turnHold -= deltaTime;
    _direction = _turnedDirection;
  }
  dodge(view, controls);
  controls.move = _direction;
  return controls;
}

void BotBrain::chooseTarget(const BotWorldView& view, const std::vector<float>& rows, int heroRow) {
  const auto shadows =
      std::count_if(view.dangers.begin(), view.dangers.end(),
                    [](const auto& danger) { return danger.type == ActorType::SHADOW; });
  if (!view.pickups.empty()) {
    float bestCost = std::numeric_limits<float>::max();
    for (const auto& pickup : view.pickups) {
      const int row = rowAt(rows, pickup.position.y);
      if (row < 0 || ignored(pickup.position)) continue;
      // Pickups on floors this one has no way to are left for later.
      if (const auto at = _routes.FloorAt(pickup.position, PICKUP_HOVER);
          _heroFloor && at && !_routes.Reaches(*_heroFloor, *at)) {
        continue;
      }
      // Standing without a jump left, the rows above are out of reach.
      if (row > heroRow && view.heroOnGround && view.heroJumps >= 2) continue;
      // On the hero's row walls make the run longer, or close it.
      const std::optional<float> run =
          row == heroRow
              ? runAlong(view, view.heroPosition.y, view.heroPosition.x, pickup.position.x)
              : wrappedDx(view, view.heroPosition.x, pickup.position.x);
      if (!run) continue;
      float cost = static_cast<float>(std::abs(row - heroRow)) * ROW_COST + std::abs(*run);
      if (dangerNear(view, pickup.position, DANGER_NEAR_PICKUP)) cost += DANGER_COST;
      if (bossDistance(view, pickup.position) < BOSS_REACH) cost += BOSS_COST;
      if (pickup.type == ActorType::PICKUP_SHADOW_KILLER) {
        cost -= KILLER_PULL * static_cast<float>(shadows);
      }
      if (cost < bestCost) {
        bestCost = cost;
        _target = Target{row, pickup.position.x, true,
                         pickup.position.y - rows[static_cast<std::size_t>(row)], pickup.position};
      }
    }
    if (bestCost < std::numeric_limits<float>::max()) return;
  }
  if (_target && _target->pickup) _target.reset();
  const bool reached = _target && view.heroOnGround && heroRow == _target->row &&
                       std::abs(wrappedDx(view, view.heroPosition.x, _target->x)) < REACHED;
  if (!_target || reached || _targetAge > TARGET_SECONDS) {
    chooseWanderTarget(view, rows, heroRow, ANY_ROW);
  }
}

bool BotBrain::ignored(engine::Vec2 pickup) const {
  return std::any_of(_ignoredPickups.begin(), _ignoredPickups.end(), [&](const auto& entry) {
    return std::abs(entry.first.x - pickup.x) < SAME_PICKUP &&
           std::abs(entry.first.y - pickup.y) < SAME_PICKUP;
  });
}

void BotBrain::forgetIgnoredPickups(float deltaTime) {
  for (auto& entry : _ignoredPickups) entry.second -= deltaTime;
  std::erase_if(_ignoredPickups, [](const auto& entry) { return entry.second <= 0.0f; });
}

void BotBrain::watchPickupHover(const BotWorldView& view, const std::vector<float>& rows,
                                int heroRow, float deltaTime) {
  const bool hovering = _target && _target->pickup && view.heroOnGround &&
                        heroRow == _target->row &&
                        std::abs(wrappedDx(view, view.heroPosition.x, _target->x)) < REACHED;
  _hoverTime = hovering ? _hoverTime + deltaTime : 0.0f;
  if (_hoverTime < HOVER_SECONDS) return;
  _hoverTime = 0.0f;
  giveUpTarget(view, rows, heroRow, ANY_ROW);
}

void BotBrain::watchChase(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                          float deltaTime) {
  const auto near = [](engine::Vec2 a, engine::Vec2 b) {
    return std::abs(a.x - b.x) < SAME_PICKUP && std::abs(a.y - b.y) < SAME_PICKUP;
  };
  // The chase goes on while the pickup last aimed at is still there, whichever it is: going back
  // and forth between two it never gets to is no progress either. A moment aiming elsewhere (out
  // of jumps, in the air) does not end it; the pickup going (taken, as a rule) does.
  if (_target && _target->pickup) _chased = _target->pickupAt;
  if (!_chased || std::none_of(view.pickups.begin(), view.pickups.end(), [&](const auto& pickup) {
        return near(pickup.position, *_chased);
      })) {
    _chased.reset();
    _chaseTime = 0.0f;
    return;
  }
  _chaseTime += deltaTime;
  if (_chaseTime < CHASE_SECONDS) return;
  _ignoredPickups.emplace_back(*_chased, IGNORE_SECONDS);
  _chased.reset();
  _chaseTime = 0.0f;
  if (_target && _target->pickup) chooseWanderTarget(view, rows, heroRow, ANY_ROW);
}

void BotBrain::giveUpTarget(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                            RowChoice next) {
  if (_target && _target->pickup) _ignoredPickups.emplace_back(_target->pickupAt, IGNORE_SECONDS);
  chooseWanderTarget(view, rows, heroRow, next);
}

void BotBrain::chooseWanderTarget(const BotWorldView& view, const std::vector<float>& rows,
                                  int heroRow, RowChoice choice) {
  _targetAge = 0.0f;
  std::vector<const BotWorldView::Floor*>& candidates = _candidates;
  candidates.clear();
  for (const auto& floor : view.floors) {
    const int row = rowAt(rows, floor.top);
    const bool allowed =
        choice == ANY_ROW || (choice == UP && row > heroRow) || (choice == DOWN && row < heroRow);
    const auto index = static_cast<std::size_t>(&floor - view.floors.data());
    const bool reachable = !_heroFloor || _routes.Reaches(*_heroFloor, index);
    if (row != heroRow && allowed && reachable && floor.right - floor.left > 2.0f * EDGE_MARGIN) {
      candidates.push_back(&floor);
    }
  }
  if (candidates.empty()) {
    // A stage of one row: run from edge to edge.
    _target = Target{
        heroRow, view.heroPosition.x + static_cast<float>(_direction) * 3.0f, false, 0.0f, {}};
    _target->x = wrapX(view, _target->x);
    return;
  }
  std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
  const BotWorldView::Floor* floor = candidates[pick(_random)];
  // With the boss out, of two draws the spot farther from it.
  const auto middle = [](const BotWorldView::Floor* f) {
    return engine::Vec2{(f->left + f->right) * 0.5f, f->top};
  };
  if (const BotWorldView::Floor* other = candidates[pick(_random)];
      bossDistance(view, middle(other)) < std::numeric_limits<float>::max() &&
      bossDistance(view, middle(other)) > bossDistance(view, middle(floor))) {
    floor = other;
  }
  std::uniform_real_distribution<float> along(floor->left + EDGE_MARGIN,
                                              floor->right - EDGE_MARGIN);
  _target = Target{rowAt(rows, floor->top), along(_random), false, 0.0f, {}};
}

void BotBrain::planOnGround(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                            BotControls& controls) {
  const BotWorldView::Floor* floor = floorUnder(view, view.heroPosition);
  if (floor == nullptr || !_target) return;
  const float heroX = view.heroPosition.x;

  if (_target->row != heroRow && followRoute(view, rows, heroRow, *floor, controls)) return;
  // A hero that has used its jumps (or never got them back on landing) cannot climb.
  const bool canJump = view.heroJumps < 2;
  if (_target->row > heroRow && canJump) {
    // The take-off nearest to the hero from which the flight lands on the row above.
    const float flight = view.heroRunSpeed * CLIMB_FLIGHT_SECONDS;
    float bestCost = std::numeric_limits<float>::max();
    int bestDirection = 0;
    bool jumpNow = false;
    for (int direction : {1, -1}) {
      const float end = direction > 0 ? floor->right - heroX : heroX - floor->left;
      for (float run = 0.0f; run <= end; run += SCAN_STEP) {
        const float takeOff = heroX + static_cast<float>(direction) * run;
        const float landing = wrapX(view, takeOff + static_cast<float>(direction) * flight);
        if (!landingHolds(view, rows, heroRow + 1, landing)) continue;
        const float cost = run + 0.5f * std::abs(wrappedDx(view, landing, _target->x)) +
                           (direction == _direction ? 0.0f : TURN_COST);
        if (cost < bestCost) {
          bestCost = cost;
          bestDirection = direction;
          jumpNow = run < SCAN_STEP;
        }
        break;
      }
    }
    if (bestDirection != 0) {
      _direction = bestDirection;
      if (jumpNow) {
        controls.jump = true;
        _climbTop = rows[static_cast<std::size_t>(heroRow + 1)];
      }
      return;
    }
    // No way up from this floor: down first.
    giveUpTarget(view, rows, heroRow, DOWN);
    return;
  }
  if (_target->row > heroRow) {
    // Out of jumps: somewhere on this row or below will do.
    giveUpTarget(view, rows, heroRow, DOWN);
    return;
  }

  if (_target->row < heroRow) {
    // Down: off the end of this floor that costs the least running, there and below.
    float bestCost = std::numeric_limits<float>::max();
    for (int direction : {1, -1}) {
      const float edge = direction > 0 ? floor->right : floor->left;
      if (atStageEdge(view, edge)) continue;  // the floor goes on round the edge
      if (wallAcross(view, floor->top, edge, static_cast<float>(direction) * EDGE_MARGIN)) continue;
      const float cost = std::abs(edge - heroX) +
                         0.5f * std::abs(wrappedDx(view, edge, _target->x)) +
                         (direction == _direction ? 0.0f : TURN_COST);
      if (cost < bestCost) {
        bestCost = cost;
        _direction = direction;
      }
    }
    // A floor that goes on round both edges has no way down.
    if (bestCost == std::numeric_limits<float>::max()) giveUpTarget(view, rows, heroRow, UP);
    return;
  }
  const std::optional<float> run = runAlong(view, floor->top, heroX, _target->x);
  if (!run) {
    // Walls close the row both ways.
    giveUpTarget(view, rows, heroRow, ANY_ROW);
    return;
  }
  const float towardTarget = *run;
  if (towardTarget != 0.0f) _direction = sign(towardTarget);

  if (_target->pickup && std::abs(towardTarget) < PICKUP_REACH && _target->height > PICKUP_REACH) {
    controls.jump = true;
    return;
  }
  // A gap between the hero and its target on the same row: jump it when a floor of the row
  // goes on close enough beyond it. At the stage's edges the floor wraps, which is no gap.
  const float edge = _direction > 0 ? floor->right : floor->left;
  const float toEdge = std::abs(edge - heroX);
  if (atStageEdge(view, edge) || toEdge > EDGE_MARGIN || std::abs(towardTarget) < toEdge) return;
  // A piece lying on a longer floor ends where that floor goes on: no gap.
  if (floorUnder(view, {edge + static_cast<float>(_direction) * SCAN_STEP, floor->top}, 0.0f)) {
    return;
  }
  for (const auto& other : view.floors) {
    if (&other == floor || !onRow(other, rows, heroRow)) continue;
    const float gap = _direction > 0 ? other.left - edge : edge - other.right;
    if (gap > 0.0f && gap < GAP_JUMP &&
        !wallAcross(view, floor->top, edge, static_cast<float>(_direction) * gap)) {
      controls.jump = true;
      return;
    }
  }
}

std::optional<std::size_t> BotBrain::targetFloor(const std::vector<float>& rows) const {
  if (!_target || _target->row < 0 || _target->row >= static_cast<int>(rows.size())) {
    return std::nullopt;
  }
  return _routes.FloorAt({_target->x, rows[static_cast<std::size_t>(_target->row)]},
                         STAND_TOLERANCE);
}

bool BotBrain::followRoute(const BotWorldView& view, const std::vector<float>& rows, int heroRow,
                           const BotWorldView::Floor& floor, BotControls& controls) {
  const std::optional<std::size_t> to = targetFloor(rows);
  if (!_heroFloor || !to || *to == *_heroFloor) return false;
  const std::optional<BotRouteGraph::Step> step = _routes.FirstStep(*_heroFloor, *to);
  if (!step) {
    giveUpTarget(view, rows, heroRow, ANY_ROW);
    return true;
  }
  if (step->move != BotRouteGraph::Move::UP) {
    // Off this end of the floor: the fall (or the way round the edge) goes on from there.
    _direction = step->move == BotRouteGraph::Move::RIGHT ? 1 : -1;
    return true;
  }
  if (view.heroJumps >= 2) return false;
  // The take-off nearest to the hero from which the flight lands on the floor above.
  const BotWorldView::Floor& above = view.floors[step->floor];
  const bool twoRows = above.top - floor.top > 1.5f * BotRouteGraph::ROW_HEIGHT;
  const float flight =
      view.heroRunSpeed * (twoRows ? DOUBLE_CLIMB_FLIGHT_SECONDS : CLIMB_FLIGHT_SECONDS);
  const float heroX = view.heroPosition.x;
  float bestCost = std::numeric_limits<float>::max();
  bool jumpNow = false;
  for (int direction : {1, -1}) {
    const float end = direction > 0 ? floor.right - heroX : heroX - floor.left;
    for (float run = 0.0f; run <= end; run += SCAN_STEP) {
      const float takeOff = heroX + static_cast<float>(direction) * run;
      const float landing = wrapX(view, takeOff + static_cast<float>(direction) * flight);
      if (landing < above.left + EDGE_MARGIN || landing > above.right - EDGE_MARGIN ||
          dangerNear(view, {landing, above.top}, DANGER_AT_LANDING)) {
        continue;
      }
      const float cost = run + 0.5f * std::abs(wrappedDx(view, landing, _target->x)) +
                         (direction == _direction ? 0.0f : TURN_COST);
      if (cost < bestCost) {
        bestCost = cost;
        _direction = direction;
        jumpNow = run < SCAN_STEP;
      }
      break;
    }
  }
  if (bestCost == std::numeric_limits<float>::max()) return false;
  if (jumpNow) {
    controls.jump = true;
    _climbTop = above.top;
  }
  return true;
}

void BotBrain::planInAir(const BotWorldView& view, BotControls& controls) const {
  // A climb that tops out, or comes down, below the row it aimed at gets the air jump. Feet
  // just above the row are landing, which needs nothing.
  if (_climbTop && view.heroJumps < 2 && view.heroVelocity.y < APEX_SPEED &&
      view.heroPosition.y < *_climbTop - MISSED_ROW) {
    controls.jump = true;
  }
}

void BotBrain::dodge(const BotWorldView& view, BotControls& controls) {
  using Plan = BotDangerForecast::Plan;
  const bool canJump = view.heroJumps < 2;
  const std::array<Plan, 5> plans{Plan{_direction, controls.jump && canJump},
                                  Plan{_direction, true}, Plan{-_direction, false},
                                  Plan{-_direction, true}, Plan{_direction, false}};
  float best = _forecast.TimeToHit(view, plans[0]);
  if (best >= BotDangerForecast::HORIZON) return;
  // The way that meets a danger latest, or never; on a tie the plan as it was. A plan weighed
  // already would meet its danger no later a second time.
  for (auto plan = plans.begin() + 1; plan != plans.end(); ++plan) {
    if (plan->jump && !canJump) continue;
    if (std::any_of(plans.begin(), plan, [&](const Plan& weighed) {
          return weighed.direction == plan->direction && weighed.jump == plan->jump;
        })) {
      continue;
    }
    // Only a plan that meets its danger later than best + DODGE_GAIN is taken: the search for
    // this one may stop at any touch no later than that.
    const float hit = _forecast.TimeToHit(view, *plan, best + DODGE_GAIN);
    if (hit > best + DODGE_GAIN) {
      best = hit;
      _direction = plan->direction;
      controls.jump = plan->jump;
    }
  }
}

void BotBrain::watchForStuck(const BotWorldView& view, float deltaTime, BotControls& controls) {
  const bool slow = std::abs(view.heroVelocity.x) < STUCK_SPEED * view.heroRunSpeed;
  if (!view.heroOnGround || !slow) {
    _stuckTime = 0.0f;
    return;
  }
  _stuckTime += deltaTime;
  if (_stuckTime > STUCK_TURN_SECONDS) {
    _direction = -_direction;
    _turnedDirection = _direction;
    _turnHold = TURN_HOLD_SECONDS;
    _target.reset();
    _stuckTime = 0.0f;
  } else if (_stuckTime > STUCK_JUMP_SECONDS) {
    controls.jump = true;
  }
}
