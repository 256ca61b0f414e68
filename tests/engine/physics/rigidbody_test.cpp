/*
 * Steps small scenes through the engine at 0.02 s a frame and checks how bodies answer to gravity,
 * velocity, forces, changes of type and moves made by code. The tests build their nodes with the
 * fixture's helpers, change a body or node between calls to Frames, then compare positions and
 * velocities with hand-worked values. Small components act from inside the engine's hooks where a
 * change has to come in mid-step, and the tests about triggers compare the fixture's journal as a
 * whole, so an extra contact fails them as much as a missing one.
 */
#include <optional>
#include <ostream>

#include "physics_fixture.h"

namespace physics_test {
namespace {

// Must equal the frame length that Frames runs, as the force and teleport expectations are worked
// out from it.
constexpr float STEP = 0.02f;
constexpr float GRAVITY = 9.81f;

TEST_F(PhysicsTest, KinematicBodyStopsFeelingGravityAndMovesOnlyByItsVelocity) {
  Node& node = Box("crate", {0, 10}, {0.5f, 0.5f}, true);
  auto& body = *node.GetComponent<Rigidbody2D>();
  Frames(10);
  // The crate has to be falling by now, or the zero velocity after the switch would prove nothing.
  ASSERT_LT(body.Velocity().y, -1.0f);

  body.SetKinematic(true);
  EXPECT_EQ(body.Velocity(), Vec2(0, 0)) << "a body turned kinematic hangs where it is";
  const float height = node.Position().y;
  Frames(50);
  EXPECT_EQ(node.Position().y, height);

  // 50 frames of 0.02 s are one second, so 1 unit/s carries the crate to x = 1 while its height
  // stays exactly equal.
  body.SetVelocity({1, 0});
  Frames(50);
  EXPECT_EQ(node.Position().y, height);
  EXPECT_NEAR(node.Position().x, 1.0f, 1e-4f);

  body.SetKinematic(false);
  Frames(10);
  EXPECT_LT(node.Position().y, height - 0.1f) << "dynamic again: it falls";
}

// Turns its body kinematic when it lands, as a thrown coin that settles does.
class FreezeOnLanding : public engine::Component {
 public:
  void OnCollisionEnter2D(const Collision2D&) override {
    // Both changes are made while the contact is being reported. As a trigger the coin is no
    // longer held up by the ground, so it stays at 0.4 (ground top 0.25 plus half its size, 0.15)
    // only if the kinematic switch took effect too.
    GetComponent<Rigidbody2D>()->SetKinematic(true);
    GetComponent<Collider2D>()->SetTrigger(true);
  }
};

TEST_F(PhysicsTest, TypeAndTriggerChangesFromAContactHookTakeEffect) {
  Box("ground", {0, 0}, {4, 0.5f});
  Node& coin = Box("coin", {0, 1}, {0.3f, 0.3f}, true);
  coin.AddComponent<FreezeOnLanding>();
  Frames(100);
  EXPECT_TRUE(coin.GetComponent<Rigidbody2D>()->IsKinematic());
  EXPECT_NEAR(coin.Position().y, 0.25f + 0.15f, 0.03f) << "it hangs where it landed";
}

struct ForceCase {
  float mass;
  Vec2 force;
  bool relative;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a case.
void PrintTo(const ForceCase& push, std::ostream* out) {
  *out << "mass " << push.mass << (push.relative ? ", relative" : "");
}

class ForceTest : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

// Pushes its body once, in its first fixed step.
class PushOnce : public engine::Component {
 public:
  explicit PushOnce(ForceCase push) : _push(push) {}
  void FixedUpdate() override {
    // Later fixed steps add nothing, which lets the test tell a force that lasts one step from one
    // that lingers.
    if (_pushed) return;
    _pushed = true;
    auto& body = *GetComponent<Rigidbody2D>();
    _push.relative ? body.AddRelativeForce(_push.force) : body.AddForce(_push.force);
  }

