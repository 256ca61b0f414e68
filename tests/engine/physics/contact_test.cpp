/*
 * Checks the trigger and collision messages that nodes get when colliders meet and part. Tests
 * place boxes, attach listeners, run frames and compare the shared journal, whose entries read as
 * listener, kind with + for enter or - for exit, then the other node. Clearing the journal between
 * phases separates the messages of one phase from those of the next. Where two sides hear the same
 * event the order between them is left open, while an exact Journal comparison also fixes the
 * order. The last test looks at the details of a collision record instead.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using Journal = std::vector<std::string>;
using ::testing::UnorderedElementsAre;

class TriggerTest : public PhysicsTest {
 protected:
  // A static 1 x 1 trigger zone at the origin.
  Node& Zone() {
    Node& zone = Box("zone", {0, 0}, {1, 1});
    zone.GetComponent<BoxCollider2D>()->SetTrigger(true);
    // The zone listens too, so tests that use it get its entries in the journal as well as those
    // of the nodes they listen to themselves.
    Listen(zone);
    return zone;
  }
};

TEST_F(TriggerTest, EnterAndExitArriveOncePerOverlapOnBothSides) {
  Zone();
  Node& mover = Floater("mover", {-2, 0});
  Listen(mover);
  auto& body = *mover.GetComponent<Rigidbody2D>();
  // A frame is one step of 0.02 s, so 50 frames carry the mover 2 units: from x = -2 to the zone's
  // centre, then on to x = 2, clear of the zone's edge at 0.5. The way back takes 100 frames for 4
  // units and crosses the whole zone, which gives two enters and two exits.
  body.SetVelocity({2, 0});
  Frames(50);  // into the zone
  EXPECT_THAT(journal, UnorderedElementsAre("zone trigger+ mover", "mover trigger+ zone"));
  journal.clear();
  Frames(50);  // and out
  EXPECT_THAT(journal, UnorderedElementsAre("zone trigger- mover", "mover trigger- zone"));
  journal.clear();
  body.SetVelocity({-2, 0});
  Frames(100);
  EXPECT_EQ(journal.size(), 4u) << "the way back is a second overlap";
}

TEST_F(TriggerTest, ChildTriggerOfABodyReportsToItsNodeAndTheBodyNode) {
  Box("ground", {0, 0}, {8, 0.5f}).SetTag("Platform");
  Node& hero = Box("hero", {0, 1}, {0.5f, 0.5f}, true);
  // The foot gets a collider but no Rigidbody2D of its own, so the collider belongs to the hero's
  // body. That is why the hero hears the foot's trigger as well as its own collision.
  Node& foot = hero.CreateChild("foot");
  foot.SetLocalPosition({0, -0.3f});
  auto& sensor = foot.AddComponent<BoxCollider2D>();
  // The sensor reaches from 0.2 to 0.4 below the hero's centre while the hero's box ends at 0.25,
  // so it dips 0.15 into the ground when the hero stands.
  sensor.SetSize({0.4f, 0.2f});
  sensor.SetTrigger(true);
  Listen(hero);
  Listen(foot);
  Frames(60);

  EXPECT_EQ(sensor.AttachedRigidbody(), hero.GetComponent<Rigidbody2D>());
  EXPECT_NEAR(foot.Position().y, hero.Position().y - 0.3f, 1e-5f) << "the foot rides along";
  EXPECT_THAT(journal, UnorderedElementsAre("hero trigger+ ground", "foot trigger+ ground",
                                            "hero collision+ ground"));
  auto& body = *hero.GetComponent<Rigidbody2D>();
  for (int frame = 0; frame < 50; ++frame) {
    // Set anew each frame so that contact with the ground cannot slow the run; y is kept so that
    // falling and resting stay with the physics. At 1.3 units a second, 50 frames cover about 1.3
    // units, still well inside the ground's 4 on that side.
    body.SetVelocity({1.3f, body.Velocity().y});
    Frames(1);
  }
  EXPECT_GT(hero.Position().x, 1.0f);
  EXPECT_EQ(journal.size(), 3u) << "running along the ground neither ends nor restarts a contact";
}

TEST_F(TriggerTest, ChildTriggerKeepsItsOverlapWhileItsBodyFalls) {
  // The shaft reaches from y = -20 to 20 and the hero starts at 15, so the foot is inside from the
  // start. One enter and no exit over the fall shows that moving with the body does not restart
  // the overlap.
  Box("shaft", {0, 0}, {2, 40}).GetComponent<Collider2D>()->SetTrigger(true);
  Node& hero = Floater("hero", {0, 15});
  hero.GetComponent<Rigidbody2D>()->SetGravityScale(1);
  Node& foot = hero.CreateChild("foot");
  foot.SetLocalPosition({0.1f, -0.3f});
  auto& sensor = foot.AddComponent<BoxCollider2D>();
  sensor.SetSize({0.4f, 0.2f});
  sensor.SetTrigger(true);
  Listen(foot);
  Frames(80);
  EXPECT_LT(hero.Position().y, 5.0f);
  EXPECT_EQ(journal, Journal{"foot trigger+ shaft"});
}

// The ways an overlap can end without the two moving apart.
enum class Ending { DESTROY_NOW, DESTROY_AT_FRAME_END, DEACTIVATE, DISABLE_COLLIDER, SIMULATE_OFF };

struct EndCase {
  const char* name;
  Ending ending;
  bool endZone;  // end the zone instead of the mover
};

// GoogleTest finds this by its name and uses it to print the case in messages instead of the raw
// bytes.
void PrintTo(const EndCase& test, std::ostream* out) {
  *out << test.name;
}

class OverlapEndingTest : public TriggerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(OverlapEndingTest, TheOtherSideHearsOneExit) {
  const EndCase& test = GetParam();
  Node& zone = Zone();
  // Starts inside the zone, whose edge is at x = 0.5, so the overlap exists without any movement
  // and nothing but the ending under test can close it.
  Node& mover = Floater("mover", {0.2f, 0});
  Listen(mover);
  Frames(2);
  // Makes sure both enters came before the journal is cleared; otherwise a missing exit could not
  // be told from an overlap that never began.
  ASSERT_THAT(journal, UnorderedElementsAre("zone trigger+ mover", "mover trigger+ zone"));
  journal.clear();

  Node& ended = test.endZone ? zone : mover;
  const std::string endedName = ended.Name();  // the node may be freed below
  const std::string survivor = test.endZone ? "mover" : "zone";
  switch (test.ending) {
    case Ending::DESTROY_NOW:
      engine.DestroyImmediate(ended);
      break;
    case Ending::DESTROY_AT_FRAME_END:
      engine.Destroy(ended);
      break;
    case Ending::DEACTIVATE:
      ended.SetActive(false);
      break;
    case Ending::DISABLE_COLLIDER:
      ended.GetComponent<Collider2D>()->SetEnabled(false);
      break;
    case Ending::SIMULATE_OFF:
      // Acts on the mover whatever endZone says, because the static zone has no body to switch
      // off.
      mover.GetComponent<Rigidbody2D>()->SetSimulated(false);
      break;
  }
  // More frames than one exit needs, so a second exit for the same overlap would show up too.
  Frames(5);
  const std::string exitHeard = survivor + " trigger- " + endedName;
  if (test.ending == Ending::DISABLE_COLLIDER || test.ending == Ending::SIMULATE_OFF) {
    // Only the collider or body is out; the node's own components still listen.
    EXPECT_THAT(journal, UnorderedElementsAre(exitHeard, endedName + " trigger- " + survivor));
  } else {
    // A node that is destroyed or inactive hears nothing about its own ending, so the survivor's
    // entry stands alone.
    EXPECT_EQ(journal, Journal{exitHeard});
  }
}

INSTANTIATE_TEST_SUITE_P(
    Endings, OverlapEndingTest,
    ::testing::Values(EndCase{"MoverDestroyedNow", Ending::DESTROY_NOW, false},
                      EndCase{"MoverDestroyedAtFrameEnd", Ending::DESTROY_AT_FRAME_END, false},
                      EndCase{"MoverDeactivated", Ending::DEACTIVATE, false},
                      EndCase{"MoverColliderDisabled", Ending::DISABLE_COLLIDER, false},
                      EndCase{"MoverNotSimulated", Ending::SIMULATE_OFF, false},
                      EndCase{"ZoneDestroyedNow", Ending::DESTROY_NOW, true},
                      EndCase{"ZoneDeactivated", Ending::DEACTIVATE, true}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// Destroys its own node the moment it touches anything, as a pickup that is taken does.
class SelfDestroyOnTouch : public engine::Component {
 public:
  // Destroys the node while its own enter message is being handled. This component goes with it,
  // so nothing in the hook may use the node or the component after the call.
  void OnTriggerEnter2D(Collider2D&) override { GetNode().GetEngine().DestroyImmediate(GetNode()); }
};

// The pickup has no listener, so its overlap shows up through the zone alone: one enter and one
// exit.
TEST_F(TriggerTest, NodeDestroyedInItsOwnEnterHookStillEndsTheOverlapOnce) {
  Zone();
  Node& pickup = Floater("pickup", {0.2f, 0.3f});
  pickup.AddComponent<SelfDestroyOnTouch>();
  Node& bystander = Floater("bystander", {-0.2f, -0.3f});  // a second overlap that must carry on
  Listen(bystander);
  Frames(5);
  EXPECT_THAT(journal, UnorderedElementsAre("zone trigger+ pickup", "zone trigger+ bystander",
                                            "bystander trigger+ zone", "zone trigger- pickup"))
      << "the bystander's own overlap is untouched";
  // The matcher above ignores order, so the enter coming before the exit is checked separately.
  auto at = [&](const char* entry) { return std::find(journal.begin(), journal.end(), entry); };
  EXPECT_LT(at("zone trigger+ pickup"), at("zone trigger- pickup"));
}

TEST_F(TriggerTest, ReactivatedMoverStartsANewOverlap) {
  Zone();
  Node& mover = Floater("mover", {0.2f, 0});
  Frames(2);
  // The mover keeps its place throughout, so the exit and the second enter come from switching it
  // off and on. Only the zone listens, which leaves one entry per change.
  mover.SetActive(false);
  Frames(2);
  mover.SetActive(true);
  Frames(2);
  EXPECT_EQ(journal,
            (Journal{"zone trigger+ mover", "zone trigger- mover", "zone trigger+ mover"}));
}

TEST_F(TriggerTest, BecomingATriggerTurnsACollisionIntoAnOverlap) {
  Node& ground = Box("ground", {0, 0}, {4, 0.5f});
  Listen(ground);
  Node& coin = Box("coin", {0, 1}, {0.3f, 0.3f}, true);
  Frames(50);
  ASSERT_EQ(journal, Journal{"ground collision+ coin"});
  // The coin is resting on the ground at this point. The collision has to end before the overlap
  // begins, and the overlap ends in turn once the coin has dropped past the ground's underside at
  // y = -0.25.
  coin.GetComponent<Collider2D>()->SetTrigger(true);
  Frames(50);
  EXPECT_EQ(journal, (Journal{"ground collision+ coin", "ground collision- coin",
                              "ground trigger+ coin", "ground trigger- coin"}))
      << "a trigger pushes nothing: the coin falls through the ground";
  EXPECT_LT(coin.Position().y, -1.0f);
}

// Two colliders meet only when each one's mask has the other's category: overlapping hazards
// report nothing to one another, while each still meets the hero; a filter set on a collider
// already in the world takes effect at the next step.
TEST_F(TriggerTest, CollisionFiltersKeepHazardsFromMeetingOneAnother) {
  constexpr std::uint16_t HAZARD = 0x0002;
  // 0xFFFF without bit 0x0002 is 0xFFFD. Two colliders in HAZARD with this mask both refuse each
  // other, while other categories still pass.
  constexpr std::uint16_t NOT_HAZARD = 0xFFFF & ~HAZARD;
  Node& hero = Floater("hero", {0, 0});
  Listen(hero);
  Node& first = Floater("first", {0, 0});
  Node& second = Floater("second", {0.2f, 0});
  for (Node* shadow : {&first, &second}) {
    Listen(*shadow);
    auto& collider = *shadow->GetComponent<Collider2D>();
    collider.SetTrigger(true);
    collider.SetCollisionFilter(HAZARD, NOT_HAZARD);
  }
  Frames(2);
  EXPECT_THAT(journal, UnorderedElementsAre("hero trigger+ first", "first trigger+ hero",
                                            "hero trigger+ second", "second trigger+ hero"));
  journal.clear();
  // Second now has category 0x0001, which the mask 0xFFFD of first lets through, and its own mask
  // 0xFFFF accepts HAZARD, so both directions agree.
  second.GetComponent<Collider2D>()->SetCollisionFilter(0x0001, 0xFFFF);
  Frames(2);
  // A superset, because other entries, such as ones about the hero, are allowed here.
  EXPECT_THAT(journal, ::testing::IsSupersetOf({"first trigger+ second", "second trigger+ first"}))
      << "out of the hazards' category the two meet";
}

TEST_F(PhysicsTest, CollisionRecordNamesTheOtherSide) {
  Node& ground = Box("ground", {0, 0}, {4, 0.5f});
  ContactLog& groundLog = Listen(ground);
  Node& crate = Box("crate", {1, 2}, {0.5f, 0.5f}, true);
  ContactLog& crateLog = Listen(crate);
  Frames(60);

  // One enter in 60 frames: lying on the ground does not report the contact again.
  ASSERT_EQ(crateLog.enters.size(), 1u);
  ASSERT_EQ(groundLog.enters.size(), 1u);
  // A record is written from the listener's side: collider, rigidbody and node belong to the other
  // one, and ownCollider is the listener's.
  const Collision2D& onCrate = crateLog.enters.front();
  EXPECT_EQ(onCrate.collider, ground.GetComponent<Collider2D>());
  EXPECT_EQ(onCrate.rigidbody, nullptr) << "the ground is static";
  EXPECT_EQ(onCrate.node, &ground);
  EXPECT_EQ(onCrate.ownCollider, crate.GetComponent<Collider2D>());
  EXPECT_NEAR(onCrate.normal.x, 0.0f, 1e-4f);
  EXPECT_NEAR(onCrate.normal.y, 1.0f, 1e-4f) << "pointing from the ground up to the crate";
  ASSERT_FALSE(onCrate.points.empty());
  // The ground is 0.5 high and centred on y = 0, so the two touch at its top, y = 0.25.
  for (Vec2 point : onCrate.points) EXPECT_NEAR(point.y, 0.25f, 0.03f);

  const Collision2D& onGround = groundLog.enters.front();
  EXPECT_EQ(onGround.rigidbody, crate.GetComponent<Rigidbody2D>());
  EXPECT_EQ(onGround.node, &crate);
  // The same contact seen from the ground, so the normal is turned round.
  EXPECT_NEAR(onGround.normal.y, -1.0f, 1e-4f);

  journal.clear();
  // The crate's listener goes with its node, so only the ground is left to report the exit.
  engine.Destroy(crate);
  Frames(2);
  EXPECT_EQ(journal, Journal{"ground collision- crate"});
}

}  // namespace
}  // namespace physics_test
