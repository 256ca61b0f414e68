/*
 * Runs shadows, mobs and thrown bonuses in a headless world at one 0.02 s physics step a frame, so
 * waits and lags can be checked as exact step counts. ShadowWorld builds the counter, sprite
 * manager and actor factory; tests add a hero, either a living one on a platform or a puppet moved
 * by hand, and Release hands a factory-made shadow to the counter. The hero's states then pass
 * through the shadow's recorder and come out as its pose, while hero events on the shared
 * VekControlCenter freeze and wake it. The hero field must be set before Release, which reads the
 * hero's state.
 */
#include "actors/shadow_actor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "actors/mob_actor.h"
#include "actors/state_recorder.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "content/actors/hero_fixture.h"
#include "content/collision_layers.h"
#include "content/pickup_templates.h"
#include "content/shadow_template.h"
#include "engine/animation/animator.h"
#include "engine/core/sprite_renderer.h"
#include "play/actor_factory.h"
#include "play/game_counter.h"
#include "play/sprite_manager.h"

namespace {

// Hears one event name and keeps the bodies, as actors.
class ActorEventLog : public IVekEventObserver {
 public:
  // Listens from construction to destruction, so events fired before it is made are missed. The
  // control center is given a plain pointer to it, so it must stay at one address while
  // registered.
  explicit ActorEventLog(std::string_view eventName) : _name(eventName) {
    VekControlCenter::Instance().RegisterEventObserver(_name, this);
  }
  ~ActorEventLog() override { VekControlCenter::Instance().UnregisterEventObserver(_name, this); }
  bool OnEvent(const IVekEvent& eventData) override {
    // The pointer form of any_cast gives null unless the body is exactly an Actor*, so events with
    // an empty or different body are passed over. A HeroActor* would not match either, which is
    // why the tests cast to Actor* before firing.
    if (const auto* actor = std::any_cast<Actor*>(&eventData.Body())) bodies.push_back(*actor);
    return true;
  }
  std::vector<Actor*> bodies;

