/*
 * Casts rays through a small fixed set of static boxes and checks which colliders come back, where
 * and in what order. Every test starts from the boxes that SetUp builds, and some move, add or
 * switch off nodes before casting. No frame runs here, so each answer has to reflect the nodes as
 * they stand at the call.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

class RayCastTest : public PhysicsTest {
 protected:
  // Along the x axis a ray from the origin meets faces at 0.5 (zone), 2.5 (near) and 5.5 (far);
  // "above" starts at y = 4.5, clear of it.
  void SetUp() override {
    Box("near", {3, 0}, {1, 1});
    Box("far", {6, 0}, {1, 2});
    Box("zone", {1, 0}, {1, 1}).GetComponent<Collider2D>()->SetTrigger(true);
    Box("above", {3, 5}, {1, 1});
  }
};

TEST_F(RayCastTest, FirstHitIsTheNearestWithItsSurface) {
  // The direction has length 2, yet the distance must still come back in world units: 3 - 0.5 =
  // 2.5. The last argument leaves triggers out, which skips "zone".
  const auto hit = physics.RayCast({0, 0}, {2, 0}, 10, false);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetNode().Name(), "near");
  EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);

  const auto withTriggers = physics.RayCast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(withTriggers);
  EXPECT_EQ(withTriggers->collider->GetNode().Name(), "zone");
}

TEST_F(RayCastTest, AllHitsComeNearestFirstWithinTheDistance) {
  std::vector<std::string> names;
  for (const auto& hit : physics.RayCastAll({0, 0}, {1, 0}, 10)) {
    names.push_back(hit.collider->GetNode().Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"zone", "near", "far"}));
  // 2.4 ends between the faces at 0.5 and 2.5, so only "zone" is within reach.
  EXPECT_EQ(physics.RayCastAll({0, 0}, {1, 0}, 2.4f).size(), 1u);
}

TEST_F(RayCastTest, MissesWhatIsNotThereOrSwitchedOff) {
  EXPECT_FALSE(physics.RayCast({0, 0}, {0, 0}, 10)) << "no direction";
  EXPECT_FALSE(physics.RayCast({0, 0}, {-1, 0}, 10));
  engine.FindNode("zone")->GetComponent<Collider2D>()->SetEnabled(false);
  engine.FindNode("near")->SetActive(false);
  const auto hit = physics.RayCast({0, 0}, {1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetNode().Name(), "far");
}

TEST_F(RayCastTest, SeesCollidersMovedOrAddedSinceTheLastStep) {
  engine.FindNode("above")->SetPosition({1.5f, 3});
  Box("new", {0, -4}, {1, 1});
  // Starting at y = 0.6 keeps the ray off "zone", whose top is at 0.5.
  const auto up = physics.RayCast({1.5f, 0.6f}, {0, 1}, 10);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->collider->GetNode().Name(), "above");
  EXPECT_NEAR(up->distance, 2.5f - 0.6f, 1e-4f);
  const auto down = physics.RayCast({0, 0}, {0, -1}, 10);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider->GetNode().Name(), "new");
}

}  // namespace
}  // namespace physics_test
