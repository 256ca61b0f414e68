/*
 * Exercises the mover on a real physics body and the foot's ground sensing, both stepped by the
 * hero test world. The mover tests command the body, step the world and read back its velocity and
 * place; some read the velocity before a step, which pins down that the command acts at once. The
 * foot tests put a trigger box at chosen places along the x axis and compare the contact count
 * with the platforms it overlaps there. Both fixtures build their scene in SetUp and rely on the
 * base SetUp having run first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/foot.h"
#include "actors/move_behaviour.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "hero_fixture.h"

namespace {

// A plain unit box with a MoveBehaviour, standing on a wide platform at y = 0.
class MoveBehaviourTest : public HeroWorld {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the platform and node are added to the world it prepares.
    HeroWorld::SetUp();
    AddPlatform(-20.0f, 20.0f, 0.0f);
    engine::Node& node = engine.CreateNode("Mover");
    node.SetPosition({0.0f, 0.5f, 0.0f});
    body = &node.AddComponent<engine::Rigidbody2D>();
    // A sleeping body would be left out of the simulation, and the tests let it rest for many
    // steps before they act on it.
    body->SetSleepingAllowed(false);
    // Light enough for the one-step jump push to lift it well clear of the ground.
    body->SetMass(0.2f);
    // Without friction the ground takes nothing off a set speed, so the speed checks after a step
    // can be nearly exact.
    node.AddComponent<engine::BoxCollider2D>().SetFriction(0.0f);
    mover = &node.AddComponent<MoveBehaviour>();
    // Lets the box settle on the platform before a test acts on it.
    Steps(10);
  }
  float Height() const { return body->GetNode().Position().y; }
  // Steps until the body stops rising; the height gained from where it was.
  float RiseToTop() {
    const float start = Height();
    float top = start;
    // One step comes before the first velocity check: the jump's push shows in the velocity after
    // a physics step, and without it the loop could end before the rise began.
    Steps();
    while (body->Velocity().y > 0.0f) {
      top = std::max(top, Height());
      Steps();
    }
    // The loop leaves before noting the height of its last step, so that one is compared here. As
    // top starts at the starting height, the result is not negative.
    return std::max(top, Height()) - start;
  }

  engine::Rigidbody2D* body = nullptr;
  MoveBehaviour* mover = nullptr;
};

TEST_F(MoveBehaviourTest, MoveSetsTheRunningSpeedAndZeroStopsAtOnce) {
  mover->Move(0.3f);
  EXPECT_FLOAT_EQ(body->Velocity().x, 2.0f) << "only the sign of the direction counts";
  Steps(5);
  mover->Move(-1.0f);
  EXPECT_FLOAT_EQ(body->Velocity().x, -2.0f);
  Steps(5);
  // Noted while the body still runs: five more steps at 2 units per second would carry it 0.2
  // units, far beyond the tolerance below.
  const float x = body->GetNode().Position().x;
  mover->Move(0.0f);
  EXPECT_EQ(body->Velocity().x, 0.0f);
  Steps(5);
  EXPECT_NEAR(body->GetNode().Position().x, x, 1e-4f) << "no sliding";
}

// The start speed is written straight to the body, past Move, so a case can begin above its cap.
// The name becomes part of the test's name and therefore has no spaces.
struct CapCase {
  const char* name;
  float speedScale;
  bool dash;
  float startSpeed;
  float cappedSpeed;
};

class SpeedCapTest : public MoveBehaviourTest, public ::testing::WithParamInterface<CapCase> {};

// Above the cap the speed drops to exactly 1 unit per second in the direction of motion.
TEST_P(SpeedCapTest, TheCapActsAtTheNextFrame) {
  const CapCase& c = GetParam();
  mover->SetSpeedScale(c.speedScale);
  mover->Dash(c.dash);
  body->SetVelocity({c.startSpeed, 0.0f});
  // One frame is enough for the cap, and few enough to show that it does not slow the body
  // gradually.
  Steps();
  EXPECT_NEAR(body->Velocity().x, c.cappedSpeed, 1e-4f);
}

// The third and fourth cases differ in the start speed alone: 2 is kept, while 3 without a dash
// falls to 1, not back to the running speed of 2.
INSTANTIATE_TEST_SUITE_P(Cases, SpeedCapTest,
                         ::testing::Values(CapCase{"HalfSpeedCutsTwoToOne", 0.5f, false, 2.0f,
                                                   1.0f},
                                           CapCase{"HalfSpeedLeftward", 0.5f, false, -2.0f, -1.0f},
                                           CapCase{"PlainRunningIsNotCut", 1.0f, false, 2.0f, 2.0f},
                                           CapCase{"DashEndedWhileFast", 1.0f, false, 3.0f, 1.0f},
                                           CapCase{"DashingAllowsThree", 1.0f, true, 3.0f, 3.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveBehaviourTest, RunningSpeedFollowsTheSpeedFactorAndDash) {
  mover->SetSpeedScale(0.5f);
  mover->Move(1.0f);
  EXPECT_FLOAT_EQ(body->Velocity().x, 1.0f);
  // Back to the full factor, so that the 3 below comes from the dash alone.
  mover->SetSpeedScale(1.0f);
  mover->Dash(true);
  mover->Move(1.0f);
  EXPECT_FLOAT_EQ(body->Velocity().x, 3.0f);
}

TEST_F(MoveBehaviourTest, AutoMoveRunsWithoutInput) {
  mover->_AutoMove = true;
  mover->_AutoMoveDirection = -1.0f;
  Steps();
  EXPECT_FLOAT_EQ(body->Velocity().x, -2.0f);
}

// The jump clears the vertical speed first, so an air jump, rising or falling, lifts by what a
// jump from rest lifts.
TEST_F(MoveBehaviourTest, EveryJumpRisesTheSameHeight) {
  mover->Jump();
  const float fromRest = RiseToTop();
  // Guards the comparisons below, which two jumps that lift nothing would also pass.
  ASSERT_GT(fromRest, 0.5f);
  Steps(8);
  ASSERT_LT(body->Velocity().y, -1.0f) << "falling";
  mover->Jump();
  EXPECT_NEAR(RiseToTop(), fromRest, 0.03f);

  // Four seconds, long enough to land and come to rest before the next jump.
  Steps(200);
  mover->Jump();
  Steps(3);
  ASSERT_GT(body->Velocity().y, 1.0f) << "rising";
  const float before = Height();
  mover->Jump();
  EXPECT_NEAR(RiseToTop(), fromRest, 0.03f) << "from " << before;
}

TEST_F(MoveBehaviourTest, ASlowedBodyJumpsLower) {
  mover->Jump();
  const float normal = RiseToTop();
  Steps(200);
  mover->SetSpeedScale(0.5f);
  mover->Jump();
  EXPECT_LT(RiseToTop(), normal * 0.5f);
}

// A foot on a weightless body, over two overlapping platform pieces at x 0..2 and 1.5..3.
class FootTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    first = &AddPlatform(0.0f, 2.0f, 0.0f);
    second = &AddPlatform(1.5f, 3.0f, 0.0f);
    engine::Node& wall = engine.CreateNode("Wall");
    wall.SetPosition({5.0f, 0.0f, 0.0f});
    wall.AddComponent<engine::BoxCollider2D>();
    engine::Node& holder = engine.CreateNode("Holder");
    auto& body = holder.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetSleepingAllowed(false);
    engine::Node& footNode = holder.CreateChild("Foot");
    // The foot reaches 0.2 to either side of its centre: at 1.75 it covers 1.55 to 1.95 and
    // touches both pieces, at 2.6 it covers 2.4 to 2.8 and touches the second alone.
    footNode.AddComponent<engine::BoxCollider2D>().SetSize({0.4f, 0.1f});
    footNode.GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
    foot = &footNode.AddComponent<Foot>();
    // Starts left of both pieces, so the count begins at zero.
    PlaceAt(-3.0f);
  }
  void PlaceAt(float x) {
    // Moving the parent carries the foot along. The steps after it let the physics report the
    // contacts begun and ended by the jump to the new place.
    engine.FindNode("Holder")->SetPosition({x, 0.0f, 0.0f});
    Steps(2);
  }

  engine::Node* first = nullptr;
  engine::Node* second = nullptr;
  Foot* foot = nullptr;
};

TEST_F(FootTest, OnGroundWhileAnyPlatformIsTouched) {
  EXPECT_FALSE(foot->OnGround());
  PlaceAt(1.0f);
  EXPECT_TRUE(foot->OnGround());
  PlaceAt(1.75f);
  EXPECT_EQ(foot->ContactCount(), 2u);
  PlaceAt(2.6f);
  EXPECT_TRUE(foot->OnGround()) << "left the first piece, still on the second";
  EXPECT_EQ(foot->ContactCount(), 1u);
  PlaceAt(4.0f);
  EXPECT_FALSE(foot->OnGround());
}

TEST_F(FootTest, OnlyPlatformsCount) {
  PlaceAt(5.0f);
  EXPECT_FALSE(foot->OnGround()) << "an untagged collider is no ground";
}

TEST_F(FootTest, APlatformThatGoesAwayWhileTouchedIsNoGround) {
  PlaceAt(1.75f);
  ASSERT_EQ(foot->ContactCount(), 2u);
  // The foot stays where it is in this test, so the contacts must end through the platforms: one
  // is switched off, the other destroyed.
  second->SetActive(false);
  Steps();
  EXPECT_EQ(foot->ContactCount(), 1u);
  engine.Destroy(*first);
  Steps();
  EXPECT_FALSE(foot->OnGround());
}

}  // namespace
