/*
 * Runs the boss and the hostile templates in a headless world and checks their life from birth to
 * death. The boss tests add a live hero where one is needed, step the engine and read the event
 * journal, the recorded casts and the run counter. Some drive a bare boss directly, calling its
 * steps by hand to gather many random outcomes quickly. The parameterised tests at the end place
 * each hostile template on the hero and wait for the hero to die. Random choices are either pinned
 * by a seed or checked as frequencies within a tolerance.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "actors/minion_actor.h"
#include "boss_world.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "services/audio/audio_controller.h"
#include "services/audio/zu_audio_source.h"

namespace {

// A shadow the counter can hold and kill.
class ShadowStub : public Actor, public IShadowActor {
 public:
  float DelayMove() const override { return 1.0f; }
  void StartFollowHero(HeroActor* /*hero*/, float /*delay*/) override {}
  void Dead() override { Actor::Dead(); }
};

// Makes a plain actor that carries only the type, enough for ActorsOf to find it. The lambda keeps
// its own copy of type, since it runs long after this call has returned.
engine::Template BonusTemplate(ActorType type) {
  return {"Bonus", [type](engine::Node& root) { root.AddComponent<Actor>().SetType(type); }};
}

class BossTest : public BossWorld {
 protected:
  void SetUp() override {
    BossWorld::SetUp();
    // The factory reads its groups when it wakes: fill them while its node is inactive.
    engine::Node& node = engine.CreateNode("ActorFactory");
    node.SetActive(false);
    auto& factory = node.AddComponent<ActorFactory>();
    for (ActorType type : {ActorType::PICKUP_BONUS_GOLD, ActorType::DIAMOND, ActorType::POWERUP}) {
      factory._ActorTypeGroups.push_back({type, {BonusTemplate(type)}});
    }
    node.SetActive(true);
  }

  // A boss without animator or lifetime: born on the next frame, alive when told.
  BossProbe& AddBareBoss(std::vector<BossSkillConfig> skills = {}) {
    engine::Node& node = engine.CreateNode("BareBoss");
    node.SetPosition({3.0f, 2.0f, 0.0f});
    auto& boss = node.AddComponent<BossProbe>();
    boss.SetType(ActorType::FLY_MOB);
    boss._Skills = std::move(skills);
    return boss;
  }

  // Counts the three bonus types that SetUp gave the factory; a type added there has to be added
  // here and in ClearBonuses too.
  int BonusCount() const {
    return static_cast<int>(ActorsOf(ActorType::PICKUP_BONUS_GOLD).size() +
                            ActorsOf(ActorType::DIAMOND).size() +
                            ActorsOf(ActorType::POWERUP).size());
  }
  void ClearBonuses() {
    for (ActorType type : {ActorType::PICKUP_BONUS_GOLD, ActorType::DIAMOND, ActorType::POWERUP}) {
      // ActorsOf returns a vector of its own, so destroying nodes does not disturb the loop over
      // it.
      for (Actor* bonus : ActorsOf(type)) engine.DestroyImmediate(bonus->GetNode());
    }
  }
};

BossSkillConfig ProbeConfig(float moveRate, int castCount, float interval) {
  return {"Probe", moveRate, castCount, interval, ProbeSkill::Make()};
}

