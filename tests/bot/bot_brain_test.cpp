#include "bot/bot_brain.h"
#include "bot/bot_danger_forecast.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float ROW = 1.2f;

// A hero standing at x on a floor whose top is y, running right at the hero's speed.
BotWorldView standingAt(float x, float y = 0.0f) {
  BotWorldView view;
  view.heroPresent = true;
  view.heroAlive = true;
  view.heroOnGround = true;
  view.heroPosition = {x, y};
  view.heroVelocity = {2.0f, 0.0f};
  return view;
}

BotWorldView::Floor floor(float top, float left, float right) {
  return {top, left, right};
}

TEST(BotBrainTest, GivesNoInputWithoutALiveHero) {
  BotBrain brain(1);
  BotWorldView view = standingAt(0.0f);
  view.floors = {floor(0.0f, -5.0f, 5.0f), floor(ROW, -5.0f, 5.0f)};
  view.heroAlive = false;
  const BotControls dead = brain.Decide(view, FRAME);
  EXPECT_EQ(dead.move, 0);
  EXPECT_FALSE(dead.jump);
  view.heroPresent = false;
  EXPECT_EQ(brain.Decide(view, FRAME).move, 0);
}

// The only other row is a piece above the hero's right: the bot runs under it and jumps where
// its flight (half a second at 2 units per second) lands on the piece, clear of its ends.
TEST(BotBrainTest, ClimbsWhereTheRowAboveCatchesTheJump) {
  struct Case {
    float heroX;
    int move;
    bool jump;
  };
  const std::vector<Case> cases = {
      {-3.0f, 1, false},  // far left of the piece: runs towards it
      {-0.5f, 1, true},   // lands at 0.5, inside [0.3, 2.7]
      {1.0f, 1, true},    // under the piece itself
      {4.5f, -1, false},  // past it: comes back
  };
  for (const Case& c : cases) {
    BotBrain brain(1);
    BotWorldView view = standingAt(c.heroX);
    view.floors = {floor(0.0f, -5.0f, 5.0f), floor(ROW, 0.0f, 3.0f)};
    const BotControls controls = brain.Decide(view, FRAME);
    EXPECT_EQ(controls.move, c.move) << "hero at " << c.heroX;
    EXPECT_EQ(controls.jump, c.jump) << "hero at " << c.heroX;
  }
}

TEST(BotBrainTest, AirJumpsWhenAClimbTopsOutBelowTheRow) {
  BotBrain brain(1);
  BotWorldView view = standingAt(1.0f);
  view.floors = {floor(0.0f, -5.0f, 5.0f), floor(ROW, 0.0f, 3.0f)};
  ASSERT_TRUE(brain.Decide(view, FRAME).jump);

  view.heroOnGround = false;
  view.heroJumps = 1;
  view.heroPosition = {1.5f, 0.8f};
  view.heroVelocity = {2.0f, 4.0f};
  EXPECT_FALSE(brain.Decide(view, FRAME).jump) << "still rising";
  view.heroVelocity = {2.0f, 0.2f};
  EXPECT_TRUE(brain.Decide(view, FRAME).jump) << "at the top, below the row";
  view.heroJumps = 2;
  EXPECT_FALSE(brain.Decide(view, FRAME).jump) << "no jumps left";
}

TEST(BotBrainTest, JumpsAGapOnItsRowAndDropsWhenTheTargetIsBelow) {
  BotBrain brain(1);
  // One row only, so the bot runs on along it; a one-unit gap lies ahead.
  BotWorldView view = standingAt(-1.2f);
  view.floors = {floor(0.0f, -5.0f, -1.0f), floor(0.0f, 0.0f, 5.0f)};
  BotControls controls = brain.Decide(view, FRAME);
  EXPECT_EQ(controls.move, 1);
  EXPECT_TRUE(controls.jump);

  // Going down to the full row below, the bot runs off its piece instead of jumping.
  BotBrain down(1);
  view = standingAt(2.8f, ROW);
  view.floors = {floor(0.0f, -5.0f, 5.0f), floor(ROW, -1.0f, 3.0f), floor(ROW, 3.5f, 5.0f)};
  for (int frame = 0; frame < 5; ++frame) {
    controls = down.Decide(view, FRAME);
    EXPECT_FALSE(controls.jump);
    EXPECT_NE(controls.move, 0);
  }
}

TEST(BotBrainTest, GoesForTheCheapestPickupAwayFromDangers) {
  BotWorldView view = standingAt(0.0f);
  view.floors = {floor(0.0f, -5.0f, 5.0f), floor(ROW, -5.0f, 5.0f)};
  view.pickups = {{ActorType::PICKUP, {-3.0f, 0.4f}}, {ActorType::PICKUP, {1.0f, 0.4f}}};
  BotBrain brain(1);
  EXPECT_EQ(brain.Decide(view, FRAME).move, 1) << "the nearer coin";

  view.dangers = {{ActorType::SHADOW, {1.5f, 0.0f}}};
  BotBrain wary(1);
  EXPECT_EQ(wary.Decide(view, FRAME).move, -1) << "the coin by the shadow costs more";

  // A coin across the stage's edge is nearer the short way round.
  view.dangers.clear();
  view.heroPosition = {4.0f, 0.0f};
  view.pickups = {{ActorType::PICKUP, {-4.5f, 0.4f}}, {ActorType::PICKUP, {1.0f, 0.4f}}};
  BotBrain wrapping(1);
  EXPECT_EQ(wrapping.Decide(view, FRAME).move, 1);
}

