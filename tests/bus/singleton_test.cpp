/*
 * Checks two ways of keeping a single instance. The plain one is made on access and kept only if
 * its Init succeeds; the component one keeps the first copy across scene loads while later copies
 * remove themselves in Awake.
 */
#include <gtest/gtest.h>

#include "bus/singleton.h"
#include "bus/singleton_component.h"

namespace {

class Flaky : public ISingleton {
 public:
  static inline int attempts = 0;
  // The first attempt counts to 1 and fails, the second to 2 and succeeds.
  bool Init() override { return ++attempts >= 2; }
};

TEST(SingletonTest, AFailedInitLeavesItAbsentUntilTheNextAccess) {
  EXPECT_EQ(Singleton<Flaky>::Instance(), nullptr);
  Flaky* made = Singleton<Flaky>::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Singleton<Flaky>::Instance(), made);
  Singleton<Flaky>::Destroy();
}

class Manager : public SingletonComponent<Manager> {
 public:
  static inline int created = 0;
  void Awake() override {
    // A surplus copy leaves before the count, so created tells how many copies were kept, not how
    // many were woken.
    if (DestroyExtraObjects(*this)) return;
    ++created;
  }
};

TEST(SingletonComponentTest, TheFirstManagerSurvivesAndLaterCopiesDestroyThemselves) {
  engine::Engine engine;
  // The count is static and would carry over if the test ran again in the same process.
  Manager::created = 0;
  auto scene = [](engine::Engine& e) { e.CreateNode("manager").AddComponent<Manager>(); };
  engine.RegisterScene("A", scene);
  engine.RegisterScene("B", scene);
  engine.LoadSceneAsync("A");
  engine.RunFrame(0.02);
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->GetNode().SurvivesSceneChanges());

  engine.LoadSceneAsync("B");
  engine.RunFrame(0.02);
  EXPECT_EQ(Manager::Instance(), first);
  EXPECT_EQ(Manager::created, 1);
  // Counts on the root nodes alone, which is where the scene's lambda puts each manager.
  int managers = 0;
  for (engine::Node* root : engine.RootNodes())
    managers += root->GetComponent<Manager>() != nullptr;
  EXPECT_EQ(managers, 1);

  engine.DestroyImmediate(first->GetNode());
  EXPECT_EQ(Manager::Instance(), nullptr) << "none left in the loaded scenes";
}

}  // namespace
