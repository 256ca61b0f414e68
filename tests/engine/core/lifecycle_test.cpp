/*
 * Checks the order in which the engine calls component hooks, and how nodes, handles and scenes
 * begin and end. Recorder components write each hook they receive into one shared journal, tests
 * advance the engine by fixed frames, and the journal is then compared with the exact expected
 * sequence. Clearing the journal midway limits a comparison to what follows. Later tests look at
 * handles, delayed destruction, transforms and scene membership directly, mostly without the
 * journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace {

using engine::Engine;
using engine::Node;

// Shared by every component and test in this namespace, so entries from different components
// interleave in true call order. It outlives each fixture and must be cleared between tests.
std::vector<std::string> journal;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string label) : _label(std::move(label)) {}
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  // Entries take the form label.hook, such as "a.update"; the expected lists and the ".update"
  // filter depend on that exact spelling.
  void Note(const char* hook) { journal.push_back(_label + "." + hook); }
  std::string _label;
};

// Enables another component from its own update: "e.update" is noted before the switch.
class Enabler : public engine::Component {
 public:
  // Not owned. It is used for one update and then reset to null, so a test must set it again for
  // each switch.
  engine::Component* target = nullptr;
  void Update() override {
    journal.push_back("e.update");
    if (target != nullptr) target->SetEnabled(true);
    target = nullptr;
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Without this, entries left by the preceding test would break the exact comparisons.
  void SetUp() override { journal.clear(); }
  // 1/50 s frames: exactly one fixed step each.
  void Frame() { engine.RunFrame(0.02); }
  Engine engine;
};

TEST_F(LifecycleTest, OneFrameRunsTheHooksInOrder) {
  Node& node = engine.CreateNode("n");
  node.AddComponent<Recorder>("a");
  // On an active node, awake and enable run inside AddComponent itself; start waits for the next
  // frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable"}));
  Frame();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.fixed",
                                               "a.update", "a.late"}));
  journal.clear();
  engine.Destroy(node);
  EXPECT_TRUE(journal.empty()) << "Destroy waits for the end of the frame";
  Frame();
  // The node still gets a full round of updates in its last frame, and disable comes before
  // destroy.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.fixed", "a.update", "a.late", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, TemplateWakesOnlyAfterTheWholeTreeIsBuilt) {
  engine::Template tree{"tree", [](Node& root) {
                          root.AddComponent<Recorder>("root");
                          // Runs while the tree is half built: the root already has its recorder,
                          // yet no hook may have fired.
                          EXPECT_TRUE(journal.empty());
                          root.CreateChild("leaf").AddComponent<Recorder>("leaf");
                        }};
  Node& made = engine.Instantiate(tree);
  EXPECT_EQ(made.Name(), "tree");
  EXPECT_EQ(journal,
            (std::vector<std::string>{"root.awake", "root.enable", "leaf.awake", "leaf.enable"}));
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
  Node& parent = engine.CreateNode("parent");
  Node& child = parent.CreateChild("child");
  child.AddComponent<Recorder>("c");
  Frame();
  journal.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  // This frame adds nothing to the journal, which proves that the inactive child is left out of
  // the updates.
  Frame();
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.disable", "c.enable"}))
      << "no updates while inactive, no second awake or start";
}

// A disabled component leaves the update lists and comes back in its place by attach order;
// enabled during the update walk, it updates in that same frame only if the walk has not passed it.
TEST_F(LifecycleTest, AComponentEnabledAgainUpdatesInItsOwnPlace) {
  // Keeps only the update entries, in order, so the fixed and late hooks of the same frames do not
  // clutter the comparison.
  auto updates = [] {
    std::vector<std::string> kept;
    for (const std::string& entry : journal) {
      if (entry.ends_with(".update")) kept.push_back(entry);
    }
    return kept;
  };
  // The attach order a, enabler, b matters: it puts one recorder before the enabler in the walk
  // and one after it.
  Node& node = engine.CreateNode("n");
  auto& a = node.AddComponent<Recorder>("a");
  auto& enabler = node.AddComponent<Enabler>();
  auto& b = node.AddComponent<Recorder>("b");
  Frame();
  a.SetEnabled(false);
  b.SetEnabled(false);
  Frame();
  journal.clear();
  a.SetEnabled(true);
  Frame();
  EXPECT_EQ(updates(), (std::vector<std::string>{"a.update", "e.update"}));

  struct Case {
    const char* name;
    engine::Component* enabled;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"ahead of the walk: updates this frame", &b, {"a.update", "e.update", "b.update"}},
      {"behind the walk: waits for the next frame", &a, {"e.update", "b.update"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Each case starts with all three components enabled, and its closing check confirms that
    // state for the next case.
    each.enabled->SetEnabled(false);
    Frame();
    journal.clear();
    // Set after the settling frame, because the enabler would otherwise use up its target there.
    enabler.target = each.enabled;
    Frame();
    EXPECT_EQ(updates(), each.expected);
    journal.clear();
    Frame();
    EXPECT_EQ(updates(), (std::vector<std::string>{"a.update", "e.update", "b.update"}));
  }
}

TEST_F(LifecycleTest, ComponentOnInactiveNodeWakesWhenActivated) {
  Node& node = engine.CreateNode("n");
  node.SetActive(false);
  auto& recorder = node.AddComponent<Recorder>("a");
  // Disabled before its first activation, so that awake can be observed apart from enable.
  recorder.SetEnabled(false);
  EXPECT_TRUE(journal.empty());
  node.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake"})) << "awake even when disabled";
  recorder.SetEnabled(true);
  EXPECT_EQ(journal.back(), "a.enable");
}

TEST_F(LifecycleTest, SceneChangeDestroysTheOldSceneButKeepsSurvivors) {
  engine.RegisterScene("First", [](Engine& e) {
    e.CreateNode("keeper").AddComponent<Recorder>("keeper");
    e.CreateNode("local").AddComponent<Recorder>("local");
  });
  engine.RegisterScene("Second",
                       [](Engine& e) { e.CreateNode("fresh").AddComponent<Recorder>("fresh"); });
  auto first = engine.LoadSceneAsync("First");
  EXPECT_FALSE(first->isDone) << "loading is asynchronous";
  Frame();
  ASSERT_TRUE(first->isDone);
  // Must happen before the second scene activates, or the keeper would be destroyed along with the
  // first scene.
  engine.DontDestroyOnLoad(*engine.FindNode("keeper"));
  journal.clear();

  auto second = engine.LoadSceneAsync("Second");
  // Holds the finished load back: progress stops at 0.9 and the first scene stays active until the
  // flag is set again.
  second->allowSceneActivation = false;
  Frame();
  EXPECT_FLOAT_EQ(second->progress, 0.9f);
  EXPECT_EQ(engine.ActiveSceneName(), "First");
  // Drops the updates that both old nodes made during the held frame.
  journal.clear();
  second->allowSceneActivation = true;
  Frame();
  ASSERT_TRUE(second->isDone);
  EXPECT_EQ(engine.ActiveSceneName(), "Second");
  // The old scene ends before the new one is built, and the fresh node starts and updates within
  // the same frame. In each phase the keeper comes before the fresh node, and it gets no second
  // awake, enable or start.
  const std::vector<std::string> expected{"local.disable", "local.destroy", "fresh.awake",
                                          "fresh.enable",  "fresh.start",   "keeper.fixed",
                                          "fresh.fixed",   "keeper.update", "fresh.update",
                                          "keeper.late",   "fresh.late"};
  EXPECT_EQ(journal, expected);
  EXPECT_NE(engine.FindNode("keeper"), nullptr);
  EXPECT_EQ(engine.FindNode("local"), nullptr);
}

TEST_F(LifecycleTest, HandlesEmptyOnceTheTargetIsDestroyed) {
  Node& node = engine.CreateNode("n");
  auto& recorder = node.AddComponent<Recorder>("a");
  engine::Handle<Recorder> handle(&recorder);
  engine::Handle<Node> nodeHandle(&node);
  engine.DestroyImmediate(node);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(nodeHandle);
  EXPECT_EQ(journal.back(), "a.destroy");
  // The engine must also get through a frame after an immediate destruction.
  Frame();
}

// A handle skips its check while nothing has been destroyed since it last found its target
// alive: each destruction must still reach it, whichever object goes first.
TEST_F(LifecycleTest, HandlesSeeEachDestructionWhateverWasDestroyedBefore) {
  Node& kept = engine.CreateNode("kept");
  Node& other = engine.CreateNode("other");
  Node& target = engine.CreateNode("target");
  engine::Handle<Node> keptHandle(&kept);
  engine::Handle<Node> targetHandle(&target);
  EXPECT_TRUE(keptHandle);
  EXPECT_TRUE(targetHandle);
  engine.DestroyImmediate(other);
  EXPECT_TRUE(keptHandle) << "another object's end leaves it alive";
  EXPECT_TRUE(targetHandle);
  // Covers the deferred path as well: this handle has to empty after the frame, where the earlier
  // one outlived an immediate destruction.
  engine.Destroy(target);
  Frame();
  EXPECT_FALSE(targetHandle);
  EXPECT_TRUE(keptHandle);
  EXPECT_FALSE(engine::Handle<Node>());
}

TEST_F(LifecycleTest, DelayedDestroyCountsGameTime) {
  Node& node = engine.CreateNode("n");
  engine::Handle<Node> handle(&node);
  // At 0.02 s a frame, four frames make 0.08 s and the fifth reaches the 0.1 s delay.
  engine.Destroy(node, 0.1f);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(handle) << "0.08 s passed";
  Frame();
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, UnknownSceneIsAnErrorNotACrash) {
  auto load = engine.LoadSceneAsync("Nowhere");
  EXPECT_TRUE(load->failed);
  Frame();
}

TEST_F(LifecycleTest, WorldPositionFollowsParentPositionAndScale) {
  Node& parent = engine.CreateNode("p");
  parent.SetPosition({1, 2, 0});
  parent.SetLocalScale({2, 2, 1});
  Node& child = parent.CreateChild("c");
  child.SetLocalPosition({1, 1, 0});
  // Parent position plus scaled local position: 1 + 2 * 1 = 3 and 2 + 2 * 1 = 4.
  EXPECT_EQ(child.Position(), engine::Vec3(3, 4, 0));
  child.SetPosition({5, 2, 0});
  // The inverse, offset divided by scale: (5 - 1) / 2 = 2 and (2 - 2) / 2 = 0.
  EXPECT_EQ(child.LocalPosition(), engine::Vec3(2, 0, 0));
  child.SetParent(nullptr);
  EXPECT_EQ(child.Position(), engine::Vec3(5, 2, 0)) << "re-parenting keeps the world position";
}

}  // namespace

namespace {

TEST(SceneMembershipTest, AChildTakenFromASurvivorToTheTopLevelEndsWithTheScene) {
  engine::Engine engine;
  engine.RegisterScene("Next", [](engine::Engine&) {});
  engine::Node& keeper = engine.CreateNode("pool");
  engine.DontDestroyOnLoad(keeper);
  engine::Node& pooled = keeper.CreateChild("coin");
  engine::Handle<engine::Node> handle(&pooled);
  // Survival came from the parent, so leaving it for the top level puts the node back under the
  // scene's lifetime.
  pooled.SetParent(nullptr);
  EXPECT_FALSE(pooled.SurvivesSceneChanges());
  engine.LoadSceneAsync("Next");
  engine.RunFrame(0.02);
  EXPECT_FALSE(handle);
  EXPECT_NE(engine.FindNode("pool"), nullptr);
}

}  // namespace