// Shadows here run at the hero's speed, 2 units per second; the bot sees them over two frames.
// One coming the other way is dodged: the way the bot then takes (jumping it, or turning away) is
// one its own forecast of the same two frames finds clear; the others leave the bot running on.
TEST(BotBrainTest, DodgesADangerComingAtItAndRunsOnFromOneBehind) {
  struct Case {
    const char* what;
    engine::Vec2 danger;
    float speed;
    bool dodges;
  };
  const std::vector<Case> cases = {
      {"coming the other way on the row", {1.7f, 0.0f}, -2.0f, true},
      {"following behind", {-1.0f, 0.0f}, 2.0f, false},
      {"far ahead", {4.0f, 0.0f}, 0.0f, false},
      {"two rows up", {1.0f, 2.0f * ROW}, -2.0f, false},
  };
  for (const Case& c : cases) {
    BotBrain brain(1);
    BotDangerForecast forecast;
    BotWorldView view = standingAt(0.0f);
    view.floors = {floor(0.0f, -5.0f, 5.0f)};
    view.pickups = {{ActorType::PICKUP, {4.5f, 0.4f}}};
    view.dangers = {{ActorType::SHADOW, c.danger}};
    brain.Decide(view, FRAME);
    forecast.Observe(view, FRAME);
    view.heroPosition.x += 2.0f * FRAME;
    view.dangers[0].position.x += c.speed * FRAME;
    const BotControls controls = brain.Decide(view, FRAME);
    forecast.Observe(view, FRAME);
    if (c.dodges) {
      EXPECT_LT(forecast.TimeToHit(view, {1, false}), BotDangerForecast::HORIZON) << c.what;
      EXPECT_GE(forecast.TimeToHit(view, {controls.move, controls.jump}),
                BotDangerForecast::HORIZON)
          << c.what;
    } else {
      EXPECT_EQ(controls.move, 1) << c.what;
      EXPECT_FALSE(controls.jump) << c.what;
    }
  }
}

// A closed wall stands across the ground at x = -3.5 (the world view cuts the ground there); the
// hero stands right of it, a coin lies left of the hero the short way round: through the wall.
TEST(BotBrainTest, RunsRoundTheStageWhereAWallClosesTheShortWay) {
  struct Case {
    const char* what;
    std::vector<BotWorldView::Wall> walls;
    int move;
  };
  const BotWorldView::Wall wall{-3.6f, -3.4f, 0.0f, ROW};
  const std::vector<Case> cases = {
      {"open: the short way, left through the doorway", {}, -1},
      {"closed: the long way, right round the stage's edge", {wall}, 1},
  };
  for (const Case& c : cases) {
    BotBrain brain(1);
    BotWorldView view = standingAt(-3.0f);
    view.heroVelocity = {-2.0f, 0.0f};
    view.walls = c.walls;
    if (c.walls.empty()) {
      view.floors = {floor(0.0f, -5.0f, 5.0f)};
    } else {
      view.floors = {floor(0.0f, -5.0f, -3.6f), floor(0.0f, -3.4f, 5.0f)};
    }
    view.pickups = {{ActorType::PICKUP, {3.5f, 0.4f}}};
    for (int frame = 0; frame < 30; ++frame) {
      EXPECT_EQ(brain.Decide(view, FRAME).move, c.move) << c.what << ", frame " << frame;
    }
  }
  // Walls on both sides close the row: the coin is let go, so the bot neither runs at a wall
  // nor stands.
  BotBrain brain(1);
  BotWorldView view = standingAt(0.0f);
  view.walls = {wall, {3.4f, 3.6f, 0.0f, ROW}};
  view.floors = {floor(0.0f, -5.0f, -3.6f), floor(0.0f, -3.4f, 3.4f), floor(0.0f, 3.6f, 5.0f)};
  view.pickups = {{ActorType::PICKUP, {4.5f, 0.4f}}};
  EXPECT_NE(brain.Decide(view, FRAME).move, 0);
}

// The coin lies on the hero's row, a full row above it; the fixed view never lets the hero get
// there (as when its way keeps failing). After a while the bot gives the coin up and climbs to
// the row above instead.
TEST(BotBrainTest, GivesUpAPickupItHasChasedTooLong) {
  BotBrain brain(1);
  BotWorldView view = standingAt(0.0f);
  view.floors = {floor(0.0f, -5.0f, 5.0f), floor(ROW, -5.0f, 5.0f)};
  view.pickups = {{ActorType::PICKUP, {3.0f, 0.4f}}};
  int frame = 0;
  int firstJump = -1;
  for (; frame < 60 * 20 && firstJump < 0; ++frame) {
    const BotControls controls = brain.Decide(view, FRAME);
    if (controls.jump) firstJump = frame;
    if (firstJump < 0) {
      ASSERT_EQ(controls.move, 1) << "frame " << frame;
    }
  }
  ASSERT_GE(firstJump, 0) << "the bot chased the coin for ever";
  EXPECT_GT(firstJump, 60 * 8) << "gave up too soon";
  EXPECT_LT(firstJump, 60 * 16);
}

TEST(BotBrainTest, AHeroThatDoesNotMoveJumpsThenTurnsRound) {
  BotBrain brain(1);
  BotWorldView view = standingAt(0.0f);
  view.floors = {floor(0.0f, -5.0f, 5.0f)};
  view.pickups = {{ActorType::PICKUP, {4.0f, 0.4f}}};
  view.heroVelocity = {0.0f, 0.0f};
  bool jumped = false;
  int firstMove = brain.Decide(view, FRAME).move;
  int lastMove = firstMove;
  for (int frame = 0; frame < 90; ++frame) {
    const BotControls controls = brain.Decide(view, FRAME);
    jumped = jumped || controls.jump;
    lastMove = controls.move;
    if (lastMove != firstMove) break;
  }
  EXPECT_TRUE(jumped);
  EXPECT_EQ(lastMove, -firstMove);
}

}  // namespace
