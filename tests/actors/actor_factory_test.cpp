/*
 * Exercises the factory that turns an actor type, or a mob group index, into a new node built from
 * a template. Each test sets up a factory through the fixture, asks it for copies and tells by the
 * node's name which template was used. Faulty configurations are judged by the returned pointer
 * and by the warnings in a log capture. Where picks are random the shared generator is seeded
 * first, so a run repeats exactly.
 */
#include "play/actor_factory.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/mob_group.h"
#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace {

// A template of a plain actor of the given type, placed at x.
engine::Template ActorTemplate(std::string name, ActorType type, float x = 0.0f) {
  return {std::move(name), [type, x](engine::Node& root) {
            root.SetPosition({x, 1.0f, 0.0f});
            root.AddComponent<Actor>().SetType(type);
          }};
}

class ActorFactoryTest : public ::testing::Test {
 protected:
  // Null when the new factory gave way to one made earlier.
  ActorFactory* TryMakeFactory(std::vector<ActorTypeGroup> groups) {
    // The groups are set inside the template because the factory reads them before Instantiate
    // returns: tests look for its warnings without running a frame.
    engine::Node& node = engine.Instantiate({"ActorFactory", [&groups](engine::Node& root) {
                                               root.AddComponent<ActorFactory>()._ActorTypeGroups =
                                                   groups;
                                             }});
    return node.IsDestroyed() ? nullptr : node.GetComponent<ActorFactory>();
  }
  // For a factory that must be the first one alive; otherwise there is no object to return a
  // reference to.
  ActorFactory& MakeFactory(std::vector<ActorTypeGroup> groups) {
    ActorFactory* made = TryMakeFactory(std::move(groups));
    EXPECT_NE(made, nullptr);
    return *made;
  }

  engine::Engine engine;
};

TEST_F(ActorFactoryTest, PicksEveryTemplateOfATypeAboutEquallyAndMakesFreshCopies) {
  engine::Random::Shared().Seed(7);
  ActorFactory& factory =
      MakeFactory({{ActorType::PICKUP,
                    {ActorTemplate("coin_a", ActorType::PICKUP, 1.0f),
                     ActorTemplate("coin_b", ActorType::PICKUP, 2.0f),
                     ActorTemplate("coin_c", ActorType::PICKUP, 3.0f)}},
                   {ActorType::SHADOW, {ActorTemplate("shadow", ActorType::SHADOW)}}});

  // 3000 picks over three templates give 1000 each on average, and the tolerance of 3000 / 20 =
  // 150 accepts 850 to 1150.
  constexpr int MADE = 3000;
  std::map<std::string, int> picked;
  std::set<const Actor*> seen;
  for (int i = 0; i < MADE; ++i) {
    Actor* actor = factory.CreateActor<Actor>(ActorType::PICKUP);
    ASSERT_NE(actor, nullptr);
    engine::Node& node = actor->GetNode();
    EXPECT_TRUE(seen.insert(actor).second) << "every creation is a new copy";
    EXPECT_TRUE(node.ActiveInHierarchy());
    EXPECT_EQ(node.Parent(), nullptr);
    EXPECT_EQ(actor->Type(), ActorType::PICKUP);
    // Each copy stands where its template put it.
    const float expectedX = node.Name() == "coin_a" ? 1.0f : node.Name() == "coin_b" ? 2.0f : 3.0f;
    EXPECT_EQ(node.Position().x, expectedX);
    ++picked[node.Name()];
    engine.DestroyImmediate(node);
  }
  ASSERT_EQ(picked.size(), 3u);
  for (const auto& [name, count] : picked) {
    EXPECT_NEAR(count, MADE / 3, MADE / 20) << name;
  }
  Actor* shadow = factory.CreateActor<Actor>(ActorType::SHADOW);
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->GetNode().Name(), "shadow");
}

