/*
 * Drives the pickup spawners by hand on a headless engine: a test sets the counter's pickup count,
 * runs simulated time and then counts the live pickups below the spawner's node. The fixture
 * supplies a factory with templates for the pickups, and what a spawner refuses or fails to make
 * is looked for in a captured log. Spawner fields are set after the component is added but before
 * the first frame runs, so the spawner starts with the test's values. Waits are chosen to end just
 * before or just after a delay, so changing a delay means changing the waits around it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ads/ads_sdk.h"
#include "engine/core/random.h"
#include "services/adverts/ads_manager.h"
#include "world/level/platform.h"
#include "world/level/platform_builder.h"
#include "world/pickup_world.h"
#include "world/pickups/bonus_treasure_actor.h"
#include "world/pickups/pickup_actor.h"
#include "world/pickups/shadow_killer_pickup.h"
#include "world/pickups/treasure.h"
#include "world/spawners/pickup_spawner.h"
#include "world/spawners/platform_spawn_points.h"
#include "world/spawners/shadow_killer_spawner.h"
#include "world/spawners/timed_spawner.h"

namespace {

// Notes the points it chose instead of placing anything.
class ChoiceSpawner : public Spawner {
 public:
  using Spawner::randomSpawn;
  // In the order drawn. The test clears it before a new draw, so the first entry is then the
  // latest choice.
  std::vector<std::int32_t> chosen;

 protected:
  // The index is noted before the base class runs, so the choice is kept even when no actor comes
  // of it.
  void spawn(std::int32_t index, ActorType type, bool special) override {
    chosen.push_back(index);
    Spawner::spawn(index, type, special);
  }
};

// The type is captured by value because the template outlives this call and its builder runs
// later, when the factory makes an actor.
template <typename T>
engine::Template pickupTemplate(const char* name, ActorType type) {
  return {name, [type](engine::Node& root) {
            auto& trigger = root.AddComponent<engine::CircleCollider2D>();
            trigger.SetTrigger(true);
            root.AddComponent<T>().SetType(type);
          }};
}

class SpawnerTest : public PickupWorld {
 protected:
  // The base set-up goes first, since it makes the physics and the counter the pickups and
  // spawners work with. A type missing from this list, such as PICKUP_PORTAL, has no template, and
  // one test relies on that.
  void SetUp() override {
    PickupWorld::SetUp();
    MakeFactory({{ActorType::PICKUP, {pickupTemplate<PickupActor>("Coin", ActorType::PICKUP)}},
                 {ActorType::PICKUP_SHADOW_KILLER,
                  {pickupTemplate<ShadowKillerPickup>("Killer", ActorType::PICKUP_SHADOW_KILLER)}},
                 {ActorType::PICKUP_TREASURE,
                  {pickupTemplate<Treasure>("Treasure", ActorType::PICKUP_TREASURE)}},
                 {ActorType::PICKUP_BONUS_TREASURE,
                  {pickupTemplate<BonusTreasureActor>("BonusTreasure",
                                                      ActorType::PICKUP_BONUS_TREASURE)}}});
    AdsManager::Init();
  }
  // The debug switch is static and one test turns it on. Turning it off here keeps it from leaking
  // into the next test, even when a failed ASSERT has left the test body early.
  void TearDown() override {
    engine::Log::SetDebugEnabled(false);
    PickupWorld::TearDown();
  }

  // A spawner on a node at `origin` whose children are points at the given local x.
  template <typename T>
  T& AddSpawner(std::vector<float> pointsX, engine::Vec3 origin = {0.0f, 1.0f, 0.0f}) {
    // The points are created in the order of `pointsX`, so spawn index i stands for pointsX[i].
    // The spawner is added last, when its points are already below the node.
    engine::Node& node = engine.CreateNode("Spawner");
    node.SetPosition(origin);
    for (float x : pointsX) node.CreateChild("Point").SetLocalPosition({x, 0.0f, 0.0f});
    return node.AddComponent<T>();
  }
  // The live pickups of a type below a spawner's node.
  template <typename T>
  static std::vector<T*> Placed(const Spawner& spawner) {
    std::vector<T*> live;
    for (T* actor : spawner.GetNode().GetComponentsInChildren<T>(false)) {
      // A dead pickup can still hang below the node, so it is filtered out by state. One without a
      // state yet counts as live.
      const ActorState* state = actor->CurrentActorState();
      if (state == nullptr || !state->IsState(Actor::STATE_DEAD)) live.push_back(actor);
    }
    return live;
  }
  // These shadows go straight to the counter without the factory, as the tests need their number
  // and not their behaviour.
  void AddShadows(int count) {
    for (int i = 0; i < count; ++i) {
      engine::Node& node = engine.CreateNode("Shadow");
      counter->AddShadow(node.AddComponent<TestShadow>());
    }
  }

  engine::LogCapture log;
};

// Calls randomSpawn directly, so the choice of a point is tested apart from delays and pickups.
TEST_F(SpawnerTest, APointIsNeverThePreviousOneAndTheOthersAreEquallyLikely) {
  // A fixed seed gives the same draws on each run, so the tolerance below cannot fail by chance.
  engine::Random::Shared().Seed(7);
  auto& spawner = AddSpawner<ChoiceSpawner>({-3.0f, -1.0f, 1.0f, 3.0f});
  // The factory has no template for UNKNOWN, so thousands of draws leave no actors behind.
  spawner._SpawnTypes = {ActorType::UNKNOWN};
  spawner._StartUpPositionIndex = 3;
  Steps();
  // The argument is the previous point's index. Comparing with exactly {3} also shows that the
  // frame before it drew nothing.
  spawner.randomSpawn(0);
  EXPECT_EQ(spawner.chosen, std::vector<std::int32_t>{3}) << "the start-up point comes first";

  std::map<std::int32_t, int> picks;
  constexpr int DRAWS = 3000;
  for (int i = 0; i < DRAWS; ++i) {
    spawner.chosen.clear();
    // Point 2 is passed as the previous one each time, which leaves 0, 1 and 3 to share the draws.
    spawner.randomSpawn(2);
    ++picks[spawner.chosen.at(0)];
  }
  EXPECT_EQ(picks.count(2), 0u);
  for (std::int32_t point : {0, 1, 3}) {
    // 3000 draws over three points give 1000 for each, and 3000 / 20 allows 150 either way.
    EXPECT_NEAR(picks[point], DRAWS / 3, DRAWS / 20) << "point " << point;
  }
}

TEST_F(SpawnerTest, ThePickupSpawnerReplacesEachDeadCoinAfterItsDelayAtAnotherPoint) {
  auto& spawner = AddSpawner<PickupSpawner>({-2.0f, 0.0f, 2.0f});
  spawner._SpawnTypes = {ActorType::PICKUP};
  spawner._SpawnOnStart = true;
  spawner._RespawnDelay = 1.5f;
  Steps(2);
  ASSERT_EQ(Placed<PickupActor>(spawner).size(), 1u);
  PickupActor* first = Placed<PickupActor>(spawner).front();
  EXPECT_EQ(first->GetNode().Parent(), &spawner.GetNode()) << "a sibling of its point";
  EXPECT_FLOAT_EQ(first->GetNode().Position().y, 1.0f);

  std::vector<std::int32_t> points{spawner.CurrentSpawnIndex()};
  // Twelve cycles, because one could pass by luck: a spawner that ignored the previous point would
  // repeat it one time in three, and would get through twelve cycles less than once in a hundred.
  for (int cycle = 0; cycle < 12; ++cycle) {
    Placed<PickupActor>(spawner).front()->Dead();
    // 1.4 s is 70 steps and falls short of the 1.5 s delay; the 0.2 s below bring it to 1.6 s,
    // just past it.
    Seconds(1.4);
    EXPECT_TRUE(Placed<PickupActor>(spawner).empty()) << "cycle " << cycle;
    Seconds(0.2);
    ASSERT_EQ(Placed<PickupActor>(spawner).size(), 1u) << "cycle " << cycle;
    points.push_back(spawner.CurrentSpawnIndex());
    EXPECT_NE(points.back(), points[points.size() - 2]) << "cycle " << cycle;
    const float x = Placed<PickupActor>(spawner).front()->GetNode().LocalPosition().x;
    // The points lie 2 apart from -2, so index 0 gives -2, 1 gives 0 and 2 gives 2. This ties the
    // reported index to where the coin really is.
    EXPECT_FLOAT_EQ(x, -2.0f + 2.0f * static_cast<float>(points.back()));
  }
}

// Leaving out the previous point would leave nothing to choose from here, so index 0 has to come
// again. 0.6 s is just past the 0.5 s delay.
TEST_F(SpawnerTest, WithOnePointThePickupSpawnerReusesIt) {
  auto& spawner = AddSpawner<PickupSpawner>({1.0f});
  spawner._SpawnTypes = {ActorType::PICKUP};
  spawner._SpawnOnStart = true;
  spawner._RespawnDelay = 0.5f;
  Steps(2);
  for (int cycle = 0; cycle < 3; ++cycle) {
    ASSERT_EQ(Placed<PickupActor>(spawner).size(), 1u);
    Placed<PickupActor>(spawner).front()->Dead();
    Seconds(0.6);
    EXPECT_EQ(spawner.CurrentSpawnIndex(), 0);
  }
  EXPECT_EQ(Placed<PickupActor>(spawner).size(), 1u);
}

// Three shadows are there from the start, so the pickup count alone decides when a killer may
// come.
TEST_F(SpawnerTest, TheShadowKillerSpawnerNeedsMorePickupsThanItsCountAndEnoughShadows) {
  auto& spawner = AddSpawner<ShadowKillerSpawner>({4.0f});
  spawner._SpawnTypes = {ActorType::PICKUP_SHADOW_KILLER};
  Steps();
  AddShadows(3);
  counter->SetPickupPicked(7);
  Seconds(5.0);
  EXPECT_TRUE(Placed<ShadowKillerPickup>(spawner).empty()) << "7 pickups are not more than 7";

  counter->SetPickupPicked(8);
  // The delay is 2, 3 or 4 s. 1.9 s is short of the shortest, and with the 2.2 s below the wait is
  // 4.1 s, past the longest.
  Seconds(1.9);
  EXPECT_TRUE(Placed<ShadowKillerPickup>(spawner).empty()) << "not before its delay";
  Seconds(2.2);
  EXPECT_EQ(Placed<ShadowKillerPickup>(spawner).size(), 1u) << "2 s plus 0 to 2 whole seconds";
  // The count at the spawn becomes the base for the next one, which the steps below measure from.
  EXPECT_EQ(spawner.LastSpawnPickupCount(), 8);

  // 15 - 8 is 7, which is not more than 7, so nothing may come even after 5 s. 16 - 8 is 8 and
  // starts the next delay.
  for (std::int32_t picked = 9; picked <= 15; ++picked) counter->SetPickupPicked(picked);
  Seconds(5.0);
  EXPECT_EQ(Placed<ShadowKillerPickup>(spawner).size(), 1u) << "the next one needs 8 more";
  counter->SetPickupPicked(16);
  Seconds(4.1);
  EXPECT_EQ(Placed<ShadowKillerPickup>(spawner).size(), 2u);
}

// 20 pickups are far more than needed, so the two shadows are what holds the spawner back.
TEST_F(SpawnerTest, TheShadowKillerSpawnerWaitsForEnoughLiveShadows) {
  // The message looked for below is debug output, so the switch has to be on before the spawner
  // runs.
  engine::Log::SetDebugEnabled(true);
  auto& spawner = AddSpawner<ShadowKillerSpawner>({4.0f});
  spawner._SpawnTypes = {ActorType::PICKUP_SHADOW_KILLER};
  Steps();
  AddShadows(2);
  counter->SetPickupPicked(20);
  Seconds(5.0);
  EXPECT_TRUE(log.Contains("Not Ready: Pickup: 20, Shadow: 2")) << log.Text();
  EXPECT_TRUE(Placed<ShadowKillerPickup>(spawner).empty());
  // A refusal must not move the base, or the pickups gathered so far would be lost for the next
  // try.
  EXPECT_EQ(spawner.LastSpawnPickupCount(), 0);
}

TEST_F(SpawnerTest, PlatformPointsHoverOverThePiecesOfTheShownRowsOnly) {
  engine::Node& level = engine.CreateNode("Level");
  auto& builder = level.AddComponent<PlatformBuilder>();
  builder._GridSize = {1.0f, 1.2f};
  builder._TotalRows = 4;
  // Row 1: a piece over columns 0..2 (centre 1); row 2: one over columns 3..4; rows 3 and 4: one
  // each.
  for (engine::Vec2 grid : {engine::Vec2{2.0f, 1.0f}, {4.0f, 2.0f}, {1.0f, 3.0f}, {1.0f, 4.0f}}) {
    auto& piece = level.CreateChild("Piece").AddComponent<Platform>();
    piece.PositionInGrid = grid;
    // The grid x is a piece's right edge: 2 with a width of 2 is centred on 1, and 4 with a width
    // of 1 on 3.5. Those are the x values expected at the end.
    piece.Size = {grid.x == 4.0f ? 1.0f : 2.0f, 0.25f};
  }
  builder.Build();
  // Shows rows 1 to 3 and hides row 4. Leaving out one top row then drops row 3, so rows 1 and 2
  // give the two points.
  builder.ShowRows(0, 3);

  engine::Node& node = engine.CreateNode("Coins");
  auto& points = node.AddComponent<PlatformSpawnPoints>();
  points._HoverHeight = 0.5f;
  points._TopRowsLeftOut = 1;
  auto& spawner = node.AddComponent<PickupSpawner>();
  spawner._SpawnTypes = {ActorType::PICKUP};
  spawner._SpawnOnStart = true;
  Steps(2);

  ASSERT_EQ(spawner._spawnPositions.size(), 2u)
      << "the third row is shown but left out, the fourth is hidden";
  std::vector<float> xs;
  for (const auto& point : spawner._spawnPositions) {
    EXPECT_TRUE(point->Parent()->GetComponentInChildren<Platform>() != nullptr);
    // The height is measured from the row's own node, so the check holds whatever the row's height
    // in the level.
    EXPECT_FLOAT_EQ(point->Position().y, point->Parent()->Position().y + 0.5f);
    xs.push_back(point->Position().x);
  }
  EXPECT_EQ(xs, (std::vector<float>{1.0f, 3.5f}));
  const engine::Node& point =
      *spawner._spawnPositions[static_cast<std::size_t>(spawner.CurrentSpawnIndex())];
  // "Coin" is the name given to the template in SetUp, so the two must change together.
  EXPECT_NE(point.Parent()->FindChild("Coin"), nullptr) << "the coin lives in its point's row";
}

class TimedSpawnerTest : public SpawnerTest {
 protected:
  // At the default rate of 0 the bonus treasure is never drawn; at 1 it is drawn whenever the
  // other conditions let it through.
  TimedSpawner& AddTimed(float specialRate = 0.0f) {
    auto& spawner = AddSpawner<TimedSpawner>({-2.0f, 2.0f});
    spawner._SpawnTypes = {ActorType::PICKUP_TREASURE};
    spawner._SpecialTypes = {ActorType::PICKUP_BONUS_TREASURE};
    spawner._SpecialRate = specialRate;
    return spawner;
  }
  // Counts both kinds, so a bonus treasure in place of a plain one cannot hide a second live
  // spawn.
  static std::size_t Live(const TimedSpawner& spawner) {
    return Placed<Treasure>(spawner).size() + Placed<BonusTreasureActor>(spawner).size();
  }
};

// The spawner checks every 3 s. The extra 0.1 s in the first wait keeps the later waits ending
// just after a check and not right on it.
TEST_F(TimedSpawnerTest, OneTreasureAtATimeAfterEnoughPickupsAndTimeAndNeverWithTheBoss) {
  auto& spawner = AddTimed();
  Seconds(3.1);
  EXPECT_EQ(Live(spawner), 0u) << "no pickups yet";
  counter->SetPickupPicked(7);
  Seconds(3.0);
  ASSERT_EQ(Live(spawner), 1u) << "7 pickups and more than 2 s: the check at 6 s places one";

  counter->SetPickupPicked(20);
  Seconds(6.0);
  EXPECT_EQ(Live(spawner), 1u) << "never a second while the first lives";

  // The count is put at 10 before the treasure dies, because the death sets the base. Had the base
  // stayed at the 7 of the spawn, 16 would already be enough and the check below would fail.
  counter->SetPickupPicked(10);
  Placed<Treasure>(spawner).front()->Dead();
  Steps();
  EXPECT_FALSE(spawner.SpawnedObjectLive());
  counter->SetPickupPicked(16);
  Seconds(9.0);
  EXPECT_EQ(Live(spawner), 0u) << "16 is short of 10 + 7";
  // 17 - 10 is 7, and here 7 is enough, unlike for the shadow killer, which needs more than 7.
  counter->SetPickupPicked(17);
  Seconds(3.0);
  EXPECT_EQ(Live(spawner), 1u);

  Placed<Treasure>(spawner).front()->Dead();
  // 30 is well past the base of 17, so the living boss is the one thing left to stop a spawn.
  counter->SetPickupPicked(30);
  VekControlCenter::Instance().FireEvent(FlyMobEvents::EVENT_BORN);
  Seconds(9.0);
  EXPECT_EQ(Live(spawner), 0u) << "not while the boss lives";
  // Set before the boss's death is fired, so that 36 is the base: 42 is then 6 more and too few,
  // 43 is 7 more and enough.
  counter->SetPickupPicked(36);
  VekControlCenter::Instance().FireEvent(FlyMobEvents::EVENT_DEAD);
  counter->SetPickupPicked(42);
  Seconds(6.0);
  EXPECT_EQ(Live(spawner), 0u) << "the boss's death reset the count at 36";
  counter->SetPickupPicked(43);
  Seconds(3.0);
  EXPECT_EQ(Live(spawner), 1u);
}

// Nothing is placed, yet the spawner holds itself occupied, so it does not try again at each
// check.
TEST_F(TimedSpawnerTest, ASpawnTheFactoryCannotMakeStillCountsAsLive) {
  auto& spawner = AddTimed();
  spawner._SpawnTypes = {ActorType::PICKUP_PORTAL};
  counter->SetPickupPicked(7);
  Seconds(3.1);
  EXPECT_EQ(Live(spawner), 0u);
  EXPECT_TRUE(log.Contains("PICKUP_PORTAL")) << log.Text();
  EXPECT_GE(spawner.CurrentSpawnIndex(), 0);
  EXPECT_TRUE(spawner.SpawnedObjectLive()) << "it waits for a treasure to die elsewhere";
  // The event is fired by name without a treasure behind it, which shows that the event itself
  // frees the spawner.
  VekControlCenter::Instance().FireEvent(TreasureEvents::EVENT_DEAD);
  EXPECT_FALSE(spawner.SpawnedObjectLive());
}

TEST_F(TimedSpawnerTest, TheBonusTreasureComesOnlyWhileAnAdvertRetryIsPossibleAndOnce) {
  // With a rate of 1 chance plays no part: whether the bonus treasure comes depends on the advert
  // and on the limit of one.
  auto& spawner = AddTimed(1.0f);
  counter->SetPickupPicked(7);
  Seconds(3.1);
  ASSERT_EQ(Placed<Treasure>(spawner).size(), 1u) << "no advert ready: a plain treasure";

  AdsManager::LoadInterstitial();
  // Advances the advert service's own clock by the full loading time, so the advert is ready
  // without running frames that could trigger a check.
  engine::AdsSdk::Shared().Tick(engine::AdsSdk::LOAD_SECONDS);
  ASSERT_TRUE(counter->CanRetryByAds());
  // The treasure dies while the count is 7, so 14 is just enough for the next. Raising the count
  // first would make 14 the base.
  Placed<Treasure>(spawner).front()->Dead();
  counter->SetPickupPicked(14);
  Seconds(3.0);
  ASSERT_EQ(Placed<BonusTreasureActor>(spawner).size(), 1u);
  EXPECT_EQ(spawner.SpecialCount(), 1);

  Placed<BonusTreasureActor>(spawner).front()->Dead();
  // 21 is again 7 more than at the last death, so a treasure is due, and with the one bonus used
  // up it is a plain one.
  counter->SetPickupPicked(21);
  Seconds(3.0);
  EXPECT_EQ(Placed<Treasure>(spawner).size(), 1u) << "one special spawn per run";
}

}  // namespace
