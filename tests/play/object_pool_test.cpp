/*
 * Runs ObjectPool inside a live engine and follows copies as they go out and come back. MakePool
 * builds the pool, GetPooledObject takes a copy out, and ReturnToPool either keeps a copy or
 * refuses it and has it destroyed. An idle copy is an inactive child of the pool's node, while a
 * taken one is active and has no parent, so the tests read the pool's state from the node tree as
 * well as from CurrentSize. Templates are matched by name, which is why a fresh Bullet() finds the
 * copies of an earlier one.
 */
#include "play/object_pool.h"

#include <gtest/gtest.h>

#include <string>

#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "play/simple_poolable_behaviour.h"

namespace {

// Counts the wake-ups of the copies, so a test sees whether an idle copy ever woke.
struct WakeCounter : engine::Component {
  // Shared by all copies and by all tests in the process, so SetUp has to reset it before a test
  // can compare absolute numbers.
  static inline int awoken = 0;
  void Awake() override { ++awoken; }
};

engine::Template Bullet(std::string name = "bullet") {
  return {std::move(name), [](engine::Node& root) {
            root.AddComponent<WakeCounter>();
            root.AddComponent<SimplePoolableBehaviour>();
          }};
}

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { WakeCounter::awoken = 0; }

  ObjectPool& MakePool(std::vector<PoolObjectSetting> settings, std::int32_t maxSize = 200) {
    // The settings go in while the node is being built, because the pool has already made its idle
    // copies by the time Instantiate returns. The reference to settings is enough, as the builder
    // runs within this call.
    engine::Node& node =
        engine.Instantiate({"ObjectPool", [&settings, maxSize](engine::Node& root) {
                              auto& pool = root.AddComponent<ObjectPool>();
                              pool.PoolSettings = settings;
                              pool.MaxSize = maxSize;
                            }});
    return *node.GetComponent<ObjectPool>();
  }

  engine::Engine engine;
};

TEST_F(ObjectPoolTest, PrewarmsIdleCopiesThatAreReusedLastInFirstOut) {
  engine::LogCapture log;
  // The debug switch is global. It must be on before MakePool, which logs the size line while
  // filling the pool, and goes back to its old value right after.
  const bool debugWas = engine::Log::DebugEnabled();
  engine::Log::SetDebugEnabled(true);
  ObjectPool& pool = MakePool({{Bullet(), 3, 10}});
  engine::Log::SetDebugEnabled(debugWas);
  EXPECT_TRUE(log.Contains("[PoolObjectSetting] Object: [bullet], Size[3/10]"));
  EXPECT_EQ(pool.CurrentSize(), 3);
  // Stops the test here if copies are missing, so the loop does not ask for a child that does not
  // exist.
  ASSERT_EQ(pool.GetNode().ChildCount(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(pool.GetNode().Child(i).ActiveSelf());
    EXPECT_EQ(pool.GetNode().Child(i).Name(), "bullet");
  }
  EXPECT_EQ(WakeCounter::awoken, 0) << "idle copies do not wake";

  engine::Node& taken = pool.GetPooledObject(Bullet(), false);
  EXPECT_TRUE(taken.ActiveInHierarchy());
  EXPECT_EQ(taken.Parent(), nullptr);
  EXPECT_EQ(pool.CurrentSize(), 2);
  EXPECT_EQ(WakeCounter::awoken, 1);

  engine::Node& other = pool.GetPooledObject(Bullet(), false);
  // One copy is still idle at this point. Giving back other and then taken puts taken on top, so
  // the next two calls must yield taken first and other second.
  ASSERT_TRUE(pool.ReturnToPool(&other));
  ASSERT_TRUE(pool.ReturnToPool(&taken));
  EXPECT_FALSE(taken.ActiveSelf());
  EXPECT_EQ(taken.Parent(), &pool.GetNode());
  EXPECT_EQ(pool.CurrentSize(), 3);
  EXPECT_EQ(&pool.GetPooledObject(Bullet(), false), &taken) << "the last returned comes first";
  EXPECT_EQ(&pool.GetPooledObject(Bullet(), false), &other);
}

TEST_F(ObjectPoolTest, ReturnsBeyondTheCapsDestroyTheObject) {
  // A cap of 0 means the template has no cap of its own. Of three "capped" copies two stay, and of
  // three "uncapped" ones two more stay, since the pool-wide limit of 4 is then reached.
  ObjectPool& pool = MakePool({{Bullet("capped"), 0, 2}, {Bullet("uncapped"), 0, 0}}, 4);
  auto fill = [&](const char* name, int count) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      engine::Node& copy = engine.Instantiate(Bullet(name));
      if (pool.ReturnToPool(&copy)) ++kept;
    }
    return kept;
  };
  EXPECT_EQ(fill("capped", 3), 2) << "the template's own cap";
  EXPECT_EQ(fill("uncapped", 3), 2) << "the pool-wide cap";
  EXPECT_EQ(pool.CurrentSize(), 4);
  EXPECT_EQ(fill("unknown", 1), 0) << "a name no setting bears";
  EXPECT_FALSE(pool.ReturnToPool(nullptr));
  // Refused copies leave the node tree when a frame has run, so the counts are taken after one.
  // The single root left is the pool's own node.
  engine.RunFrame(0.02);
  EXPECT_EQ(pool.GetNode().ChildCount(), 4u);
  EXPECT_EQ(engine.RootNodes().size(), 1u) << "the refused objects are gone";
}