 private:
  // An own copy of the text, so the destructor unregisters under the same name even if the
  // caller's string is gone.
  std::string _name;
};

// A bonus pickup as the factory would make one: a body without gravity, so it stays where the
// shadow dropped it.
engine::Template Bonus(std::string name, ActorType type) {
  // The type is captured by value because the lambda runs later, when the template is
  // instantiated.
  return {std::move(name), [type](engine::Node& root) {
            root.AddComponent<engine::Rigidbody2D>().SetGravityScale(0.0f);
            root.AddComponent<Actor>().SetType(type);
          }};
}

// Wraps after four frames to match the four twins registered in SetUp: frame 5 gives hero_run_01.
// The frame must not be negative.
std::string HeroSprite(int frame) {
  return "hero_run_0" + std::to_string(frame % 4);
}

// The hero, the run's counter, the sprite manager with the shadow twins of the hero's sprites
// and the factory making shadows and the bonuses they drop.
class ShadowWorld : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    GameCounterLinks links;
    // Reads the field at each call, not now, so a test may add its hero after SetUp; until then
    // the link yields null.
    links.ActiveHero = [this] { return hero; };
    GameCounter::SetLinks(std::move(links));
    counter = &engine.CreateNode("GameCounter").AddComponent<GameCounter>();
    engine.Instantiate({"SpriteManager", [](engine::Node& root) {
                          auto& sprites = root.AddComponent<SpriteManager>();
                          for (int i = 0; i < 4; ++i) {
                            // Only the twins are listed, not the hero's own sprites: hero_run_01
                            // goes in as hero_run_影子_01.
                            sprites._AllSprites.push_back(
                                ShadowActor::getShadowSpriteName(HeroSprite(i)));
                          }
                        }});
    engine.Instantiate(
        {"ActorFactory", [](engine::Node& root) {
           // One template per type leaves no choice in what a type yields. MOB has no group, which
           // the last test uses to ask for a bonus that cannot be made.
           root.AddComponent<ActorFactory>()._ActorTypeGroups = {
               {ActorType::SHADOW, {ShadowTemplate::Make()}},
               {ActorType::PICKUP_BONUS_GOLD, {Bonus("gold", ActorType::PICKUP_BONUS_GOLD)}},
               {ActorType::DIAMOND, {Bonus("diamond", ActorType::DIAMOND)}},
               {ActorType::POWERUP, {Bonus("powerup", ActorType::POWERUP)}}};
         }});
  }
  void TearDown() override { HeroWorld::TearDown(); }

  // A hero that floats where the test puts it and shows the sprite the test gives it.
  void AddPuppetHero() {
    hero = &AddHero({0.0f, 0.0f});
    // Without gravity the puppet needs no platform to stay where it is put, and with its animator
    // off below, no animation overwrites the sprite a test sets.
    hero->GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    engine::Node* body = hero->GetNode().FindChild("Body");
    body->GetComponent<engine::Animator>()->SetEnabled(false);
    heroRenderer = body->GetComponent<engine::SpriteRenderer>();
    Steps(2);
  }
  // Moves the puppet for frame k (right, a little up, turning every 20 frames, a new sprite each
  // frame), notes its state and runs the frame.
  void PuppetFrame() {
    // The number of states noted so far is the frame number. Frame 25 puts the puppet at (1.25,
    // 0.25), mirrored because 25 / 20 is odd, with sprite hero_run_01.
    const int k = static_cast<int>(seen.size());
    engine::Node& node = hero->GetNode();
    node.SetPosition({0.05f * static_cast<float>(k), 0.01f * static_cast<float>(k), 0.0f});
    node.SetLocalScale({(k / 20) % 2 == 0 ? 1.0f : -1.0f, 1.0f, 1.0f});
    heroRenderer->SetSprite(HeroSprite(k));
    // Noted after the pose and sprite are set and before the step runs, so seen[k] is what the
    // shadow can record in frame k. Noting it after the step would mix in whatever the step
    // changed.
    seen.push_back(hero->CurrentState());
    Steps();
  }

  // What a coin does: a shadow from the factory where the hero stands, facing its way, handed to
  // the counter.
  ShadowActor& Release() {
    // The factory hands back the base type, so the cast also checks that the SHADOW group makes a
    // ShadowActor. The returned reference ends with the shadow's node, so tests that wait for its
    // removal watch a Handle instead.
    auto* shadow =
        dynamic_cast<ShadowActor*>(ActorFactory::Instance()->CreateActor<Actor>(ActorType::SHADOW));
    EXPECT_NE(shadow, nullptr);
    const HeroState state = hero->CurrentState();
    shadow->GetNode().SetPosition(state.Position);
    shadow->GetNode().SetLocalScale({state.Scale.x, state.Scale.y, 1.0f});
    counter->AddShadow(*shadow);
    return *shadow;
  }

  static float Alpha(const ShadowActor& shadow) {
    return shadow.GetNode().FindChild("Body")->GetComponent<engine::SpriteRenderer>()->Alpha();
  }
  static std::string Sprite(const ShadowActor& shadow) {
    return shadow.GetNode().FindChild("Body")->GetComponent<engine::SpriteRenderer>()->Sprite();
  }
  // An actor that has not entered a state yet has a null state and counts as being in none.
  static bool InState(const Actor& actor, std::string_view name) {
    return actor.CurrentActorState() != nullptr && actor.CurrentActorState()->IsState(name);
  }

  GameCounter* counter = nullptr;
  HeroActor* hero = nullptr;
  engine::SpriteRenderer* heroRenderer = nullptr;
  std::vector<HeroState> seen;  // the puppet's state as each frame began
};