TEST_F(BossTest, IsBornCastsOnItsTimerAndDiesWhenItsLifetimeRunsOut) {
  HeroActor& hero = AddLiveHero();
  EventJournal journal;
  FlyMob& boss = AddBoss({3.0f, 2.0f, 0.0f}, {ProbeConfig(0.5f, 3, 2.0f)}, 8.0f);
  // With one skill to choose from, the seed makes the first Range(0, 1) draw give 0, and the test
  // relies on that choice being the skill. It is set before the first step, so that the draw made
  // while stepping comes from it.
  engine::Random::Shared().Seed(SeedDrawing(0, 1));
  // The handle turns false once the node is destroyed, which a plain reference could not tell.
  engine::Handle<engine::Node> bossNode(&boss.GetNode());
  engine::Animator& animator = BodyAnimatorOf(boss);

  Steps();
  EXPECT_EQ(journal.names, std::vector<std::string>{"Event.FlyMob.Born"});
  EXPECT_EQ(counter->RunHistory().Boss, 1);

  double aliveAt = -1.0;
  std::vector<double> castStarts;
  std::string lastState;
  // 50 steps make a second, so 600 are 12 s: enough for the 8 s lifetime and the death animation,
  // yet the loop ends even if the boss stays.
  for (int i = 0; i < 600 && bossNode; ++i) {
    Steps();
    // The step just run may have destroyed the node, and boss and animator with it; they must not
    // be touched after that.
    if (!bossNode) break;
    if (aliveAt < 0.0 && boss.AliveCount() > 0) aliveAt = engine::Time::time();
    const std::string state = animator.GetCurrentAnimatorStateInfo().name;
    // The state lasts for several steps, so only the step that enters it counts as the start of a
    // cast.
    if (state == "CastSkill" && lastState != "CastSkill")
      castStarts.push_back(engine::Time::time());
    lastState = state;
  }
  ASSERT_GE(aliveAt, 0.0);
  ASSERT_EQ(castStarts.size(), 3u);
  for (std::size_t i = 0; i < castStarts.size(); ++i) {
    // With an interval of 2 s the three casts are due 0, 2 and 4 s after the boss came alive; 0.05
    // s leaves room for the step length.
    EXPECT_NEAR(castStarts[i] - aliveAt, 2.0 * static_cast<double>(i), 0.05) << "cast " << i;
  }
  ASSERT_EQ(ProbeSkill::casts.size(), 3u) << "each cast follows when CastSkill is left";
  for (const auto& cast : ProbeSkill::casts) {
    EXPECT_EQ(cast.castor, &boss);
    EXPECT_EQ(cast.target, &hero);
  }

  EXPECT_FALSE(bossNode) << "the node goes when the death animation is done";
  EXPECT_EQ(journal.names, (std::vector<std::string>{"Event.FlyMob.Born", "Event.FlyMob.Dead",
                                                     "Event.FlyMob.DeadDone"}));
  EXPECT_EQ(counter->BossKills(), 1);
  const int bonuses = BonusCount();
  EXPECT_TRUE(bonuses == 5 || bonuses == 6) << bonuses;
}

TEST_F(BossTest, FliesTowardsTheHeroAtItsSpeedAndStopsWhileTheHeroIsDead) {
  HeroActor& hero = AddLiveHero();
  FlyMob& boss = AddBoss({3.0f, 2.0f, 0.0f}, {}, 60.0f);
  ASSERT_TRUE(StepUntil([&] { return boss.IsLive(); }));
  EXPECT_EQ(boss.TargetHero(), &hero);
  EXPECT_FLOAT_EQ(boss.MoveRate(), 1.0f) << "no skill, no speed change";
  EXPECT_EQ(boss.GetNode().LocalScale().x, -1.0f) << "the hero is to the left";

  // One second of steps covers the template's speed, all of it towards the hero.
  const float speed = boss._MovingSpeed;
  ASSERT_GT(speed, 0.0f);
  const engine::Vec3 before = boss.GetNode().Position();
  const float distanceBefore = engine::Distance(before, hero.GetNode().Position());
  Steps(50);
  const engine::Vec3 after = boss.GetNode().Position();
  EXPECT_NEAR(engine::Distance(before, after), speed, 0.02f);
  EXPECT_NEAR(distanceBefore - engine::Distance(after, hero.GetNode().Position()), speed, 0.05f);

  // The event is fired by hand, so the boss reacts to the message alone. The cast makes the
  // argument an Actor pointer instead of a HeroActor pointer.
  VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_DEAD, static_cast<Actor*>(&hero));
  EXPECT_EQ(StateOf(boss), "ON_HERO_DEAD");
  Steps(20);
  // Compared exactly with the position before the event: in 20 steps, or 0.4 s, the boss must not
  // drift at all.
  EXPECT_EQ(boss.GetNode().Position(), after);
  EXPECT_FALSE(boss.IsLive());
}

TEST_F(BossTest, ChoosesEachSkillOrNoneEquallyOften) {
  // Each skill has a move rate of its own and a boss without a skill keeps 1, so the rate alone
  // tells which choice was made.
  std::vector<BossSkillConfig> skills{ProbeConfig(2.0f, 0, 0.0f), ProbeConfig(3.0f, 0, 0.0f),
                                      ProbeConfig(4.0f, 0, 0.0f)};
  std::vector<BossProbe*> bosses;
  for (int i = 0; i < 400; ++i) bosses.push_back(&AddBareBoss(skills));
  Steps();
  std::map<float, int> outcomes;
  for (BossProbe* boss : bosses) {
    boss->GoAlive();
    ++outcomes[boss->MoveRate()];
  }
  ASSERT_EQ(outcomes.size(), 4u);
  // 400 bosses over four outcomes give 100 each on average. The standard deviation is about 8.7,
  // so 35 allows roughly four of them before the test fails.
  for (const auto& [rate, count] : outcomes) EXPECT_NEAR(count, 100, 35) << "rate " << rate;
}