TEST_F(ObjectPoolTest, ARepeatedTemplateNameKeepsTheFirstSetting) {
  engine::LogCapture log;
  ObjectPool& pool = MakePool({{Bullet(), 1, 10}, {Bullet(), 5, 10}});
  EXPECT_TRUE(log.Contains("template [bullet] is configured twice"));
  // The first setting asks for 1 copy and the second for 5; a size of 5 or 6 would mean that the
  // second was used too.
  EXPECT_EQ(pool.CurrentSize(), 1);
}

TEST_F(ObjectPoolTest, TheDefaultCapOfATemplateIsTen) {
  // The third field is left out so that the default cap applies: 11 copies are offered and the
  // last is refused.
  ObjectPool& pool = MakePool({{Bullet(), 0}});
  int kept = 0;
  for (int i = 0; i < 11; ++i) {
    engine::Node& copy = engine.Instantiate(Bullet());
    if (pool.ReturnToPool(&copy)) ++kept;
  }
  EXPECT_EQ(kept, 10);
}

TEST_F(ObjectPoolTest, UnregisteredTemplatesComeBackOnlyWhenAddedToThePool) {
  ObjectPool& pool = MakePool({});
  // The flag false leaves "spark" unknown to the pool, so the copy is refused on return. With true
  // below, the name is registered and the same node comes back on the next request.
  engine::Node& loose = pool.GetPooledObject(Bullet("spark"), false);
  EXPECT_EQ(loose.Name(), "spark");
  EXPECT_FALSE(pool.ReturnToPool(&loose));

  engine::Node& kept = ObjectPool::InstantiateObject(Bullet("spark"), true);
  EXPECT_TRUE(pool.ReturnToPool(&kept));
  EXPECT_EQ(&ObjectPool::InstantiateObject(Bullet("spark")), &kept);
}

TEST_F(ObjectPoolTest, AnIdleObjectDestroyedMeanwhileIsSkippedWithAnError) {
  ObjectPool& pool = MakePool({{Bullet(), 2, 10}});
  // Child 1 is next in line to be handed out. Its entry stays in the pool after the node is gone,
  // so one request uses up both entries: the dead one is logged and dropped, the other is
  // returned.
  engine.DestroyImmediate(pool.GetNode().Child(1));
  engine::LogCapture log;
  engine::Node& taken = pool.GetPooledObject(Bullet(), false);
  EXPECT_TRUE(log.Contains("Null Object in Pool: bullet"));
  EXPECT_FALSE(taken.IsDestroyed());
  EXPECT_EQ(pool.CurrentSize(), 0);
}

TEST_F(ObjectPoolTest, APoolableReturnsItselfAfterItsDelay) {
  ObjectPool& pool = MakePool({{Bullet(), 1, 10}});
  engine::Node& taken = pool.GetPooledObject(Bullet(), false);
  taken.GetComponent<SimplePoolableBehaviour>()->ReturnToPool(0.5f);
  // 24 frames of 0.02 s make 0.48 s, just short of the delay, and two more make 0.52 s. Stepping
  // past 0.50 s keeps rounding from deciding the result.
  for (int i = 0; i < 24; ++i) engine.RunFrame(0.02);
  EXPECT_TRUE(taken.ActiveSelf());
  for (int i = 0; i < 2; ++i) engine.RunFrame(0.02);
  EXPECT_FALSE(taken.ActiveSelf());
  EXPECT_EQ(taken.Parent(), &pool.GetNode());
  EXPECT_EQ(pool.CurrentSize(), 1);
}

}  // namespace