// Two phases: first the shadow must stay at its spawn for the whole wait while the puppet moves
// on, then for 100 frames its pose must equal the puppet's noted state from exactly one queue
// length earlier.
TEST_F(ShadowWorld, ShadowWaitsThenReplaysTheHeroExactlyTheStepsOfItsWaitBehind) {
  AddPuppetHero();
  PuppetFrame();
  ShadowActor& shadow = Release();
  const engine::Vec3 spawn = shadow.GetNode().Position();
  EXPECT_FLOAT_EQ(Alpha(shadow), ShadowActor::IDLE_ALPHA);

  int waited = 0;
  // The bound makes a shadow that never wakes fail the assertion after the loop instead of hanging
  // the test.
  while (!shadow.IsLive() && waited < 200) {
    PuppetFrame();
    ++waited;
    // 50 steps are 1.0 s, the 1.5 s wait less its last 0.5 s, so this is the end of the stretch at
    // idle alpha; the fade to opaque takes up the rest.
    if (waited == 50) {
      EXPECT_FLOAT_EQ(Alpha(shadow), ShadowActor::IDLE_ALPHA) << "held for delay - 0.5 s";
    }
    // Also checked on the pass in which the shadow turns live, so its first move comes one step
    // later.
    EXPECT_EQ(shadow.GetNode().Position(), spawn) << "still during its wait";
  }
  ASSERT_TRUE(shadow.IsLive());
  // The first shadow waits 1 x DelayMove + 0.5 s: 75 physics steps.
  EXPECT_EQ(waited, 75);
  EXPECT_NEAR(Alpha(shadow), 1.0f, 0.05f) << "opaque as it starts to move";
  // One state was recorded per waiting step, so the queue length is the delay in frames. It is
  // read once here and must not change while the shadow replays.
  const std::size_t lag = shadow.Recorder()->RecordCount();
  EXPECT_EQ(lag, 75u);

  const std::size_t first = seen.size();
  for (std::size_t k = first; k < first + 100; ++k) {
    PuppetFrame();
    // One frame ran before the release and 75 during the wait, so the first k is 76 and the state
    // compared is seen[1], the first frame run after the release.
    const HeroState& copied = seen[k - lag];
    const engine::Node& node = shadow.GetNode();
    // Exact equality is meant: the shadow copies recorded values and does not interpolate between
    // them.
    ASSERT_EQ(node.Position(), engine::Vec3(copied.Position)) << "frame " << k;
    ASSERT_EQ(node.LocalScale().x, copied.Scale.x) << "frame " << k;
    ASSERT_EQ(node.LocalScale().y, copied.Scale.y);
    ASSERT_EQ(Sprite(shadow), ShadowActor::getShadowSpriteName(copied.BodySprite.Text()));
    ASSERT_EQ(shadow.Recorder()->RecordCount(), lag) << "the queue holds its length";
  }
  // The mark must begin right after hero_run, at index 8, ahead of the last underscore.
  EXPECT_EQ(Sprite(shadow).find("_影子_"), std::string("hero_run").size());
}

// A shadow may keep the twin of the sprite it shows, but only while the sprite manager that
// named it stands: with the manager gone no twin is known, though the hero's sprite stays the same.
TEST_F(ShadowWorld, AShadowForgetsItsBodysTwinWithTheSpriteManager) {
  AddPuppetHero();
  // The sprite stays the same for the whole test, so a change of sprite cannot be what makes the
  // shadow look its twin up again.
  heroRenderer->SetSprite(HeroSprite(1));
  ShadowActor& shadow = Release();
  // The hero walks off, so the shadow turning live touches nothing.
  auto walk = [&](int frames) {
    // 0.05 units a step puts the hero 3.75 units from the spawn after the 75-step wait.
    for (int i = 0; i < frames; ++i) {
      const engine::Vec3 at = hero->GetNode().Position();
      hero->GetNode().SetPosition({at.x + 0.05f, at.y, 0.0f});
      Steps();
    }
  };
  for (int i = 0; i < 200 && !shadow.IsLive(); ++i) walk(1);
  ASSERT_TRUE(shadow.IsLive());
  walk(5);
  EXPECT_EQ(Sprite(shadow), ShadowActor::getShadowSpriteName(HeroSprite(1)));
  // Destroyed at once rather than at the end of a frame, so the next step already runs without the
  // manager.
  engine.DestroyImmediate(SpriteManager::Instance()->GetNode());
  walk(5);
  EXPECT_EQ(Sprite(shadow), "");
}

