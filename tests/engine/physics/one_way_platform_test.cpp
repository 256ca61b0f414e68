#include <algorithm>
#include <ostream>

#include "physics_fixture.h"

namespace physics_test {
namespace {

struct Approach {
  const char* name;
  bool oneWay;
  Vec2 start;
  Vec2 velocity;
  float gravityScale;
  bool endsOnTop;  // resting on the platform at the end
  int landings;    // collision enters the mover hears
  float landingNormalY;
  bool reachesAbove;  // its lowest point got above the platform's top at some time
};

void PrintTo(const Approach& approach, std::ostream* out) {
  *out << approach.name;
}

// A 4 x 0.5 platform centred on the origin: its top is at y = 0.25. The mover is a 0.5 box, so
// resting on top its centre is at y = 0.5.
constexpr float PLATFORM_TOP = 0.25f;
constexpr float MOVER_HALF = 0.25f;

class OneWayPlatformTest : public PhysicsTest, public ::testing::WithParamInterface<Approach> {};

TEST_P(OneWayPlatformTest, MoverEndsWhereAPlayerExpects) {
  const Approach& approach = GetParam();
  Box("platform", {0, 0}, {4, 0.5f}).GetComponent<BoxCollider2D>()->SetOneWay(approach.oneWay);
  Node& mover = Box("mover", approach.start, {0.5f, 0.5f}, true);
  auto& body = *mover.GetComponent<Rigidbody2D>();
  body.SetGravityScale(approach.gravityScale);
  body.SetVelocity(approach.velocity);
  ContactLog& log = Listen(mover);

  float highestBottom = -100.0f;
  for (int frame = 0; frame < 150; ++frame) {
    Frames(1);
    highestBottom = std::max(highestBottom, mover.Position().y - MOVER_HALF);
  }

  ASSERT_EQ(static_cast<int>(log.enters.size()), approach.landings);
  for (const Collision2D& landing : log.enters) {
    EXPECT_NEAR(landing.normal.y, approach.landingNormalY, 1e-4f);
    EXPECT_EQ(landing.node->Name(), "platform");
  }
  EXPECT_EQ(highestBottom > PLATFORM_TOP, approach.reachesAbove);
  EXPECT_NEAR(mover.Position().x, approach.start.x + approach.velocity.x * 3.0f, 0.05f)
      << "nothing pushed it sideways in its 3 seconds";
  if (approach.endsOnTop) {
    EXPECT_NEAR(mover.Position().y, PLATFORM_TOP + MOVER_HALF, 0.02f);
    EXPECT_NEAR(body.Velocity().y, 0.0f, 1e-3f);
  } else {
    EXPECT_LT(mover.Position().y, PLATFORM_TOP);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Approaches, OneWayPlatformTest,
    ::testing::Values(
        Approach{"FallsFromAboveAndLands", true, {0, 2}, {0, 0}, 1, true, 1, 1, true},
        // 0.5 units a step: Box2D's continuous collision must still find the top.
        Approach{"FallsFastAndLands", true, {0, 8}, {0, -25}, 1, true, 1, 1, true},
        // Rises 3.3 units: through the platform, then lands on it on the way down.
        Approach{"JumpsUpThroughFromBelowAndLands", true, {0, -1.5f}, {0, 8}, 1, true, 1, 1, true},
        Approach{"WeakJumpFallsBackThrough", true, {0, -0.6f}, {0, 3}, 1, false, 0, 0, false},
        Approach{"RunsThroughFromTheSide", true, {-3, 0}, {5, 0}, 0, false, 0, 0, false},
        Approach{
            "SolidPlatformBlocksFromBelow", false, {0, -1.5f}, {0, 8}, 1, false, 1, -1, false}),
    [](const ::testing::TestParamInfo<Approach>& info) { return std::string(info.param.name); });

TEST_F(OneWayPlatformTest, RunnerOnTopStaysOnTopWhileTheOneBelowPassesUp) {
  Box("platform", {0, 0}, {4, 0.5f}).GetComponent<BoxCollider2D>()->SetOneWay(true);
  Node& runner = Box("runner", {-1.5f, 0.6f}, {0.5f, 0.5f}, true);
  Node& jumper = Box("jumper", {1.5f, -1.5f}, {0.5f, 0.5f}, true);
  Frames(20);
  jumper.GetComponent<Rigidbody2D>()->SetVelocity({0, 8});
  for (int frame = 0; frame < 100; ++frame) {
    auto& runnerBody = *runner.GetComponent<Rigidbody2D>();
    runnerBody.SetVelocity({frame < 50 ? 1.0f : -1.0f, runnerBody.Velocity().y});
    Frames(1);
    EXPECT_NEAR(runner.Position().y, PLATFORM_TOP + MOVER_HALF, 0.02f) << "frame " << frame;
  }
  EXPECT_NEAR(jumper.Position().y, PLATFORM_TOP + MOVER_HALF, 0.02f);
}

}  // namespace
}  // namespace physics_test