TEST_F(BossTest, ACastThatFallsDueWhileDyingLeavesTheDeathAnimationAlone) {
  AddLiveHero();
  EventJournal journal;
  // Alive at about 0.9 s: casts at 0.9 and 1.9 s; death at 1.6 s plays for 1 s.
  FlyMob& boss = AddBoss({3.0f, 2.0f, 0.0f}, {ProbeConfig(1.0f, 2, 1.0f)}, 1.6f);
  engine::Random::Shared().Seed(SeedDrawing(0, 1));
  engine::Handle<engine::Node> bossNode(&boss.GetNode());
  // 300 steps are 6 s, well past the end of the death animation at about 2.6 s.
  ASSERT_TRUE(StepUntil([&] { return !bossNode; }, 300));
  EXPECT_EQ(journal.names.back(), "Event.FlyMob.DeadDone");
  // Only the cast at 0.9 s was made; the one due at 1.9 s fell into the death animation, which
  // runs from 1.6 s.
  EXPECT_EQ(ProbeSkill::casts.size(), 1u);
}

TEST_F(BossTest, DyingCountsTheKillAndRemovesOneOrTwoShadows) {
  AddLiveHero();
  BossProbe& lonely = AddBareBoss();
  Steps();
  lonely.Dead();
  EXPECT_EQ(counter->BossKills(), 1) << "no shadows: nothing removed, the kill still counts";
  EXPECT_EQ(counter->ShadowKills(), 0);

  // Indexed by the number of shadows removed, so slot 0 stays empty and slots 1 and 2 hold the
  // tally.
  std::array<int, 3> removedTally{};
  for (int trial = 0; trial < 60; ++trial) {
    for (int i = 0; i < 3; ++i) {
      // Three shadows are more than a death may take, so the number removed is the boss's choice
      // and not the end of the supply.
      counter->AddShadow(engine.CreateNode("Shadow").AddComponent<ShadowStub>());
    }
    BossProbe& boss = AddBareBoss();
    Steps();
    const int before = counter->ShadowCount;
    boss.Dead();
    const int removed = before - counter->ShadowCount;
    ASSERT_TRUE(removed == 1 || removed == 2) << removed;
    ++removedTally[static_cast<std::size_t>(removed)];
    while (counter->ShadowCount > 0) counter->RemoveLastShadow();
  }
  // 40 % of 60 trials is 24; the standard deviation is about 3.8, so 12 allows some three of them.
  EXPECT_NEAR(removedTally[2], 24, 12) << "two shadows 40 % of the time";
  // One kill from the boss without shadows and one from each of the 60 trials.
  EXPECT_EQ(counter->BossKills(), 61);
}

TEST_F(BossTest, ABurstHoldsAPowerupOnlyForAHeroOnItsLastLifeAndAtMostOne) {
  HeroActor& hero = AddLiveHero();
  BossProbe& boss = AddBareBoss();
  Steps();
  int burstsWithPowerup = 0;
  for (int burst = 0; burst < 60; ++burst) {
    boss.spawnBonus(6);
    EXPECT_EQ(BonusCount(), 6);
    const auto powerups = ActorsOf(ActorType::POWERUP).size();
    EXPECT_LE(powerups, 1u);
    burstsWithPowerup += powerups == 1 ? 1 : 0;
    ClearBonuses();
  }
  // Powerups are left to chance, so one burst proves nothing; over 60 at least one must hold a
  // powerup, or the upper limit above would be met by never giving any.
  EXPECT_GT(burstsWithPowerup, 0);

  // Reviving takes the hero from its last life to two, which must rule powerups out in all of the
  // following bursts.
  hero.Revive();
  ASSERT_EQ(hero.Life(), 2);
  for (int burst = 0; burst < 30; ++burst) {
    boss.spawnBonus(6);
    EXPECT_TRUE(ActorsOf(ActorType::POWERUP).empty());
    ClearBonuses();
  }
}