// Follows one shadow through waiting, waking, catching the hero, freezing at the death and
// resuming after the revival. The recorder's count is the thread: it must stand still while the
// hero is dead and be unchanged when the shadow resumes.
TEST_F(ShadowWorld, ALiveShadowCostsTheHeroALifeAndFreezesWhileTheHeroIsDeadAndReviving) {
  AddPlatform(-10.0f, 10.0f, 0.0f);
  hero = &AddHero({0.0f, 0.0f});
  WaitAlive(*hero);
  ShadowActor& shadow = Release();
  ActorEventLog heroDeaths(HeroActorEvents::EVENT_DEAD);
  ActorEventLog wakings(ShadowActorEvents::EVENT_AWAKE);

  // Standing in the waiting shadow does no harm (the first shadow waits 75 steps).
  Steps(70);
  EXPECT_FALSE(shadow.IsLive());
  EXPECT_TRUE(wakings.bodies.empty());
  EXPECT_TRUE(hero->IsAlive());
  EXPECT_EQ(hero->Life(), 1);

  // The hero steps aside before it turns live; the shadow walks the same way a wait later and
  // catches it.
  hero->GetNode().SetPosition({3.0f, 0.0f, 0.0f});
  // 5 of the 75 waiting steps are left, so a limit of 10 is enough and still catches a late
  // waking.
  ASSERT_TRUE(StepUntil([&] { return shadow.IsLive(); }, 10));
  EXPECT_EQ(wakings.bodies, std::vector<Actor*>{&shadow}) << "its waking is announced";
  EXPECT_TRUE(hero->IsAlive());
  const std::size_t lag = shadow.Recorder()->RecordCount();
  // The hero stood at x 0 for the first 70 recorded steps, so 65 steps into the replay the shadow
  // is still at its spawn. It jumps to x 3 about six steps later, inside the 20 allowed below.
  Steps(static_cast<int>(lag) - 10);
  EXPECT_TRUE(heroDeaths.bodies.empty()) << "the shadow has not got there yet";
  ASSERT_TRUE(StepUntil([&] { return !heroDeaths.bodies.empty(); }, 20));
  EXPECT_EQ(hero->Life(), 0);

  EXPECT_TRUE(InState(shadow, MobActor::STATE_HERO_DEAD));
  EXPECT_FALSE(shadow.IsLive());
  const std::size_t frozenCount = shadow.Recorder()->RecordCount();
  const engine::Vec3 frozenAt = shadow.GetNode().Position();
  // Moves the hero out of the shadow, so that its revival does not begin with another touch.
  hero->GetNode().SetPosition({-3.0f, 0.0f, 0.0f});
  Steps(30);
  EXPECT_EQ(shadow.Recorder()->RecordCount(), frozenCount) << "nothing recorded while dead";
  EXPECT_EQ(shadow.GetNode().Position(), frozenAt);

  hero->Revive();
  // Checked without a step in between: the shadow changes state while the revive event is being
  // delivered.
  EXPECT_TRUE(InState(shadow, MobActor::STATE_HERO_REVIVE));
  EXPECT_FLOAT_EQ(Alpha(shadow), ShadowActor::IDLE_ALPHA);
  ASSERT_TRUE(StepUntil([&] { return hero->IsAlive(); }, 200));
  EXPECT_TRUE(shadow.IsLive()) << "live again at once";
  EXPECT_EQ(shadow.Recorder()->RecordCount(), frozenCount) << "its queue goes on where it stopped";
  Steps(10);
  EXPECT_EQ(shadow.Recorder()->RecordCount(), frozenCount);
  // Together with the 10 steps above this is 50, fewer than the 75 in the queue, so the shadow
  // still replays states from before the death and has not reached the hero's new place at x -3.
  Steps(40);
  EXPECT_NEAR(Alpha(shadow), 1.0f, 0.05f) << "faded in after the revival";
  EXPECT_EQ(wakings.bodies.size(), 1u) << "live again after a revival is no new waking";
}

// A hero standing in a shadow as it turns live is touched then, not only when it steps in anew.
enum class TurnsLive { AFTER_ITS_WAIT, AFTER_THE_HEROS_TRANSFORMATION };

class ShadowTurningLive : public ShadowWorld, public ::testing::WithParamInterface<TurnsLive> {};

