/*
 * Takes pickups through being born, alive, taken or expired, and dead, in a small simulated world.
 * A typical test places a pickup, steps the world so that it is born, reports the end of its birth
 * animation by hand, and then lets a hero touch it or lets time run out. Results are read from the
 * shared counter, which keeps score, picks and shadows, and from a tally of death events that
 * records whether the hero was the taker. Tests in which a pickup releases actors make a factory
 * with the needed templates first. The bonus treasure test uses a real animator, so its birth and
 * death follow the animation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actors/actor_animation_state.h"
#include "actors/mob_actor.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/core/sprite_renderer.h"
#include "world/pickup_world.h"
#include "world/pickups/bonus_gold_actor.h"
#include "world/pickups/bonus_treasure_actor.h"
#include "world/pickups/pickup_actor.h"
#include "world/pickups/portal_actor.h"
#include "world/pickups/powerup_actor.h"
#include "world/pickups/shadow_killer_pickup.h"
#include "world/pickups/treasure.h"

namespace {

// The using declaration makes shouldSpawn public here, so the release rule can be asked without
// picking up a coin.
class RuleCoin : public PickupActor {
 public:
  using PickupActor::shouldSpawn;
};

// A released mob that notes whom it was told to follow.
class TestMob : public MobActor {
 public:
  // The base call keeps the mob's usual behaviour; the notes are for the test. A followDelay still
  // at -1 means that no follow order came.
  void StartFollowHero(HeroActor* hero, float delay) override {
    MobActor::StartFollowHero(hero, delay);
    followed = hero;
    followDelay = delay;
  }
  HeroActor* followed = nullptr;
  float followDelay = -1.0f;
};

class PickupTest : public PickupWorld {
 protected:
  void SetUp() override {
    PickupWorld::SetUp();
    for (auto name : {PickupActorEvents::EVENT_DEAD, ShadowKillerPickupEvents::EVENT_DEAD,
                      PortalActorEvents::EVENT_DEAD, TreasureEvents::EVENT_DEAD}) {
      events.Listen(name);
    }
  }

  // A static trigger pickup at the given point; born at the next frame.
  template <typename T>
  T& Add(ActorType type, engine::Vec2 at, std::int32_t score = 1) {
    engine::Node& node = engine.CreateNode("Pickup");
    node.SetPosition({at.x, at.y, 0.0f});
    auto& trigger = node.AddComponent<engine::CircleCollider2D>();
    trigger.SetRadius(0.25f);
    trigger.SetTrigger(true);
    T& pickup = node.AddComponent<T>();
    pickup.SetType(type);
    pickup.SetScore(score);
    return pickup;
  }
  // What the pickup's animator reports when its birth animation has played.
  static void BirthAnimationDone(Actor& pickup) { pickup.OnEnterAnimationState(nullptr, "Alive"); }
  // Born, alive, then two steps for the hero standing on it to take it.
  void TakeWhereTheHeroStands(Actor& pickup) {
    Steps();
    // The report has to wait for the step before it, since the pickup is born in that step. A
    // touch that began during the birth still counts afterwards.
    BirthAnimationDone(pickup);
    Steps(2);
  }

  EventTally events;
};

TEST_F(PickupTest, ACoinIsTakenOnceAliveScoresAndFiresItsDeadEventOnce) {
  HeroActor& hero = AddHero({0.0f, 0.0f});
  auto& coin = Add<PickupActor>(ActorType::PICKUP, {0.0f, 0.0f}, 3);
  // The handle turns false when the node is destroyed, so the coin's removal can be checked
  // without using a dead object.
  engine::Handle<engine::Node> coinNode = &coin.GetNode();
  Steps(5);
  EXPECT_EQ(counter->Score(), 0) << "a coin being born cannot be taken";
  EXPECT_EQ(events.Count(PickupActorEvents::EVENT_DEAD), 0);

  BirthAnimationDone(coin);
  Steps(3);
  EXPECT_EQ(counter->Score(), 3) << "the touch that began during the birth counts once alive";
  EXPECT_EQ(counter->PickupPicked(), 1);
  EXPECT_EQ(events.Count(PickupActorEvents::EVENT_DEAD), 1)
      << "both of the hero's colliders touch it, yet it dies once";
  EXPECT_EQ(events.takenByHero, std::vector<bool>{true});
  EXPECT_FALSE(coinNode) << "without an animator a taken coin goes at once";
  Steps(5);
  EXPECT_EQ(counter->Score(), 3);
  (void)hero;
}

TEST_F(PickupTest, OnlyTheHeroTakesAPickup) {
  auto& coin = Add<PickupActor>(ActorType::PICKUP, {0.0f, 0.0f});
  // A HeroActor retyped as SHADOW is still the same class, so the type alone has to keep it from
  // taking the coin.
  HeroActor& notAHero = AddHero({0.0f, 0.0f});
  notAHero.SetType(ActorType::SHADOW);
  TakeWhereTheHeroStands(coin);
  EXPECT_EQ(counter->Score(), 0);
  EXPECT_EQ(events.Count(PickupActorEvents::EVENT_DEAD), 0);
}

// The expected picks fit picked % period == 2 % period for picked above 0. With period 5 that
// gives 2, 7 and 12; with period 1, each pick from 1 on.
TEST_F(PickupTest, TheReleaseRuleFollowsItsPeriod) {
  struct Case {
    bool release;
    std::int32_t period;
    std::vector<std::int32_t> releasingPicks;
  };
  const std::vector<Case> cases = {
      {false, 1, {}},
      {true, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {true, 2, {2, 4, 6, 8, 10, 12}},
      {true, 3, {2, 5, 8, 11}},
      {true, 5, {2, 7, 12}},
      {true, 0, {}},
  };
  auto& coin = Add<RuleCoin>(ActorType::PICKUP, {0.0f, 0.0f});
  for (const Case& rule : cases) {
    coin._SpawnActorOnPickup = rule.release;
    coin._SpawnPerPicks = rule.period;
    std::vector<std::int32_t> releasing;
    // Counting starts at 0, which is in none of the lists: without a pick there is no release.
    // Period 0 must release nothing either, rather than be used as a divisor.
    for (std::int32_t picked = 0; picked <= 12; ++picked) {
      counter->SetPickupPicked(picked);
      if (coin.shouldSpawn()) releasing.push_back(picked);
    }
    EXPECT_EQ(releasing, rule.releasingPicks)
        << "release " << rule.release << ", period " << rule.period;
  }
}

// The count already includes the coin being taken when the rule is asked. With period 3 the second
// coin sees 2 picks and the fifth sees 5, so those two release, and the shadow count runs 0, 1, 1,
// 1, 2.
TEST_F(PickupTest, CoinsReleaseShadowsWhereTheHeroStandsAtTheRulesPicks) {
  MakeFactory({{ActorType::SHADOW, {ShadowTemplate()}}});
  HeroActor& hero = AddHero({1.5f, 0.5f});
  // The hero is turned first, so that the shadow's x scale of -1 has to come from the hero and not
  // from a default of 1.
  hero.flip(true);
  std::vector<std::int32_t> shadowsAfterEachCoin;
  for (int i = 0; i < 5; ++i) {
    auto& coin = Add<PickupActor>(ActorType::PICKUP, {1.5f, 0.5f});
    coin._SpawnActorOnPickup = true;
    coin._SpawnPerPicks = 3;
    TakeWhereTheHeroStands(coin);
    shadowsAfterEachCoin.push_back(counter->ShadowCount);
  }
  EXPECT_EQ(shadowsAfterEachCoin, (std::vector<std::int32_t>{0, 1, 1, 1, 2}));
  ASSERT_EQ(counter->Shadows().size(), 2u);
  auto* shadow = dynamic_cast<TestShadow*>(counter->Shadows().front());
  ASSERT_NE(shadow, nullptr);
  EXPECT_FLOAT_EQ(shadow->GetNode().Position().x, 1.5f);
  EXPECT_FLOAT_EQ(shadow->GetNode().Position().y, 0.5f);
  EXPECT_FLOAT_EQ(shadow->GetNode().LocalScale().x, -1.0f) << "it faces the hero's way";
  EXPECT_GT(shadow->followDelay, 0.0f) << "the counter started it";
}

TEST_F(PickupTest, WithoutAShadowTemplateACoinReleasesNothingAndStillCounts) {
  MakeFactory({});
  AddHero({0.0f, 0.0f});
  auto& coin = Add<PickupActor>(ActorType::PICKUP, {0.0f, 0.0f});
  coin._SpawnActorOnPickup = true;
  TakeWhereTheHeroStands(coin);
  EXPECT_EQ(counter->PickupPicked(), 1);
  EXPECT_EQ(counter->ShadowCount, 0);
}

TEST_F(PickupTest, ATreasureReleasesItsMobAtItsSpawnPositionFollowingTheHero) {
  MakeFactory({{ActorType::FLY_MOB, {{"Boss", [](engine::Node& root) {
                                        root.AddComponent<TestMob>().SetType(ActorType::FLY_MOB);
                                      }}}}});
  HeroActor& hero = AddHero({2.0f, 0.0f});
  auto& treasure = Add<Treasure>(ActorType::PICKUP_TREASURE, {2.0f, 0.0f}, 5);
  treasure._ActorToSpawn = ActorType::FLY_MOB;
  engine::Node& spawnAt = engine.CreateNode("BossPoint");
  // This point differs from (2, 0), where both treasure and hero stand, so the mob's place can
  // only come from _SpawnPosition.
  spawnAt.SetPosition({-1.0f, 3.0f, 0.0f});
  treasure._SpawnPosition = &spawnAt;
  TakeWhereTheHeroStands(treasure);

  EXPECT_EQ(counter->Score(), 5);
  EXPECT_EQ(counter->PickupPicked(), 0) << "a treasure is no plain pickup";
  EXPECT_EQ(events.Count(TreasureEvents::EVENT_DEAD), 1);
  TestMob* boss = engine.FindFirstActive<TestMob>();
  ASSERT_NE(boss, nullptr);
  EXPECT_FLOAT_EQ(boss->GetNode().Position().x, -1.0f);
  EXPECT_FLOAT_EQ(boss->GetNode().Position().y, 3.0f);
  EXPECT_EQ(boss->followed, &hero);
  EXPECT_FLOAT_EQ(boss->followDelay, boss->DelayMove());
}

// A failed spawn must not cut the pick-up short: the score and the death event still come, and the
// log names the type that could not be made.
TEST_F(PickupTest, ATreasureWhoseMobCannotBeMadeStillScoresAndDies) {
  MakeFactory({});
  AddHero({0.0f, 0.0f});
  auto& treasure = Add<Treasure>(ActorType::PICKUP_TREASURE, {0.0f, 0.0f}, 5);
  treasure._ActorToSpawn = ActorType::FLY_MOB;
  engine::LogCapture log;
  TakeWhereTheHeroStands(treasure);
  EXPECT_EQ(counter->Score(), 5);
  EXPECT_EQ(events.Count(TreasureEvents::EVENT_DEAD), 1);
  EXPECT_TRUE(log.Contains("FLY_MOB")) << log.Text();
}

// Born at x = 4, the killer heads for x = -4. After 13.3 s it is past -3.5 and still there; by
// 13.7 s it is gone, with one death event marked as not taken.
TEST_F(PickupTest, AnUntakenShadowKillerHopsToTheMirroredSideAndVanishesThere) {
  auto& killer = Add<ShadowKillerPickup>(ActorType::PICKUP_SHADOW_KILLER, {4.0f, 1.0f});
  engine::Handle<engine::Node> node = &killer.GetNode();
  Steps();
  BirthAnimationDone(killer);
  EXPECT_FLOAT_EQ(node->LocalScale().x, -1.0f) << "born right of the middle, it faces left";
  Seconds(13.3);
  ASSERT_TRUE(node);
  EXPECT_LT(node->Position().x, -3.5f);
  Seconds(0.4);
  EXPECT_FALSE(node);
  EXPECT_EQ(events.Count(ShadowKillerPickupEvents::EVENT_DEAD), 1);
  EXPECT_EQ(events.takenByHero, std::vector<bool>{false});
}

// Shadows join the counter in order, so shadows[1] is the newest. The killer carries the default
// score of 1 from Add, yet score and pick count stay at 0; its use shows in RunHistory() instead.
TEST_F(PickupTest, ATakenShadowKillerKillsTheNewestShadowAndScoresNothing) {
  MakeFactory({{ActorType::SHADOW, {ShadowTemplate()}}});
  std::vector<TestShadow*> shadows;
  for (int i = 0; i < 2; ++i) {
    auto* shadow =
        dynamic_cast<TestShadow*>(ActorFactory::Instance()->CreateActor<Actor>(ActorType::SHADOW));
    ASSERT_NE(shadow, nullptr);
    counter->AddShadow(*shadow);
    shadows.push_back(shadow);
  }
  auto& killer = Add<ShadowKillerPickup>(ActorType::PICKUP_SHADOW_KILLER, {4.0f, 1.0f});
  Steps();
  BirthAnimationDone(killer);
  // Five seconds is well short of the full crossing, so the killer is still alive and has moved.
  // The hero therefore goes to its present position, not to its birthplace.
  Seconds(5.0);
  HeroActor& hero = AddHero({0.0f, 0.0f});
  MoveTo(hero, {killer.GetNode().Position().x, killer.GetNode().Position().y});
  Steps(2);

  EXPECT_EQ(events.takenByHero, std::vector<bool>{true});
  EXPECT_EQ(shadows[1]->deaths, 1) << "the newest shadow dies";
  EXPECT_EQ(shadows[0]->deaths, 0);
  EXPECT_EQ(counter->ShadowCount, 1);
  EXPECT_EQ(counter->RunHistory().ShadowKiller, 1);
  EXPECT_EQ(counter->Score(), 0);
  EXPECT_EQ(counter->PickupPicked(), 0);
}

// The two checks bracket the limit: at 9.9 s the portal has not died, at 10.1 s it has died once,
// not taken.
TEST_F(PickupTest, APortalNotTakenExpiresTenSecondsAfterComingAlive) {
  auto& portal = Add<PortalActor>(ActorType::PICKUP_PORTAL, {0.0f, 0.0f});
  Steps();
  BirthAnimationDone(portal);
  Seconds(9.9);
  EXPECT_EQ(events.Count(PortalActorEvents::EVENT_DEAD), 0);
  Seconds(0.2);
  EXPECT_EQ(events.Count(PortalActorEvents::EVENT_DEAD), 1);
  EXPECT_EQ(events.takenByHero, std::vector<bool>{false});
}

TEST_F(PickupTest, APowerupTransformsTheHeroShortlyAfterItIsTaken) {
  HeroActor& hero = AddHero({0.0f, 0.0f});
  auto& powerup = Add<PowerupActor>(ActorType::POWERUP, {0.0f, 0.0f}, 2);
  powerup.SetTransformToHero(10);
  TakeWhereTheHeroStands(powerup);
  EXPECT_EQ(counter->Score(), 2);
  EXPECT_EQ(counter->PickupPicked(), 0);
  // The change follows the take after a short delay, so it must not depend on the power-up's node,
  // which is gone by then.
  Seconds(0.2);
  EXPECT_EQ(hero.CurrentHeroId(), 10) << "the power-up is gone, the transformation still comes";
  EXPECT_EQ(hero.Life(), 2);
}

// The bonus treasure with the game's pickup animation, so its burst follows the real death.
TEST_F(PickupTest, ABonusTreasureOwesAnAdvertAndBurstsIntoBonusGold) {
  MakeFactory({{ActorType::PICKUP_BONUS_GOLD, {{"BonusGold", [](engine::Node& root) {
                                                  root.AddComponent<engine::Rigidbody2D>();
                                                  root.AddComponent<engine::CircleCollider2D>();
                                                  root.AddComponent<BonusGoldActor>().SetType(
                                                      ActorType::PICKUP_BONUS_GOLD);
                                                }}}}});
  // Registration comes before the controller is loaded from its file. The animation reports the
  // end of the birth here, so BirthAnimationDone is not called.
  ActorAnimationState::Register();
  auto& treasure = Add<BonusTreasureActor>(ActorType::PICKUP_BONUS_TREASURE, {0.0f, 0.0f}, 5);
  engine::Node& body = treasure.GetNode().CreateChild("Body");
  body.AddComponent<engine::SpriteRenderer>("bonus_treasure");
  treasure.SetBodyAnimator(&body.AddComponent<engine::Animator>(
      engine::AnimatorControllerLoader::Load("animation/pickup.json")));
  ASSERT_TRUE(body.GetComponent<engine::Animator>()->IsInitialized());
  engine::Handle<engine::Node> node = &treasure.GetNode();
  // One second lets the birth animation finish before the hero appears, so two steps are then
  // enough for the take.
  Seconds(1.0);
  AddHero({0.0f, 0.0f});
  Steps(2);
  EXPECT_EQ(counter->Score(), 5);
  EXPECT_FALSE(counter->RewardedAdsPlayed()) << "not before its death animation ends";

  Seconds(0.5);
  EXPECT_TRUE(counter->RewardedAdsPlayed());
  EXPECT_FALSE(counter->CanRetryByAds());
  // The number varies from 10 to 14, so it is read from the treasure and then compared with the
  // gold nodes found among the roots.
  const std::int32_t bonus = treasure.EffectiveBonusCount();
  EXPECT_GE(bonus, 10);
  EXPECT_LE(bonus, 14);
  // After this wait, 2.5 to 3.0 s have passed since the death animation ended: late enough for the
  // whole burst, but not past the earliest removal time.
  Seconds(2.5);
  const std::vector<engine::Node*> roots = engine.RootNodes();
  EXPECT_EQ(std::count_if(roots.begin(), roots.end(),
                          [](const engine::Node* root) { return root->Name() == "BonusGold"; }),
            bonus);
  // This brings the wait to at least 3.5 s after the death animation, past the longest removal
  // time of 3.4 s.
  Seconds(1.0);
  EXPECT_FALSE(node) << "removed 3.0 to 3.4 s after its death animation ended";
}

}  // namespace