 private:
  ForceCase _push;
  bool _pushed = false;
};

TEST_P(ForceTest, ForceActsOverOneStepScaledByMass) {
  const ForceCase& push = GetParam();
  Node& node = Floater("ball", {0, 0});
  node.SetLocalScale({-1, 1, 1});  // flipped: a relative force still uses the world's axes
  auto& body = *node.GetComponent<Rigidbody2D>();
  body.SetMass(push.mass);
  node.AddComponent<PushOnce>(push);
  Frames(1);
  // Velocity gained is force * time / mass: mass 2 pushed by (10, 5) for 0.02 s gives (0.1, 0.05).
  const Vec2 expected = push.force * (STEP / push.mass);
  EXPECT_NEAR(body.Velocity().x, expected.x, 1e-5f);
  EXPECT_NEAR(body.Velocity().y, expected.y, 1e-5f);
  Frames(3);
  EXPECT_NEAR(body.Velocity().x, expected.x, 1e-5f) << "the force lasted one step only";
}

INSTANTIATE_TEST_SUITE_P(Pushes, ForceTest,
                         ::testing::Values(ForceCase{1, {10, 0}, false},
                                           ForceCase{2, {10, 5}, false},
                                           ForceCase{0.25f, {0, 98.1f}, true},
                                           ForceCase{4, {-8, 2}, true}));

TEST_F(PhysicsTest, KinematicBodyFeelsNoForce) {
  Node& node = Floater("ball", {0, 0});
  auto& body = *node.GetComponent<Rigidbody2D>();
  body.SetKinematic(true);
  node.AddComponent<PushOnce>(ForceCase{1, {10, 0}, false});
  Frames(2);
  EXPECT_EQ(body.Velocity(), Vec2(0, 0));
}

TEST_F(PhysicsTest, GravityScaleAndWorldGravitySetTheFall) {
  physics.SetGravity({0, -5});
  Node& normal = Box("normal", {0, 0}, {0.5f, 0.5f}, true);
  Node& heavy = Box("heavy", {5, 0}, {0.5f, 0.5f}, true);
  heavy.GetComponent<Rigidbody2D>()->SetGravityScale(2);
  Node& floating = Box("floating", {10, 0}, {0.5f, 0.5f}, true);
  floating.GetComponent<Rigidbody2D>()->SetGravityScale(0);
  // One second of fall, so the speeds equal the accelerations: 5 at scale 1 and 10 at scale 2.
  Frames(50);
  EXPECT_NEAR(normal.GetComponent<Rigidbody2D>()->Velocity().y, -5.0f, 1e-3f);
  EXPECT_NEAR(heavy.GetComponent<Rigidbody2D>()->Velocity().y, -10.0f, 1e-3f);
  EXPECT_EQ(floating.Position().y, 0.0f);
}

TEST_F(PhysicsTest, BodyThatIsNotSimulatedStaysPut) {
  Node& node = Box("crate", {0, 0}, {0.5f, 0.5f}, true);
  auto& body = *node.GetComponent<Rigidbody2D>();
  body.SetSimulated(false);
  Frames(20);
  EXPECT_EQ(node.Position().y, 0.0f);
  body.SetSimulated(true);
  Frames(20);
  EXPECT_LT(node.Position().y, -0.5f);
}

TEST_F(PhysicsTest, NodeMovedByCodeMovesItsBody) {
  Node& node = Floater("ball", {0, 0});
  auto& body = *node.GetComponent<Rigidbody2D>();
  body.SetVelocity({1, 0});
  Frames(10);
  node.SetPosition({5, 5, 3});
  Frames(1);
  EXPECT_NEAR(body.Position().x, 5.0f + STEP, 1e-5f) << "teleported, then one step at 1 unit/s";
  EXPECT_EQ(body.Position().y, 5.0f);
  EXPECT_EQ(node.Position().z, 3.0f) << "depth is the node's own";
  EXPECT_EQ(body.Velocity(), Vec2(1, 0)) << "a teleport keeps the velocity";
}

TEST_F(PhysicsTest, BodyUnderAMovedParentFollowsIt) {
  Node& rig = engine.CreateNode("rig");
  Node& ball = engine.CreateNode("ball", &rig);
  ball.SetLocalPosition({1, 0});
  ball.AddComponent<Rigidbody2D>().SetGravityScale(0);
  ball.AddComponent<CircleCollider2D>();
  Frames(1);
  rig.SetPosition({0, 4});
  Frames(1);
  // The parent's (0, 4) plus the local (1, 0). Reading the body rather than the node shows that
  // the parent's move reached the physics side.
  EXPECT_EQ(ball.GetComponent<Rigidbody2D>()->Position(), Vec2(1, 4));
}

TEST_F(PhysicsTest, BodiesMovedByCodeMeetEvenAfterFallingAsleep) {
  Node& shadow = Floater("shadow", {-3, 0});
  shadow.GetComponent<Collider2D>()->SetTrigger(true);
  Listen(shadow);
  Node& resting = Floater("resting", {3, 0});
  Frames(100);
  // Both must really be asleep here, or the meeting below would not show that a move by code is
  // noticed in that state.
  ASSERT_FALSE(shadow.GetComponent<Rigidbody2D>()->IsAwake());
  ASSERT_FALSE(resting.GetComponent<Rigidbody2D>()->IsAwake());
  // The centres end up 0.1 apart with radii of 0.25, so the circles overlap. Only the shadow has a
  // log, hence the single entry.
  shadow.SetPosition({3, 0.1f});
  Frames(1);
  EXPECT_EQ(journal, std::vector<std::string>{"shadow trigger+ resting"});
}

TEST_F(PhysicsTest, StaticColliderMovedByCodeAndScaledBlocksWhereItIsNow) {
  Node& ground = Box("ground", {0, 0}, {1, 0.5f});
  // At x = 3 the crate would miss the unscaled ground, which reaches only from -0.5 to 0.5.
  Node& crate = Box("crate", {3, 2}, {0.5f, 0.5f}, true);
  ground.SetLocalScale({8, 1, 1});  // now 8 wide: from -4 to 4
  ground.SetPosition({0, -1});      // top at -0.75
  Frames(100);
  EXPECT_NEAR(crate.Position().y, -0.75f + 0.25f, 0.02f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {

// A collider moves with the nearest body on its node or above it, and that changes with the
// scene's make-up: a body added to its node, the body switched off, its node put under a body.
// Static triggers on the way tell which it is: a static collider meets none of them, one moved by
// a body does.
TEST_F(PhysicsTest, AColliderFollowsWhicheverBodyTheSceneNowGivesIt) {
  const auto zone = [this](const std::string& name, Vec2 at) {
    Node& node = Box(name, at, {1, 1});
    node.GetComponent<BoxCollider2D>()->SetTrigger(true);
    Listen(node);
  };
  zone("low", {2, 3});
  zone("middle", {6, 0});
  zone("high", {-4, 3});
  Node& box = Box("box", {2, 0}, {0.5f, 0.5f});
  // Runs a frame while the box still has no body, so the body added next is a change to a scene
  // already stepped.
  Frames(1);

  // A body added to its node lifts it into the low zone.
  auto& own = box.AddComponent<Rigidbody2D>();
  own.SetGravityScale(0);
  // 6 units/s for 25 frames is 3 units, which ends at the low zone's centre. The box is still
  // inside, so no exit is logged yet.
  own.SetVelocity({0, 6});
  Frames(25);
  EXPECT_EQ(journal, std::vector<std::string>{"low trigger+ box"}) << "moved by its new body";

  // That body switched off: static again, the box meets no zone put on it.
  journal.clear();
  own.SetEnabled(false);
  // This is the middle zone's centre: a box still moved by a body would add a "middle trigger+"
  // entry.
  box.SetPosition({6, 0});
  Frames(2);
  EXPECT_EQ(journal, std::vector<std::string>{"low trigger- box"}) << "static once its body is off";

  // Put under a body that carries it into the high zone.
  journal.clear();
  Node& carrier = Floater("carrier", {-4, -3});
  // With the carrier's own collider off, only the box can set off the high zone.
  carrier.GetComponent<Collider2D>()->SetEnabled(false);
  carrier.GetComponent<Rigidbody2D>()->SetVelocity({0, 6});
  // The box keeps its own switched-off body, so this also shows that such a body is passed over
  // for the one above.
  box.SetParent(&carrier, false);
  box.SetLocalPosition({0, 0});
  // One second at 6 units/s lifts the carrier from y = -3 to 3, the high zone's centre.
  Frames(50);
  EXPECT_EQ(journal, std::vector<std::string>{"high trigger+ box"})
      << "carried by the body it was put under";
}

}  // namespace physics_test