// In both cases the hero already overlaps the shadow before it turns live, so no fresh trigger
// entry can cause the death. The cases differ only in how that overlap is set up; the final checks
// are shared.
TEST_P(ShadowTurningLive, OnAHeroStandingInItCostsALife) {
  AddPlatform(-10.0f, 10.0f, 0.0f);
  hero = &AddHero({0.0f, 0.0f});
  WaitAlive(*hero);
  ShadowActor& shadow = Release();
  ActorEventLog heroDeaths(HeroActorEvents::EVENT_DEAD);
  if (GetParam() == TurnsLive::AFTER_THE_HEROS_TRANSFORMATION) {
    // The hero leaves just before the shadow turns live (its wait is 75 steps), so the shadow
    // replays a long stand on its spawn; frozen by the hero's transformation meanwhile, it has
    // the hero walk back into it.
    Steps(70);
    hero->GetNode().SetPosition({3.0f, 0.0f, 0.0f});
    ASSERT_TRUE(StepUntil([&] { return shadow.IsLive(); }, 10));
    // Fired by hand in place of a real transformation, since only the shadow's reaction to the
    // event is under test.
    VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_TRANSFORM,
                                           std::any(static_cast<Actor*>(hero)));
    ASSERT_FALSE(shadow.IsLive());
    hero->GetNode().SetPosition(shadow.GetNode().Position());
    // Gives physics time to report the overlap while the shadow is frozen, so the entry is already
    // past when it thaws.
    Steps(5);
    ASSERT_TRUE(heroDeaths.bodies.empty()) << "a frozen shadow does no harm";
    VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_TRANSFORM_DONE,
                                           std::any(static_cast<Actor*>(hero)));
  }
  ASSERT_TRUE(StepUntil([&] { return shadow.IsLive(); }, 100));
  // Three steps are too few for the shadow to leave its spawn, as the queue still holds about 70
  // states recorded there. The death must therefore come from the overlap that already exists.
  ASSERT_TRUE(StepUntil([&] { return !heroDeaths.bodies.empty(); }, 3))
      << "the hero was standing in it";
  EXPECT_EQ(hero->Life(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shadow, ShadowTurningLive,
                         ::testing::Values(TurnsLive::AFTER_ITS_WAIT,
                                           TurnsLive::AFTER_THE_HEROS_TRANSFORMATION),
                         [](const ::testing::TestParamInfo<TurnsLive>& info) {
                           // GoogleTest puts this in the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return info.param == TurnsLive::AFTER_ITS_WAIT ? "AfterItsWait"
                                                                          : "AfterATransformation";
                         });

TEST_F(ShadowWorld, HeroEventsFreezeOnlyALiveShadow) {
  AddPuppetHero();
  ShadowActor& shadow = Release();
  auto fire = [](std::string_view name) {
    // The body is a null Actor pointer, so the reactions checked here depend on the event's name
    // alone.
    VekControlCenter::Instance().FireEvent(name, std::any(static_cast<Actor*>(nullptr)));
  };
  Steps();
  fire(HeroActorEvents::EVENT_DEAD);
  EXPECT_TRUE(InState(shadow, Actor::STATE_BORN)) << "a waiting shadow keeps waiting";
  ASSERT_TRUE(StepUntil([&] { return shadow.IsLive(); }, 100));

  struct Case {
    std::string_view event;
    std::string_view stateAfter;
    bool recording;
  };
  // The rows run in order on one shadow, each starting from the state the row before left. So a
  // death during a transformation changes nothing, and a finished revival counts only once a
  // revive event has come first.
  const Case cases[] = {
      {HeroActorEvents::EVENT_TRANSFORM, MobActor::STATE_HERO_TRANSFORM, false},
      {HeroActorEvents::EVENT_DEAD, MobActor::STATE_HERO_TRANSFORM, false},
      {HeroActorEvents::EVENT_TRANSFORM_DONE, Actor::STATE_ALIVE, true},
      {HeroActorEvents::EVENT_DEAD, MobActor::STATE_HERO_DEAD, false},
      {HeroActorEvents::EVENT_DEAD, MobActor::STATE_HERO_DEAD, false},
      {HeroActorEvents::EVENT_REVIVE_DONE, MobActor::STATE_HERO_DEAD, false},
      {HeroActorEvents::EVENT_REVIVE, MobActor::STATE_HERO_REVIVE, false},
      {HeroActorEvents::EVENT_REVIVE, MobActor::STATE_HERO_REVIVE, false},
      {HeroActorEvents::EVENT_REVIVE_DONE, Actor::STATE_ALIVE, true},
  };
  for (const Case& c : cases) {
    fire(c.event);
    EXPECT_TRUE(InState(shadow, c.stateAfter)) << c.event << " -> " << c.stateAfter;
    EXPECT_EQ(shadow.Recorder()->IsRecording(), c.recording) << c.event;
    const std::size_t before = shadow.Recorder()->RecordCount();
    Steps(3);
    // While recording goes on, the flag above is the check; the count has to stand still only in
    // the frozen states.
    if (!c.recording) {
      EXPECT_EQ(shadow.Recorder()->RecordCount(), before) << c.event;
    }
  }
  // The first waking, the end of the transformation and the end of the revival make three.
  EXPECT_EQ(shadow.AliveCount(), 3);
}

TEST_F(ShadowWorld, ShadowsWaitLongerTheMoreLiveAndDieNewestFirstDroppingABonus) {
  AddPuppetHero();
  ActorEventLog deaths(ActorEvents::EVENT_DEAD);
  std::vector<ShadowActor*> shadows;
  std::vector<int> wentLive;
  for (int i = 0; i < 3; ++i) {
    shadows.push_back(&Release());
    wentLive.push_back(-1);
  }
  for (int frame = 1; frame <= 200; ++frame) {
    Steps();
    for (std::size_t i = 0; i < shadows.size(); ++i) {
      // Keeps only the first live frame; -1 marks a shadow that has not woken. Frames count from
      // 1, so the value is the number of steps run since the releases.
      if (wentLive[i] < 0 && shadows[i]->IsLive()) wentLive[i] = frame;
    }
  }
  // DelayMove 1 s each: 1.5, 2.5 and 3.5 s.
  EXPECT_EQ(wentLive, (std::vector<int>{75, 125, 175}));

  // Each call takes the newest shadow not yet dying. The counter's figures below change at once,
  // before any step runs, although both shadows still have their shake and death animation ahead.
  counter->RemoveLastShadow();
  EXPECT_TRUE(InState(*shadows[2], MobActor::STATE_PREPARE_TO_DEAD));
  EXPECT_TRUE(shadows[0]->IsLive());
  EXPECT_TRUE(shadows[1]->IsLive());
  counter->RemoveLastShadow();
  EXPECT_TRUE(InState(*shadows[1], MobActor::STATE_PREPARE_TO_DEAD));
  EXPECT_TRUE(shadows[0]->IsLive());
  EXPECT_EQ(counter->ShadowCount, 1);
  EXPECT_EQ(counter->ShadowKills(), 2);

  // Taken before the shake moves the node, so it can be compared once the shake is over.
  const engine::Vec3 deathPlace = shadows[2]->GetNode().Position();
  // 45 steps are 0.9 s of the one-second shake; the 10 allowed next carry it past step 50.
  Steps(45);
  EXPECT_TRUE(deaths.bodies.empty()) << "a one-second shake first";
  ASSERT_TRUE(StepUntil([&] { return deaths.bodies.size() == 2; }, 10));
  EXPECT_EQ(deaths.bodies[0], shadows[2]) << "newest first";
  EXPECT_EQ(deaths.bodies[1], shadows[1]);
  EXPECT_EQ(Alpha(*shadows[2]), 0.0f);
  EXPECT_EQ(shadows[2]->GetNode().Position(), deathPlace) << "the shake ends where it began";

  // The handle turns false when the node is destroyed, while the raw pointer in shadows would
  // dangle. From the wait below on, shadows[2] must not be used.
  engine::Handle<engine::Node> dying = &shadows[2]->GetNode();
  ASSERT_TRUE(StepUntil([&] { return !dying; }, 60)) << "removed when its death animation ends";
  std::vector<engine::Node*> bonuses;
  for (engine::Node* root : engine.RootNodes()) {
    const std::string& name = root->Name();
    // Any of the three kinds is accepted, as the test does not fix which one a dying shadow drops.
    if (name == "gold" || name == "diamond" || name == "powerup") bonuses.push_back(root);
  }
  ASSERT_EQ(bonuses.size(), 2u) << "one bonus per dead shadow";
  // All three shadows were released at the same unmoved hero, so the order in which the bonuses
  // are found does not matter.
  EXPECT_NEAR(bonuses[0]->Position().x, deathPlace.x, 0.01f);
  EXPECT_NEAR(bonuses[0]->Position().y, deathPlace.y, 0.01f);
  EXPECT_TRUE(shadows[0]->IsLive());
}

TEST_F(ShadowWorld, AShadowKilledDuringItsWaitNeverTurnsLiveNorShowsAgain) {
  AddPuppetHero();
  ShadowActor& shadow = Release();
  Steps();
  counter->RemoveLastShadow();
  engine::Handle<engine::Node> node = &shadow.GetNode();
  bool everLive = false;
  bool seenAfterDeath = false;
  // 150 steps are twice the 75-step wait, so a waking still pending after the kill would have time
  // to show while the node lives.
  for (int frame = 0; frame < 150 && node; ++frame) {
    Steps();
    // The step may have destroyed the node, and the lines below read the shadow through a
    // reference that would then dangle.
    if (!node) break;
    everLive = everLive || shadow.IsLive();
    // Only the dead state counts, because the shake before it may still show the sprite.
    if (InState(shadow, Actor::STATE_DEAD) && Alpha(shadow) > 0.0f) seenAfterDeath = true;
  }
  EXPECT_FALSE(everLive);
  EXPECT_FALSE(seenAfterDeath);
  EXPECT_FALSE(node) << "gone after its death animation";
}

// A static trigger, as secret spaces are, that notes who enters it.
struct TriggerProbe : engine::Component {
  // Names rather than pointers, so an entry stays readable after the node that entered is gone.
  std::vector<std::string> entered;
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    entered.push_back(other.GetNode().Name());
  }
};

