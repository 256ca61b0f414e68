/*
 * Casts the boss's skills at a live hero in a simulated world and checks what they place, make and
 * leave behind. Spawn patterns are tested on their own: PreparePositions takes a count, the target
 * and the cast point, and the position getters then answer by index. Summon skills are cast with
 * plain minion and marker templates, so that minions and alert marks can be counted while the
 * clock is stepped. The curse tests follow the hero's speed scale through the curse's life and
 * death. The last test casts the skill templates of the content boss one after another.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actors/curse_actor.h"
#include "actors/minion_actor.h"
#include "actors/move_behaviour.h"
#include "actors/speed_curse_skill.h"
#include "actors/summon_bat.h"
#include "actors/summon_fire_trap.h"
#include "actors/summon_laser.h"
#include "actors/summon_obstacle.h"
#include "actors/summon_skill.h"
#include "boss_world.h"
#include "engine/core/sprite_renderer.h"

namespace {

// The hero starts left of this x, so a pattern that compares the hero with the cast point aims
// left until a test moves the hero past 2.
constexpr engine::Vec3 CAST{2.0f, 1.0f, 0.0f};

engine::Template MinionTemplate() {
  return {"Minion", [](engine::Node& root) {
            root.AddComponent<MinionActor>().SetType(ActorType::MOB_MINION);
          }};
}

// Markers() finds the alert marks by this template's name, so the two strings must stay equal.
engine::Template MarkerTemplate() {
  return {"Marker", [](engine::Node& root) { root.AddComponent<engine::SpriteRenderer>("mark"); }};
}

class SkillTest : public BossWorld {
 protected:
  void SetUp() override {
    BossWorld::SetUp();
    hero = &AddLiveHero();
  }

  // Puts a pattern on a bare node without a skill, so its position getters can be called directly.
  template <typename Pattern>
  Pattern& AddPattern() {
    return engine.CreateNode("Pattern").AddComponent<Pattern>();
  }

  // A summon skill on its own node with the base pattern unless told otherwise.
  template <typename Pattern = SummonSkillBehaviour>
  SummonSkill& AddSummonSkill(int minCount, int maxCount, float alertDuration) {
    engine::Node& node = engine.CreateNode("SummonSkill");
    auto& skill = node.AddComponent<SummonSkill>();
    node.AddComponent<Pattern>();
    skill.MinionTemplate = MinionTemplate();
    skill.AlertTemplate = MarkerTemplate();
    // At zero the minions are made within Cast itself; above zero the marker stands first for this
    // many seconds.
    skill.AlertDuration = alertDuration;
    skill.MinCount = minCount;
    skill.MaxCount = maxCount;
    // With one round, a cast makes between MinCount and MaxCount minions in total. A test that
    // wants more rounds changes Times before it calls Cast.
    skill.Times = 1;
    skill.Interval = 2.0f;
    return skill;
  }

  std::vector<MinionActor*> Minions() const { return ActorsOf<MinionActor>(ActorType::MOB_MINION); }
  int Markers() const {
    int count = 0;
    for (engine::Node* root : engine.RootNodes()) {
      // A node marked as destroyed is left out, so a marker stops counting once it is removed even
      // if it is still listed as a root.
      count += root->Name() == "Marker" && !root->IsDestroyed() ? 1 : 0;
    }
    return count;
  }
  float HeroSpeedScale() const { return hero->GetComponent<MoveBehaviour>()->SpeedScale(); }

  HeroActor* hero = nullptr;
};

TEST_F(SkillTest, BatsFlyInAColumnCentredOnTheHeroTowardsTheHerosSide) {
  auto& bats = AddPattern<SummonBat>();
  bats.PreparePositions(3.0f, hero, CAST);
  const float heroY = hero->GetNode().Position().y;
  EXPECT_GE(bats.Step(), 0.9f);
  EXPECT_LE(bats.Step(), 1.1f);
  // With a count of 3, row i lies i - 1 steps from the hero's height: one step below, level with
  // the hero, one step above.
  EXPECT_FLOAT_EQ(bats.GetTargetPosition(0).y, heroY - bats.Step());
  EXPECT_FLOAT_EQ(bats.GetTargetPosition(1).y, heroY);
  EXPECT_FLOAT_EQ(bats.GetTargetPosition(2).y, heroY + bats.Step());
  EXPECT_EQ(bats.GetTargetPosition(1).x, -10.0f) << "the hero is left of the cast point";
  EXPECT_EQ(bats.GetStartPosition(2), CAST);
  EXPECT_EQ(bats.GetAlertPosition(2), CAST);

  // PreparePositions is not called again. The hero's x of 4 is now right of the cast point's 2, so
  // the same pattern answers 10 instead of -10.
  hero->GetNode().SetPosition({4.0f, heroY, 0.0f});
  EXPECT_EQ(bats.GetTargetPosition(0).x, 10.0f) << "the side is read when the bat comes";
}

TEST_F(SkillTest, LasersAppearAcrossTheMiddleInTheBatsRows) {
  auto& lasers = AddPattern<SummonLaser>();
  lasers.PreparePositions(2.0f, hero, CAST);
  const float heroY = hero->GetNode().Position().y;
  EXPECT_EQ(lasers.GetStartPosition(0).x, 0.0f);
  // An even count has no row level with the hero: two lasers lie half a step below and half a step
  // above.
  EXPECT_FLOAT_EQ(lasers.GetStartPosition(0).y, heroY - lasers.Step() / 2.0f);
  EXPECT_FLOAT_EQ(lasers.GetStartPosition(1).y, heroY + lasers.Step() / 2.0f);
  EXPECT_EQ(lasers.GetTargetPosition(1), CAST);
  EXPECT_EQ(lasers.GetAlertPosition(1), CAST);
}

TEST_F(SkillTest, FireTrapsUseTheirFixedSpots) {
  auto& traps = AddPattern<SummonFireTrap>();
  // These spots are returned unchanged, whatever the hero's position or the cast point; the cast
  // point comes back as the target.
  traps._AlertPosition = {-1.0f, -3.0f, 0.0f};
  traps._StartPosition = {-1.0f, -2.5f, 0.0f};
  traps.PreparePositions(1.0f, hero, CAST);
  EXPECT_EQ(traps.GetAlertPosition(0), traps._AlertPosition);
  EXPECT_EQ(traps.GetStartPosition(0), traps._StartPosition);
  EXPECT_EQ(traps.GetTargetPosition(0), CAST);
}

TEST_F(SkillTest, ObstacleSpotsFoldOnceTowardsTheMiddleAndRiseAboveTheFloor) {
  struct Case {
    engine::Vec3 drawn;
    engine::Vec3 folded;
  };
  // A fold moves x by 2.5 towards the middle and y up by 2, as in 3.0 to 0.5 and -3.5 to -1.5. The
  // spot at 6.0 stops at 3.5, which shows that the fold is not repeated. The values 2.4 and -1.8
  // are close enough to the middle to stay put.
  for (const Case& c : {Case{{3.0f, 0.0f}, {0.5f, 0.0f}}, Case{{-2.6f, 0.0f}, {-0.1f, 0.0f}},
                        Case{{6.0f, 0.0f}, {3.5f, 0.0f}}, Case{{2.4f, 0.0f}, {2.4f, 0.0f}},
                        Case{{0.0f, -3.5f}, {0.0f, -1.5f}}, Case{{0.0f, -1.8f}, {0.0f, -1.8f}}}) {
    const engine::Vec3 folded = SummonObstacle::foldSpot(c.drawn);
    EXPECT_NEAR(folded.x, c.folded.x, 1e-5f) << c.drawn.x << "," << c.drawn.y;
    EXPECT_NEAR(folded.y, c.folded.y, 1e-5f) << c.drawn.x << "," << c.drawn.y;
  }
}

TEST_F(SkillTest, ObstaclesAreMarkedAroundTheHeroAndDropFromHighAbove) {
  // At x 0 the row's offsets are the spots' own x values, -Step, 0 and +Step. The height may
  // differ from the hero's by up to 1, so it lies between 0 and 2.
  hero->GetNode().SetPosition({0.0f, 1.0f, 0.0f});
  auto& obstacles = AddPattern<SummonObstacle>();
  obstacles.PreparePositions(3.0f, hero, CAST);
  ASSERT_EQ(obstacles.Positions().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const engine::Vec3 spot = obstacles.GetTargetPosition(i);
    EXPECT_NEAR(spot.x, (static_cast<float>(i) - 1.0f) * obstacles.Step(), 1e-5f)
        << "a row centred on the hero";
    EXPECT_NEAR(spot.y, 1.0f, 1.0f + 1e-5f);
    EXPECT_EQ(obstacles.GetAlertPosition(i), spot);
    const engine::Vec3 start = obstacles.GetStartPosition(i);
    EXPECT_EQ(start.x, spot.x);
    EXPECT_GE(start.y - spot.y, 9.0f - 1e-4f);
    EXPECT_LE(start.y - spot.y, 11.0f + 1e-4f);
  }
}

TEST_F(SkillTest, ASummonMakesEveryCountFromMinToMaxAtOnceWithoutAnAlert) {
  std::set<std::size_t> counts;
  // The count is drawn per cast, so many casts are needed to see 2, 3 and 4. If they are equally
  // likely, 40 casts miss one of them about 3 times in 10 million runs.
  for (int cast = 0; cast < 40; ++cast) {
    // Minions of earlier casts stay in the world, so the difference is what this cast made.
    const std::size_t before = Minions().size();
    AddSummonSkill(2, 4, 0.0f).Cast(nullptr, hero, CAST);
    const std::size_t made = Minions().size() - before;
    EXPECT_GE(made, 2u);
    EXPECT_LE(made, 4u);
    counts.insert(made);
  }
  EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4}));
  EXPECT_EQ(Markers(), 0) << "no alert time, no marker";
  for (MinionActor* minion : Minions()) EXPECT_EQ(minion->GetNode().Position(), CAST);
}

TEST_F(SkillTest, AnAlertShowsItsMarkerFirstThenTheMinionComesWithItsTarget) {
  AddSummonSkill<SummonBat>(1, 1, 0.5f).Cast(nullptr, hero, CAST);
  EXPECT_EQ(Markers(), 1);
  EXPECT_TRUE(Minions().empty());
  // The alert lasts 0.5 s: after 0.4 s there is still no minion, and after 0.6 s the minion has
  // replaced the marker.
  StepSeconds(0.4);
  EXPECT_TRUE(Minions().empty());
  StepSeconds(0.2);
  ASSERT_EQ(Minions().size(), 1u);
  EXPECT_EQ(Markers(), 0);
  const MinionActor& bat = *Minions().front();
  EXPECT_EQ(bat.GetNode().Position(), CAST);
  EXPECT_EQ(bat.TargetPosition().x, -10.0f);
  EXPECT_EQ(bat.GetNode().LocalScale().x, -1.0f) << "a target on the left faces it left";
}

TEST_F(SkillTest, ASkillDestroysItselfAfterIntervalTimesTimesPlusOneSecond) {
  SummonSkill& skill = AddSummonSkill(1, 1, 0.0f);
  skill.Times = 2;
  skill.Interval = 1.5f;
  engine::Handle<engine::Node> node(&skill.GetNode());
  skill.Cast(nullptr, hero, CAST);
  // The lifetime is 1.5 * 2 + 1 = 4 s, so the node is there at 3.9 s and gone at 4.1 s. The handle
  // turns false when the node is destroyed, where a plain pointer would dangle.
  StepSeconds(3.9);
  EXPECT_TRUE(node);
  StepSeconds(0.2);
  EXPECT_FALSE(node);
}

TEST_F(SkillTest, ASpeedCurseSlowsTheHeroUntilItDies) {
  auto& skill = engine.CreateNode("Curse").AddComponent<SpeedCurseSkill>();
  skill.CurseEffect = BossTemplates::Curse();
  skill.EffectValue = 0.5f;
  skill.Cast(nullptr, hero, CAST);
  std::vector<CurseActor*> curses = ActorsOf<CurseActor>(ActorType::UNKNOWN);
  ASSERT_EQ(curses.size(), 1u);
  CurseActor& curse = *curses.front();
  EXPECT_EQ(curse.GetNode().Parent(), hero->_CursePosition.Get()) << "it rides on the hero";
  EXPECT_EQ(curse.TargetHero(), hero);

  ASSERT_TRUE(StepUntil([&] { return curse.IsLive(); }));
  EXPECT_FLOAT_EQ(HeroSpeedScale(), 0.5f);
  EXPECT_FLOAT_EQ(BodyAnimatorOf(*hero).Speed(), 0.5f);

  // Taken while the curse exists, because the reference to it may not be used once its node is
  // gone.
  engine::Handle<engine::Node> curseNode(&curse.GetNode());
  ASSERT_TRUE(StepUntil([&] { return StateOf(curse) == "DEAD"; }, 400)) << "its lifetime ends it";
  // The speed comes back on entering DEAD, before the node is removed. The second check shows that
  // the removal does not change the scale again.
  EXPECT_FLOAT_EQ(HeroSpeedScale(), 1.0f);
  EXPECT_TRUE(StepUntil([&] { return !curseNode; }));
  EXPECT_FLOAT_EQ(HeroSpeedScale(), 1.0f);
}

TEST_F(SkillTest, ASpeedCurseLeavesATargetThatIsNoHeroAlone) {
  auto& skill = engine.CreateNode("Curse").AddComponent<SpeedCurseSkill>();
  skill.CurseEffect = BossTemplates::Curse();
  // A plain Actor is not a HeroActor, so the skill must make no curse for it; the null target
  // below must give the same result.
  auto& other = engine.CreateNode("Other").AddComponent<Actor>();
  skill.Cast(nullptr, &other, CAST);
  EXPECT_TRUE(ActorsOf<CurseActor>(ActorType::UNKNOWN).empty());
  skill.Cast(nullptr, nullptr, CAST);
  EXPECT_TRUE(ActorsOf<CurseActor>(ActorType::UNKNOWN).empty());
}

TEST_F(SkillTest, TheBossesDeathKillsItsMinionsAndEndsTheCurse) {
  auto& skill = engine.CreateNode("Curse").AddComponent<SpeedCurseSkill>();
  skill.CurseEffect = BossTemplates::Curse();
  skill.EffectValue = 0.5f;
  skill.Cast(nullptr, hero, CAST);
  CurseActor& curse = *ActorsOf<CurseActor>(ActorType::UNKNOWN).front();
  MinionActor& bat = *engine.Instantiate(BossTemplates::Bat()).GetComponent<MinionActor>();
  // No skill made this bat, so the test has to give it the position and target that a cast would
  // supply.
  bat.GetNode().SetPosition({4.0f, 3.0f, 0.0f});
  bat.SetTargetPosition({10.0f, 3.0f, 0.0f});
  MinionActor& loyal = engine.CreateNode("Loyal").AddComponent<MinionActor>();
  // Opts this minion out of dying with the boss, in contrast to the bat, which keeps its
  // template's setting.
  loyal._killedOnBossDeath = false;
  ASSERT_TRUE(StepUntil([&] { return curse.IsLive() && bat.IsLive(); }));
  loyal.GoAlive();
  ASSERT_FLOAT_EQ(HeroSpeedScale(), 0.5f);

  // No boss exists here; the event alone does the work. The states are read without a step in
  // between, so the listeners must act during the call.
  VekControlCenter::Instance().FireEvent(FlyMobEvents::EVENT_DEAD);
  EXPECT_EQ(StateOf(curse), "DEAD");
  EXPECT_EQ(StateOf(bat), "DEAD");
  EXPECT_TRUE(loyal.IsLive());
  EXPECT_FLOAT_EQ(HeroSpeedScale(), 1.0f);
}

// Every skill the content boss carries makes minions (or a curse) that come alive.
TEST_F(SkillTest, EachContentSkillMakesLiveMinions) {
  engine::Node& bossNode = engine.Instantiate(BossTemplates::FlyMob());
  // Only the caster of the casts: asleep, so it neither flies at the hero nor casts itself.
  bossNode.SetActive(false);
  FlyMob& boss = *bossNode.GetComponent<FlyMob>();
  ASSERT_EQ(boss._Skills.size(), 5u);
  for (const BossSkillConfig& config : boss._Skills) {
    ASSERT_TRUE(config.SkillTemplate) << config.name;
    engine::Node& node = engine.Instantiate(*config.SkillTemplate);
    Skill* skill = node.GetComponent<Skill>();
    ASSERT_NE(skill, nullptr) << config.name;
    skill->Cast(&boss, hero, CAST);
    // Out of the way of what was aimed at it, so no hit freezes the minions.
    hero->GetNode().SetPosition({8.0f, FLOOR_Y, 0.0f});
    // This time has to cover a skill's alert and the minions' way to being live, or the checks
    // below come too early.
    StepSeconds(1.6);
    std::vector<MobActor*> made = ActorsOf<MobActor>(ActorType::MOB_MINION);
    // Curses carry the UNKNOWN type, so the search for minions does not find them.
    for (CurseActor* curse : ActorsOf<CurseActor>(ActorType::UNKNOWN)) made.push_back(curse);
    ASSERT_FALSE(made.empty()) << config.name;
    for (MobActor* minion : made) {
      EXPECT_TRUE(minion->IsLive()) << config.name << ": " << minion->GetNode().Name();
      // Clears the world at once, so the next skill is not credited with minions made by this one.
      engine.DestroyImmediate(minion->GetNode());
    }
  }
}

}  // namespace
