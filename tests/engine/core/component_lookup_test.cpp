#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/subsystem.h"

namespace {

// A look-up interface that is not a component, as the game's interfaces are.
class Shaker {
 public:
  virtual ~Shaker() = default;
  virtual int Strength() const = 0;
};
class Body : public engine::Component {};
class Camera : public Body, public Shaker {
 public:
  explicit Camera(int strength) : _strength(strength) {}
  int Strength() const override { return _strength; }

 private:
  int _strength;
};

class ComponentLookupTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Node& node = engine.CreateNode("node");
};

// Look-ups are kept per node and type; they must follow every change of the node's components.
TEST_F(ComponentLookupTest, KeptLookUpsFollowAddingDestroyingAndRemoving) {
  EXPECT_EQ(node.GetComponent<Shaker>(), nullptr);
  Camera& first = node.AddComponent<Camera>(1);
  EXPECT_EQ(node.GetComponent<Shaker>(), &first) << "an added component is found";
  Camera& second = node.AddComponent<Camera>(2);
  EXPECT_EQ(node.GetComponents<Body>(), (std::vector<Body*>{&first, &second}));

  engine.Destroy(first);
  EXPECT_EQ(node.GetComponent<Shaker>(), &first) << "destroying waits for the end of the frame";
  engine.RunFrame(1.0 / 60.0);
  EXPECT_EQ(node.GetComponent<Shaker>()->Strength(), 2) << "a destroyed component is skipped";
  EXPECT_EQ(node.GetComponents<Body>(), (std::vector<Body*>{&second}));

  engine.DestroyImmediate(second);
  // The removed component is freed with the frame; a kept look-up must not still point at it.
  engine.RunFrame(1.0 / 60.0);
  EXPECT_EQ(node.GetComponent<Shaker>(), nullptr);
  EXPECT_TRUE(node.GetComponents<Body>().empty());
}

TEST_F(ComponentLookupTest, ChildLookUpsSkipSwitchedOffBranchesUnlessAsked) {
  engine::Node& shown = node.CreateChild("shown");
  engine::Node& hidden = node.CreateChild("hidden");
  engine::Node& underHidden = hidden.CreateChild("under");
  Body& a = shown.AddComponent<Body>();
  Body& b = underHidden.AddComponent<Body>();
  hidden.SetActive(false);
  std::vector<Body*> buffer;
  node.GetComponentsInChildren(buffer);
  EXPECT_EQ(buffer, (std::vector<Body*>{&a}));
  buffer.clear();
  node.GetComponentsInChildren(buffer, true);
  EXPECT_EQ(buffer, (std::vector<Body*>{&a, &b}));
  EXPECT_EQ(node.GetComponentInChildren<Body>(), &a);
  shown.SetActive(false);
  EXPECT_EQ(node.GetComponentInChildren<Body>(), nullptr);
  EXPECT_EQ(node.GetComponentInChildren<Body>(true), &a);
}

// A subtree kept out of scene walks (a pool of effect sprites, a canvas) is passed by the walk
// for several types, and only by it: drawing and everything else still find what it holds.
TEST_F(ComponentLookupTest, OutOfWalkSubtreesArePassedOnlyByTheWalkForSeveralTypes) {
  engine::Node& world = node.CreateChild("world");
  engine::Node& pool = node.CreateChild("pool");
  engine::Node& later = node.CreateChild("later");
  Camera& camera = world.AddComponent<Camera>(1);
  Body& pooled = pool.CreateChild("sprite").AddComponent<Body>();
  Body& after = later.AddComponent<Body>();
  pool.SetOutOfSceneWalks(true);

  std::vector<Body*> bodies;
  std::vector<Camera*> cameras;
  node.GetEachInChildren(bodies, cameras);
  EXPECT_EQ(bodies, (std::vector<Body*>{&camera, &after})) << "the rest keeps its order";
  EXPECT_EQ(cameras, (std::vector<Camera*>{&camera}));
  EXPECT_EQ(node.GetComponentsInChildren<Body>(), (std::vector<Body*>{&camera, &pooled, &after}));
  EXPECT_EQ(pool.GetComponentInChildren<Body>(), &pooled);

  bodies.clear();
  pool.GetEachInChildren(bodies);
  EXPECT_TRUE(bodies.empty()) << "walked from itself, it is still out";
}

}  // namespace

namespace {

// Looks itself up as it ends, as a subsystem letting go of others does.
class LooksAround : public engine::Subsystem {
 public:
  LooksAround(engine::Engine& engine, bool& sawItself) : _engine(engine), _sawItself(sawItself) {}
  ~LooksAround() override { _sawItself = _engine.GetSubsystem<LooksAround>() != nullptr; }

 private:
  engine::Engine& _engine;
  bool& _sawItself;
};

// An ending engine answers look-ups while its subsystems end: one already ending (or ended) is
// absent, never a half-destroyed one.
TEST(SubsystemEndTest, AnEndingSubsystemIsAbsentToLookUps) {
  bool sawItself = true;
  {
    engine::Engine engine;
    engine.GetOrAddSubsystem<LooksAround>(engine, sawItself);
  }
  EXPECT_FALSE(sawItself);
}

}  // namespace