TEST_F(ShadowWorld, AReplayingShadowMeetsStaticTriggersOnTheHerosPath) {
  AddPuppetHero();
  engine::Node& space = engine.CreateNode("SecretSpace");
  space.SetPosition({20.0f, 4.0f, 0.0f});
  auto& area = space.AddComponent<engine::BoxCollider2D>();
  area.SetTrigger(true);
  // Centred on (20, 4), the area spans x 19.5 to 20.5 and y 2.5 to 5.5.
  area.SetSize({1.0f, 3.0f});
  // A zone of the level, as the stage set-ups make their secret spaces.
  area.SetCollisionFilter(CollisionLayers::ZONE, CollisionLayers::EVERYTHING);
  auto& probe = space.AddComponent<TriggerProbe>();
  Release();
  // The puppet passes (20, 4) at frame 400, the shadow 75 frames later.
  auto entered = [&](std::string_view name) {
    return std::find(probe.entered.begin(), probe.entered.end(), name) != probe.entered.end();
  };
  // The last of these frames is 419: the puppet is at x 20.95, while the shadow replays frame 344
  // at x 17.2, short of the area.
  for (int frame = 0; frame < 420; ++frame) PuppetFrame();
  EXPECT_TRUE(entered("Hero"));
  EXPECT_FALSE(entered(ShadowTemplate::NAME));
  // Ends at frame 499 with the shadow replaying frame 424 at x 21.2, so it has gone right through
  // the area.
  for (int frame = 0; frame < 80; ++frame) PuppetFrame();
  EXPECT_TRUE(entered(ShadowTemplate::NAME));
}