// The groups after the first hold one fault each: a type listed twice, a type with no templates,
// and a template whose node gets no actor. SHADOW is in no group at all.
TEST_F(ActorFactoryTest, UnknownTypesAndBadConfigurationAreWarnedAbout) {
  // Opened before the factory is made, since the repeated type is reported while it is being set
  // up.
  engine::LogCapture log;
  ActorFactory& factory =
      MakeFactory({{ActorType::PICKUP, {ActorTemplate("first", ActorType::PICKUP)}},
                   {ActorType::PICKUP, {ActorTemplate("second", ActorType::PICKUP)}},
                   {ActorType::DIAMOND, {}},
                   {ActorType::MOB, {{"no_actor", [](engine::Node&) {}}}}});
  EXPECT_TRUE(log.Contains("!! Actor Type [PICKUP] already exists !!"));

  Actor* pickup = factory.CreateActor<Actor>(ActorType::PICKUP);
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(pickup->GetNode().Name(), "first") << "the earlier group stays";

  EXPECT_EQ(factory.CreateActor<Actor>(ActorType::SHADOW), nullptr);
  EXPECT_TRUE(log.Contains("!! Actor Type [SHADOW] not exists !!"));
  EXPECT_EQ(factory.CreateActor<Actor>(ActorType::DIAMOND), nullptr);
  EXPECT_TRUE(log.Contains("!! Actor Type [DIAMOND] has no templates !!"));

  EXPECT_EQ(factory.CreateActor<Actor>(ActorType::MOB), nullptr);
  EXPECT_TRUE(log.Contains("template [no_actor] carries no actor"));
  // A frame passes first, in case the removal of the copy waits for the end of one.
  engine.RunFrame(0.02);
  EXPECT_EQ(engine.FindNode("no_actor"), nullptr) << "the actorless copy is not left behind";
}

TEST_F(ActorFactoryTest, NoGroupsIsWarnedAbout) {
  engine::LogCapture log;
  ActorFactory& factory = MakeFactory({});
  EXPECT_TRUE(log.Contains("!! No Actor Type Defined !!"));
  EXPECT_EQ(factory.CreateActor<Actor>(ActorType::PICKUP), nullptr);
}

TEST_F(ActorFactoryTest, TheFirstFactorySurvivesAndLaterCopiesGiveWay) {
  ActorFactory& first =
      MakeFactory({{ActorType::PICKUP, {ActorTemplate("old", ActorType::PICKUP)}}});
  // TryMakeFactory, as null is the expected outcome here; the template names old and new tell
  // which factory answers below.
  EXPECT_EQ(TryMakeFactory({{ActorType::PICKUP, {ActorTemplate("new", ActorType::PICKUP)}}}),
            nullptr);
  EXPECT_TRUE(first.GetNode().SurvivesSceneChanges());
  EXPECT_EQ(ActorFactory::Instance(), &first);
  Actor* made = ActorFactory::Instance()->CreateActor<Actor>(ActorType::PICKUP);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetNode().Name(), "old");
  EXPECT_FALSE(made->GetNode().SurvivesSceneChanges()) << "what it makes belongs to the scene";
}

TEST_F(ActorFactoryTest, MobGroupsComeByIndexOrAtRandomForAnIndexOutOfRange) {
  engine::Random::Shared().Seed(3);
  ActorFactory& factory = MakeFactory({});
  auto group = [](std::string name) {
    return engine::Template{std::move(name),
                            [](engine::Node& root) { root.AddComponent<MobGroup>(); }};
  };
  // The list is filled after the factory was made and cleared further down, so the factory has to
  // read it at the call, not at its start.
  factory._MobGroupDefines = {group("bats"), group("crows"), group("ghosts")};
  MobGroup* second = factory.CreateMobGroup<MobGroup>(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetNode().Name(), "crows");
  EXPECT_TRUE(second->GetNode().ActiveInHierarchy());

  // With three groups the valid indices are 0 to 2, so -1 lies below and 5 above.
  for (const int index : {-1, 5}) {
    std::set<std::string> names;
    for (int i = 0; i < 60; ++i) {
      MobGroup* made = factory.CreateMobGroup<MobGroup>(index);
      ASSERT_NE(made, nullptr);
      names.insert(made->GetNode().Name());
      engine.DestroyImmediate(made->GetNode());
    }
    // Clamping the index would give the same group every time and leave one name; all three show a
    // random choice.
    EXPECT_EQ(names.size(), 3u) << "index " << index;
  }

  factory._MobGroupDefines.clear();
  engine::LogCapture log;
  EXPECT_EQ(factory.CreateMobGroup<MobGroup>(), nullptr);
  EXPECT_TRUE(log.Contains("!! No Mob Group Defined !!"));
}

}  // namespace