TEST_F(BossTest, TheMusicAfterItsDeathIsTheOneThatPlayedAtItsBirth) {
  // The backend is chosen before the subsystem is created, so the test needs no sound device.
  engine::AudioSystem::UseNullBackend();
  engine.GetOrAddSubsystem<engine::AudioSystem>();
  engine::Node& node = engine.CreateNode("Audio");
  // The node stays inactive until the player template and the music list are filled in, so the
  // controller wakes with both in place.
  node.SetActive(false);
  auto& audio = node.AddComponent<AudioController>();
  audio.PredefinedAudioObject = {
      "player", [](engine::Node& player) { player.AddComponent<ZuAudioSource>(); }};
  auto clip = std::make_shared<engine::AudioClip>("music", 10.0, nullptr);
  audio.MusicConfigs = {{MusicEnum::BGM_GAMEPLAY_02, clip},
                        {MusicEnum::BGM_GAMEPLAY_BOSS_06, clip}};
  node.SetActive(true);

  // This boss is born before any music has been started, so it has nothing to bring back when it
  // dies.
  BossProbe& silentBirth = AddBareBoss();
  Steps();
  audio.PlayMusic(MusicEnum::BGM_GAMEPLAY_BOSS_06);
  silentBirth.Dead();
  EXPECT_EQ(audio.CurrentBGM(), MusicEnum::BGM_GAMEPLAY_BOSS_06) << "no music at birth: none back";

  audio.PlayMusic(MusicEnum::BGM_GAMEPLAY_02);
  BossProbe& boss = AddBareBoss();
  Steps();
  // The track is saved at birth, during the step above; what starts later must not replace it.
  EXPECT_EQ(boss.SavedBGM(), MusicEnum::BGM_GAMEPLAY_02);
  // The scene's special track, as the active scene would start it.
  audio.PlayMusic(MusicEnum::BGM_GAMEPLAY_BOSS_06);
  boss.Dead();
  EXPECT_EQ(audio.CurrentBGM(), MusicEnum::BGM_GAMEPLAY_02);
}

// Holds a function instead of a finished template, so the template is built inside the running
// test and not while the cases are being registered.
struct HostileCase {
  const char* name;
  engine::Template (*make)();
};

// GoogleTest finds this overload through the type's namespace and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const HostileCase& hostile, std::ostream* out) {
  *out << hostile.name;
}

class HostileTemplateTest : public BossWorld, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileTemplateTest, HurtsTheHeroWhenItComesOntoItAlive) {
  HeroActor& hero = AddLiveHero();
  const engine::Vec3 heroBody = hero.GetNode().Position() + engine::Vec3{0.0f, 0.5f, 0.0f};
  engine::Node& node = engine.Instantiate(GetParam().make());
  // Four units above the hero's body, clear of it, so that the mob can come alive without touching
  // the hero first.
  node.SetPosition(heroBody + engine::Vec3{0.0f, 4.0f, 0.0f});
  auto* mob = node.GetComponent<MobActor>();
  ASSERT_NE(mob, nullptr);
  EXPECT_TRUE(mob->Type() == ActorType::FLY_MOB || mob->Type() == ActorType::MOB_MINION);
  // A minion is given the hero's body as its target; the boss is a mob of another class and takes
  // none.
  if (auto* minion = dynamic_cast<MinionActor*>(mob)) minion->SetTargetPosition(heroBody);
  ASSERT_TRUE(StepUntil([&] { return mob->IsLive(); }));
  // Only a touch that begins while the mob is live hurts: it comes onto the hero now.
  node.SetPosition(heroBody);
  // The hero has one life here, so a single hit is enough; 150 steps give it 3 s.
  EXPECT_TRUE(StepUntil([&] { return StateOf(hero) == "DEAD"; }, 150));
}

TEST_P(HostileTemplateTest, BornOnTheHeroItHitsItWhenItTurnsLive) {
  HeroActor& hero = AddLiveHero();
  engine::Node& node = engine.Instantiate(GetParam().make());
  // The mob overlaps the hero from the start, so no new touch begins when it turns live. The hit
  // has to come from the overlap that is already there.
  node.SetPosition(hero.GetNode().Position() + engine::Vec3{0.0f, 0.5f, 0.0f});
  if (auto* minion = node.GetComponent<MinionActor>()) minion->SetTargetPosition(node.Position());
  Steps();
  EXPECT_EQ(hero.Life(), 1) << "harmless while it is born";
  EXPECT_TRUE(StepUntil([&] { return StateOf(hero) == "DEAD"; }, 60));
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each one
// different; new cases must keep to that.
std::string CaseName(const ::testing::TestParamInfo<HostileCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Content, HostileTemplateTest,
                         ::testing::Values(HostileCase{"FlyMob", BossTemplates::FlyMob},
                                           HostileCase{"Bat", BossTemplates::Bat},
                                           HostileCase{"FireTrap", BossTemplates::FireTrap},
                                           HostileCase{"Laser", BossTemplates::Laser},
                                           HostileCase{"Obstacle", BossTemplates::Obstacle}),
                         CaseName);

}  // namespace