// Uses real coins and the counter's own release instead of the fixture's Release, so it covers the
// whole way from pickup to catch.
TEST_F(ShadowWorld, TheSecondCoinReleasesAShadowWhereTheHeroStoodThatThenWalksItsPath) {
  AddPlatform(-10.0f, 10.0f, 0.0f);
  hero = &AddHero({-4.0f, 0.0f});
  for (const float x : {-2.0f, 2.0f}) {
    engine.Instantiate(PickupTemplates::Coin()).SetPosition({x, 0.5f, 0.0f});
  }
  WaitAlive(*hero);
  Steps(60);  // the coins' birth

  hero->GetNode().SetPosition({-2.0f, 0.0f, 0.0f});
  Steps(5);
  EXPECT_EQ(counter->PickupPicked(), 1);
  EXPECT_EQ(counter->ShadowCount, 0);
  hero->GetNode().SetPosition({2.0f, 0.0f, 0.0f});
  Steps(5);
  EXPECT_EQ(counter->PickupPicked(), 2);
  // Must be an ASSERT: front() below needs a list that is not empty.
  ASSERT_EQ(counter->ShadowCount, 1);
  auto* shadow = dynamic_cast<ShadowActor*>(counter->Shadows().front());
  ASSERT_NE(shadow, nullptr);
  EXPECT_NEAR(shadow->GetNode().Position().x, 2.0f, 0.01f) << "where the hero took the coin";

  // The hero runs on; a wait later the shadow has come the same way.
  hero->GetNode().SetPosition({6.0f, 0.0f, 0.0f});
  ASSERT_TRUE(StepUntil([&] { return shadow->IsLive(); }, 100));
  // The hero was moved in one jump from x 2 to 6, so the replay jumps as well and passing 5.9
  // means it has reached the hero's place.
  ASSERT_TRUE(StepUntil([&] { return shadow->GetNode().Position().x > 5.9f; }, 100));
  EXPECT_EQ(hero->Life(), 0) << "and caught it standing there";
}

// Needs no engine, as the name is worked out from the text alone. Only the last underscore counts,
// so a_b_c becomes a_b_影子_c, and one at the very start is valid too.
TEST(ShadowSpriteName, InsertsTheTwinMarkBeforeTheLastUnderscore) {
  struct Case {
    std::string_view sprite;
    std::string_view twin;
  };
  const Case cases[] = {{"run_01", "run_影子_01"},
                        {"a_b_c", "a_b_影子_c"},
                        {"_x", "_影子_x"},
                        {"plain", ""},
                        {"", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(ShadowActor::getShadowSpriteName(c.sprite), c.twin) << c.sprite;
}

// A mob that counts its first-time hook and can throw bonuses.
class ProbeMob : public MobActor {
 public:
  int firstTimes = 0;
  Actor* Throw(ActorType type, float angle) {
    // The place and the last two arguments are fixed, so a test varies only the type and the
    // angle.
    return spawnBonusAtPosition(type, {1.0f, 2.0f, 0.0f}, angle, 1.0f, false);
  }

 protected:
  void onEnterAliveStateFirstTime() override { ++firstTimes; }
};

TEST_F(ShadowWorld, AMobStartsItsBehaviourOnceAndThrowsBonusesUp) {
  AddPuppetHero();
  ProbeMob& mob = engine.CreateNode("mob").AddComponent<ProbeMob>();
  Steps();
  mob.GoAlive();
  // Fired without a body. The mob freezes and resumes, which makes its second entry into the alive
  // state; the first-time hook must not run again for it.
  VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_TRANSFORM);
  EXPECT_FALSE(mob.IsLive());
  VekControlCenter::Instance().FireEvent(HeroActorEvents::EVENT_TRANSFORM_DONE);
  EXPECT_TRUE(mob.IsLive());
  EXPECT_EQ(mob.AliveCount(), 2);
  EXPECT_EQ(mob.firstTimes, 1);

  Actor* gold = mob.Throw(ActorType::PICKUP_BONUS_GOLD, 0.0f);
  Actor* tilted = mob.Throw(ActorType::DIAMOND, 90.0f);
  EXPECT_EQ(mob.Throw(ActorType::MOB, 0.0f), nullptr) << "no template, no bonus";
  ASSERT_NE(gold, nullptr);
  ASSERT_NE(tilted, nullptr);
  EXPECT_EQ(gold->GetNode().Position(), engine::Vec3(1.0f, 2.0f, 0.0f));
  // The throw is a force, so it becomes velocity only when a physics step runs: 0.1 x 0.02 =
  // 0.002, upwards at angle 0 and towards -x at 90. The bonuses have no gravity, which would
  // otherwise swamp so small a value.
  Steps();
  // A force of 0.1 over one step on a body of mass 1.
  const engine::Vec2 up = gold->GetComponent<engine::Rigidbody2D>()->Velocity();
  EXPECT_NEAR(up.x, 0.0f, 1e-6f);
  EXPECT_NEAR(up.y, 0.1f * 0.02f, 1e-5f);
  const engine::Vec2 left = tilted->GetComponent<engine::Rigidbody2D>()->Velocity();
  EXPECT_NEAR(left.x, -0.1f * 0.02f, 1e-5f) << "positive angles lean towards -x";
  EXPECT_NEAR(left.y, 0.0f, 1e-6f);
}

}  // namespace
