/*
 * Drives the hero through whole engine frames and checks what comes out: velocity, life, state,
 * animator and bus events. HeroTest starts its cases from one pose, alive and standing on a ledge
 * above a floor, while HeroAnimatorTest starts from the bare world so that it can set things up
 * before the hero exists. Touches or keys go in, steps of 0.02 s carry them to the hero, and
 * HeroEventLog keeps what is announced through the shared VekControlCenter. Time scale and debug
 * logging are set through static calls, so the tests that change them also set them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/hero_actor.h"
#include "actors/move_behaviour.h"
#include "bus/vek_control_center.h"
#include "engine/animation/animator.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "hero_fixture.h"
#include "play/data_config.h"
#include "play/sprite_manager.h"
#include "world/scenery/camera_control.h"

namespace {

using engine::Key;

// Hears the hero's events in order.
class HeroEventLog : public IVekEventObserver {
 public:
  // A log hears only what is sent after it was made, so a test makes it before the action it wants
  // to hear. In HeroTest the birth is already over by then.
  HeroEventLog() {
    for (std::string_view name :
         {HeroActorEvents::EVENT_BORN, HeroActorEvents::EVENT_DEAD,
          HeroActorEvents::EVENT_DEAD_DONE, HeroActorEvents::EVENT_REVIVE,
          HeroActorEvents::EVENT_REVIVE_DONE, HeroActorEvents::EVENT_TRANSFORM,
          HeroActorEvents::EVENT_TRANSFORM_DONE, HeroActorEvents::EVENT_ANIMATION_ENTER,
          HeroActorEvents::EVENT_LAND, HeroActorEvents::EVENT_HIT}) {
      VekControlCenter::Instance().RegisterEventObserver(name, this);
    }
  }
  // The type held by the body decides how the entry is written. A body with the active hero gives
  // the bare name, any other actor adds a mark, so a match on "Event.Hero.Dead" also proves whose
  // death it was. A string follows a colon, as in "Event.Hero.Animation.Enter:Born", and a float
  // goes to falls. The pointer form of any_cast gives null for another type instead of throwing,
  // and it wants the exact type: a HeroActor* would not match Actor*.
  bool OnEvent(const IVekEvent& event) override {
    std::string entry = event.Name();
    if (const auto* actor = std::any_cast<Actor*>(&event.Body())) {
      entry += *actor == HeroActor::ActiveHero() ? "" : "(other body)";
    } else if (const auto* state = std::any_cast<std::string>(&event.Body())) {
      entry += ":" + *state;
    } else if (const auto* fall = std::any_cast<float>(&event.Body())) {
      falls.push_back(*fall);
    }
    names.push_back(entry);
    return true;
  }
  // Compares whole entries, so an event with a string body is found only with its suffix.
  bool Saw(std::string_view entry) const {
    return std::find(names.begin(), names.end(), entry) != names.end();
  }
  std::vector<std::string> names;
  // The bodies of the landings heard.
  std::vector<float> falls;
};

// A hostile actor: live once told to be, harmless while born.
class MobStub : public Actor {
 public:
  void GoAliveNow() { GoAlive(); }
};

// The hero on a ledge (x -10..0, top 0) above a floor (top -3), with the pad.
class HeroTest : public HeroWorld {
 protected:
  // The base goes first because it adds the physics. The hero's feet are put at (-3, 0), on the
  // top edge of the ledge and 3 units from its right end, so a run to the right at 2 units/s
  // leaves it after about 1.5 s, well inside the 500 steps StepUntil allows.
  void SetUp() override {
    HeroWorld::SetUp();
    AddPlatform(-10.0f, 0.0f, 0.0f);
    AddPlatform(-10.0f, 10.0f, -3.0f);
    pad = &AddPad();
    hero = &AddHero({-3.0f, 0.0f});
    WaitAlive(*hero);
    // Being alive does not say that the feet have touched down, so the ground is waited for
    // separately.
    StepUntil([&] { return hero->OnGround(); });
  }

  // Uses another finger than the move area, so a jump can be pressed while a run is held.
  void PressJump() { input().TouchDown(FINGER + 1, JUMP_AREA); }
  void ReleaseJump() { input().TouchUp(FINGER + 1); }
  // A press held until the hero used it, then let go.
  void TapJump() {
    // The counter tells when the press was used. With no jump left it does not change, the wait
    // ends after three steps and the tap returns all the same, so each test has to check the
    // counter or the velocity itself.
    const int counter = hero->JumpCounter();
    PressJump();
    StepUntil([&] { return hero->JumpCounter() != counter; }, 3);
    ReleaseJump();
    Steps(2);
  }
  // The margin below zero keeps the top of a jump, or the small velocity of a body at rest, from
  // passing for a fall.
  void StepUntilFalling() {
    StepUntil([&] { return Velocity(*hero).y < -0.5f; });
  }
  // Parks the mob at (-8, 5), clear of the hero. Without gravity it stays there, without sleeping
  // it stays in the simulation while it waits, and as a trigger it overlaps the hero without
  // pushing it. A step runs before it may go live.
  MobStub& AddMob(ActorType type, bool live) {
    engine::Node& node = engine.CreateNode("Mob");
    node.SetPosition({-8.0f, 5.0f, 0.0f});
    auto& body = node.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetSleepingAllowed(false);
    node.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    MobStub& mob = node.AddComponent<MobStub>();
    mob.SetType(type);
    Steps();
    if (live) mob.GoAliveNow();
    return mob;
  }
  // Puts the mob on the hero for a couple of steps, then takes it away again.
  void Touch(MobStub& mob) {
    // The hero's position is at its feet, so half a unit up puts the mob over the body. Two steps
    // there and two back at the parking spot let the contact begin and end, which makes the next
    // Touch a new contact. One call takes four steps, or 0.08 s, and the timed tests have to count
    // them.
    mob.GetNode().SetPosition(hero->GetNode().Position() + engine::Vec3{0.0f, 0.5f, 0.0f});
    Steps(2);
    mob.GetNode().SetPosition({-8.0f, 5.0f, 0.0f});
    Steps(2);
  }
  std::string StateName() const { return hero->CurrentActorState()->StateName(); }
  engine::Animator& BodyAnimator() const {
    return *hero->GetNode().FindChild("Body")->GetComponent<engine::Animator>();
  }
  // Adding a half rounds to the nearest step. 1.9f / 0.02 comes out just under 95, and the cast
  // alone would cut it to 94.
  void StepSeconds(float seconds) { Steps(static_cast<int>(seconds / STEP + 0.5f)); }

  GamePad* pad = nullptr;
  HeroActor* hero = nullptr;
};

TEST_F(HeroTest, IsBornAliveInItsOwnFormWithOneLife) {
  EXPECT_EQ(HeroActor::ActiveHero(), hero);
  EXPECT_EQ(hero->Type(), ActorType::HERO);
  EXPECT_EQ(hero->GetNode().Tag(), "Actor");
  EXPECT_EQ(hero->Life(), 1);
  EXPECT_FALSE(hero->IsInvincible());
  EXPECT_EQ(hero->StartHeroId(), hero->CurrentHeroId());
  EXPECT_TRUE(hero->OnGround());
  EXPECT_EQ(BodyAnimator().GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST_F(HeroTest, RunsByThePadAndStopsOnTheGroundWithoutInput) {
  input().TouchDown(FINGER, MOVE_LEFT);
  Steps(5);
  EXPECT_FLOAT_EQ(Velocity(*hero).x, -2.0f);
  EXPECT_EQ(hero->GetNode().LocalScale().x, -1.0f) << "faces left";
  EXPECT_EQ(BodyAnimator().GetCurrentAnimatorStateInfo().name, "Run");
  // XSpeed carries the size of the velocity without its sign: running at -2 gives 2, and only the
  // x scale tells the direction.
  EXPECT_FLOAT_EQ(BodyAnimator().GetFloat("XSpeed"), 2.0f);
  input().TouchUp(FINGER);
  Steps(3);
  EXPECT_EQ(Velocity(*hero).x, 0.0f);
  EXPECT_EQ(hero->GetNode().LocalScale().x, -1.0f) << "keeps facing left";
}

// The row shown lowest stands on the ground line: its one-way pieces are flush with the solid
// ground. Running from the ground onto a piece, the hero never catches on its corner, whatever
// the step its edge reaches the corner at.
TEST_F(HeroWorld, RunsFromTheGroundOntoARowPieceWithoutCatching) {
  // A solid box centred at y = -0.25 and 0.5 high has its top at 0, level with the piece laid over
  // it from x = 0 to 5.
  engine::Node& ground = engine.CreateNode("Ground");
  ground.SetTag("Platform");
  ground.SetPosition({0.0f, -0.25f, 0.0f});
  ground.AddComponent<engine::BoxCollider2D>().SetSize({20.0f, 0.5f});
  AddPlatform(0.0f, 5.0f, 0.0f, 0.4f);
  AddPad();
  HeroActor& hero = AddHero({-2.0f, 0.0f});
  WaitAlive(hero);
  input().PressKey(Key::D);
  // Starts spread over one step's run (2 units/s for 0.02 s).
  for (int phase = 0; phase < 8; ++phase) {
    // Eight starts 0.005 apart cover the 0.04 units of one step, so the corner is met at eight
    // different points within a step. The key stays down throughout, so the hero keeps running
    // from one phase to the next.
    hero.GetNode().SetPosition({-1.0f - 0.005f * static_cast<float>(phase), 0.0f, 0.0f});
    Steps();
    // Forty steps of 0.04 are 1.6 units, which takes the hero from about x = -1 to beyond 0.6 and
    // so across the corner at 0. A catch in any single step shows as a shorter advance.
    for (int step = 0; step < 40; ++step) {
      const float x = hero.GetNode().Position().x;
      Steps();
      ASSERT_NEAR(hero.GetNode().Position().x - x, 0.04f, 1e-3f)
          << "caught at x = " << x << ", phase " << phase;
      ASSERT_TRUE(hero.OnGround()) << "x = " << x << ", phase " << phase;
    }
  }
}

TEST_F(HeroTest, AGroundJumpThenOneAirJumpThenNoMore) {
  TapJump();
  EXPECT_EQ(hero->JumpCounter(), 1);
  EXPECT_FALSE(hero->OnGround());
  EXPECT_TRUE(BodyAnimator().GetBool("InAir"));
  StepUntilFalling();
  TapJump();
  EXPECT_EQ(hero->JumpCounter(), 2);
  EXPECT_GT(Velocity(*hero).y, 0.0f);
  StepUntilFalling();
  // Taken before the third tap. Gravity alone makes the velocity more negative during the tap's
  // steps, while a jump would turn it upwards.
  const float falling = Velocity(*hero).y;
  TapJump();
  EXPECT_EQ(hero->JumpCounter(), 2);
  EXPECT_LT(Velocity(*hero).y, falling) << "no third jump";
}

TEST_F(HeroTest, WalkingOffALedgeLeavesOneAirJump) {
  input().PressKey(Key::D);
  ASSERT_TRUE(StepUntil([&] { return !hero->OnGround(); }));
  input().ReleaseKey(Key::D);
  StepUntilFalling();
  // Leaving the ledge does not touch the counter; the skipped ground jump is only accounted for
  // when the next press is used.
  EXPECT_EQ(hero->JumpCounter(), 0);
  TapJump();
  EXPECT_EQ(hero->JumpCounter(), 2) << "0 -> 2: the air jump, not a ground jump";
  EXPECT_GT(Velocity(*hero).y, 0.0f);
  StepUntilFalling();
  const float falling = Velocity(*hero).y;
  TapJump();
  EXPECT_LT(Velocity(*hero).y, falling) << "no second air jump";
}

TEST_F(HeroTest, KeysJumpToo) {
  input().PressKey(Key::SPACE);
  ASSERT_TRUE(StepUntil([&] { return hero->JumpCounter() == 1; }, 3));
  StepUntilFalling();
  // The first key is let go before the other goes down, so the second jump comes from a fresh
  // press of UP.
  input().ReleaseKey(Key::SPACE);
  input().PressKey(Key::UP);
  ASSERT_TRUE(StepUntil([&] { return hero->JumpCounter() == 2; }, 3));
}

TEST_F(HeroTest, ThePressThatMadeTheAirJumpHeldThroughTheLandingDoesNotJumpAgain) {
  TapJump();
  StepUntilFalling();
  // Pressed directly rather than through TapJump, because the press has to stay down from the air
  // jump through the landing.
  PressJump();
  ASSERT_TRUE(StepUntil([&] { return hero->JumpCounter() == 2; }, 3));
  ASSERT_TRUE(StepUntil([&] { return hero->OnGround(); }));
  // Fifteen steps on the ground give a wrongly repeated jump time to show in the ground flag, the
  // counter or the velocity.
  Steps(15);
  EXPECT_TRUE(hero->OnGround());
  EXPECT_EQ(hero->JumpCounter(), 0);
  EXPECT_NEAR(Velocity(*hero).y, 0.0f, 0.05f);
  ReleaseJump();
}

TEST_F(HeroTest, APressMadeAfterTheAirJumpAndHeldJumpsOnTheFirstStepOnTheGround) {
  TapJump();
  StepUntilFalling();
  TapJump();
  ASSERT_EQ(hero->JumpCounter(), 2);
  // Both jumps are used up, so this press stays unanswered until the landing gives them back.
  PressJump();
  Steps(3);
  EXPECT_EQ(hero->JumpCounter(), 2) << "held in the air: nothing yet";
  ASSERT_TRUE(StepUntil([&] { return hero->OnGround(); }));
  // The landing sets the counter to 0 and the waiting press takes it to 1 within the same step, so
  // 0 is never seen from here. The upward velocity is read one step later.
  EXPECT_EQ(hero->JumpCounter(), 1) << "jumped in the landing step";
  Steps();
  EXPECT_GT(Velocity(*hero).y, 1.0f);
  ReleaseJump();
}

// Rows 1.2 apart: the jump takes the hero up through the platform above and onto it.
TEST_F(HeroTest, JumpingUpThroughAPlatformIsNoLanding) {
  // One-way and right above the hero, one row up, so the jump has to pass through it.
  AddPlatform(-6.0f, 0.0f, HeroTemplate::HERO_ROW_HEIGHT);
  engine::Log::SetDebugEnabled(true);
  engine::LogCapture log;
  TapJump();
  ASSERT_EQ(hero->JumpCounter(), 1);
  bool landedOnTheWayUp = false;
  StepUntil([&] {
    // Contact is only of interest while rising. The flag gathers every such step, and the wait
    // ends once the hero is past the top and moving down.
    if (Velocity(*hero).y > 0.0f) landedOnTheWayUp |= hero->OnGround();
    return Velocity(*hero).y < 0.0f;
  });
  EXPECT_FALSE(landedOnTheWayUp);
  EXPECT_EQ(hero->JumpCounter(), 1) << "passing through gives back no jumps";
  EXPECT_FALSE(log.Contains("Drop time")) << log.Text();
  ASSERT_TRUE(StepUntil([&] { return hero->OnGround(); }));
  engine::Log::SetDebugEnabled(false);
  EXPECT_NEAR(Feet(*hero), HeroTemplate::HERO_ROW_HEIGHT, 0.05f) << "on the upper platform";
  EXPECT_EQ(hero->JumpCounter(), 0);
  EXPECT_TRUE(log.Contains("Drop time"));
}

TEST_F(HeroTest, LandingReportsTheFallTime) {
  HeroEventLog events;
  engine::Log::SetDebugEnabled(true);
  engine::LogCapture log;
  input().PressKey(Key::D);
  StepUntil([&] { return !hero->OnGround(); });
  input().ReleaseKey(Key::D);
  float longestDrop = 0.0f;
  StepUntil([&] {
    // The drop time is back at 0 once the hero has landed, so the largest value has to be
    // collected during the fall. The last sample in the air is the one that the landing reports,
    // which is why the event body can be compared exactly.
    longestDrop = std::max(longestDrop, hero->DropTime());
    return hero->OnGround();
  });
  engine::Log::SetDebugEnabled(false);
  // A fall of 3 units at 2.5 times the world's gravity lasts about 0.5 s.
  EXPECT_NEAR(longestDrop, 0.5f, 0.08f);
  // to_string writes six decimals and four characters are kept, so 0.480000 is looked for as
  // "0.48".
  EXPECT_TRUE(log.Contains("Drop time: " + std::to_string(longestDrop).substr(0, 4))) << log.Text();
  EXPECT_EQ(hero->DropTime(), 0.0f);
  ASSERT_FALSE(events.falls.empty());
  EXPECT_EQ(events.falls.back(), longestDrop) << "the landing is announced with its fall time";
}

TEST_F(HeroTest, LandingShakesTheMainCameraByAQuarterOfTheFallTime) {
  engine::Node& still = engine.CreateNode("StillTarget");
  engine::Node& cameraNode = engine.CreateNode("Main Camera");
  cameraNode.AddComponent<engine::Camera>();
  cameraNode.AddComponent<CameraControl>()._focusTarget = &still;
  Steps();
  // Without a target the camera stays put, so only shakes move it.
  engine.DestroyImmediate(still);
  Steps(10);
  // The resting height that all later offsets are measured from, taken once the camera has settled
  // without its target.
  const float restY = cameraNode.Position().y;

  input().PressKey(Key::D);
  StepUntil([&] { return !hero->OnGround(); });
  input().ReleaseKey(Key::D);
  float drop = 0.0f;
  float movedWhileFalling = 0.0f;
  StepUntil([&] {
    // The ground is checked before the camera is sampled, so the shake of the landing frame is not
    // counted as movement during the fall.
    if (hero->OnGround()) return true;
    drop = std::max(drop, hero->DropTime());
    movedWhileFalling = std::max(movedWhileFalling, std::abs(cameraNode.Position().y - restY));
    return false;
  });
  EXPECT_EQ(movedWhileFalling, 0.0f) << "no shake before the landing";
  float largest = std::abs(cameraNode.Position().y - restY);
  for (int i = 0; i < 8; ++i) {
    // Shorter frames than a physics step follow the shake more closely. Eight of them last about
    // 0.13 s, by which time the camera must be back at rest.
    engine.RunFrame(1.0 / 60.0);
    largest = std::max(largest, std::abs(cameraNode.Position().y - restY));
  }
  EXPECT_GT(largest, 0.0f);
  EXPECT_LE(largest, drop * 0.25f + 1e-4f);
  EXPECT_FLOAT_EQ(cameraNode.Position().y, restY) << "the shake ends where it began";
}

// The run follows the factor in proportion, so 1.3 gives 2.6 units/s, but the animator speed does
// not: 0.8 and 0.5 both give 0.5, and 1.3 gives 2.
struct SpeedCase {
  float factor;
  float animatorSpeed;
};

class HeroSpeedTest : public HeroTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(HeroSpeedTest, TheSpeedFactorSetsTheRunAndTheAnimatorSpeed) {
  hero->SetSpeedScale(GetParam().factor);
  EXPECT_FLOAT_EQ(BodyAnimator().Speed(), GetParam().animatorSpeed);
  EXPECT_FLOAT_EQ(hero->GetComponent<MoveBehaviour>()->SpeedScale(), GetParam().factor);
  input().TouchDown(FINGER, MOVE_RIGHT);
  Steps(3);
  EXPECT_NEAR(Velocity(*hero).x, 2.0f * GetParam().factor, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Factors, HeroSpeedTest,
                         ::testing::Values(SpeedCase{0.8f, 0.5f}, SpeedCase{1.0f, 1.0f},
                                           SpeedCase{1.3f, 2.0f}, SpeedCase{0.5f, 0.5f}));

TEST_F(HeroTest, TheSnapshotIsPositionFacingAndBodySprite) {
  hero->flip(true);
  const HeroState state = hero->CurrentState();
  EXPECT_EQ(state.Position, hero->GetNode().Position().XY());
  EXPECT_EQ(state.Scale, (engine::Vec2{-1.0f, 1.0f}));
  EXPECT_EQ(state.BodySprite.Text(), "hero_placeholder");
}

TEST_F(HeroTest, ASpeedCurseRidesOnTheCursePosition) {
  MobStub& curse = AddMob(ActorType::MOB_MINION, false);
  hero->OnSpeedCurse(curse);
  EXPECT_EQ(curse.GetNode().Parent(), hero->_CursePosition.Get());
  // The mob was parked at (-8, 5), so a local position of zero shows that it was moved onto its
  // new parent and did not keep its old place.
  EXPECT_EQ(curse.GetNode().LocalPosition(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
}

// A hit needs an actor that is both hostile and live, and each case here lacks one of the two.
TEST_F(HeroTest, OnlyLiveHostileActorsHurt) {
  Touch(AddMob(ActorType::SHADOW, false));
  EXPECT_EQ(hero->Life(), 1) << "a shadow still waiting is harmless";
  Touch(AddMob(ActorType::PICKUP, true));
  EXPECT_EQ(hero->Life(), 1) << "pickups are not hits";
  EXPECT_TRUE(hero->IsAlive());
}

// Death, with game time stopped as the game scene does, then the retry.
TEST_F(HeroTest, DiesPlaysItsDeathInRealTimeAndIsRevivedInvincible) {
  HeroEventLog events;
  MobStub& shadow = AddMob(ActorType::SHADOW, true);
  Touch(shadow);
  EXPECT_EQ(hero->Life(), 0);
  EXPECT_EQ(StateName(), "DEAD");
  EXPECT_FALSE(hero->IsAlive());
  EXPECT_TRUE(events.Saw("Event.Hero.Dead"));
  const auto hit = std::find(events.names.begin(), events.names.end(), "Event.Hero.Hit");
  // A missing hit fails here as well: find would then return the end, which is not before the
  // death.
  EXPECT_LT(hit, std::find(events.names.begin(), events.names.end(), "Event.Hero.Dead"))
      << "the hit is announced before the death it causes";
  // With unscaled time the death keeps playing while the time scale is 0; on scaled time it would
  // stand still and its end would never be announced.
  EXPECT_EQ(BodyAnimator().UpdateMode(), engine::AnimatorUpdateMode::UNSCALED_TIME);

  engine::Time::SetTimeScale(0.0f);
  ASSERT_TRUE(StepUntil([&] { return events.Saw("Event.Hero.Dead.Done"); }, 200));
  EXPECT_EQ(BodyAnimator().UpdateMode(), engine::AnimatorUpdateMode::NORMAL);

  // No frame runs between this call and the checks after it, so life, state and event must all
  // change within the call.
  hero->Revive();
  EXPECT_EQ(hero->Life(), 1);
  EXPECT_EQ(StateName(), "REVIVE");
  EXPECT_TRUE(events.Saw("Event.Hero.Revive"));
  ASSERT_TRUE(StepUntil([&] { return events.Saw("Event.Hero.Revive.Done"); }, 200))
      << "the revival plays in real time too";
  // Set back before the invincibility is timed, because the seconds below are meant as game time.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_TRUE(hero->IsAlive());
  EXPECT_TRUE(hero->IsInvincible());

  // With the four steps of Touch this comes to 1.98 s, just inside the two seconds. The 0.2 s
  // after it make 2.18 s, just outside.
  StepSeconds(1.9f);
  Touch(shadow);
  EXPECT_EQ(hero->Life(), 1) << "still invincible";
  StepSeconds(0.2f);
  EXPECT_FALSE(hero->IsInvincible());
  Touch(shadow);
  EXPECT_EQ(hero->Life(), 0);
}

TEST_F(HeroTest, AnAirJumpInTheStepOfTheFatalHitStillLetsTheDeathEnd) {
  HeroEventLog events;
  MobStub& shadow = AddMob(ActorType::SHADOW, true);
  // The air jump and the hit land in the same step.
  shadow.GetNode().SetPosition(hero->GetNode().Position() + engine::Vec3{0.0f, 0.5f, 0.0f});
  // Set straight on the animator, not through a press, so that the trigger is sure to be pending
  // in the very step in which the overlap is found.
  BodyAnimator().SetTrigger(HeroActor::ANIMATOR_STATE_PAR_DOUBLE_JUMP);
  Steps();
  ASSERT_EQ(hero->Life(), 0);
  engine::Time::SetTimeScale(0.0f);
  EXPECT_TRUE(StepUntil([&] { return events.Saw("Event.Hero.Dead.Done"); }, 200))
      << "the death animation was cut short by the pending jump";
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(HeroTest, APowerUpTransformsAddsALifeAndGivesTwoSecondsOfInvincibility) {
  HeroEventLog events;
  hero->PowerUp(3);
  EXPECT_EQ(hero->Life(), 2);
  EXPECT_EQ(hero->CurrentHeroId(), 3);
  EXPECT_EQ(StateName(), "TRANSFORM");
  EXPECT_FALSE(hero->IsAlive());
  EXPECT_TRUE(hero->IsInvincible());
  EXPECT_TRUE(events.Saw("Event.Hero.Transform"));
  auto* effect = hero->GetNode().FindChild("Effect")->GetComponent<engine::Animator>();
  EXPECT_EQ(effect->GetCurrentAnimatorStateInfo().name, "Smoke");

  input().TouchDown(FINGER, MOVE_RIGHT);
  // Four steps are 0.08 s, still inside the 0.1 s transformation; the two after them make 0.12 s.
  // The finger stays down all along, so the hero goes straight into its run when control returns.
  Steps(4);
  EXPECT_EQ(Velocity(*hero).x, 0.0f) << "the pad is ignored while transforming";
  Steps(2);
  EXPECT_TRUE(hero->IsAlive()) << "0.1 s later";
  EXPECT_TRUE(events.Saw("Event.Hero.Transform.Done"));
  EXPECT_EQ(BodyAnimator().GetCurrentAnimatorStateInfo().name, "Run");
  input().TouchUp(FINGER);

  hero->PowerUp(3);
  EXPECT_EQ(StateName(), "ALIVE") << "the form already shown changes nothing";
  hero->PowerUp(4);
  EXPECT_EQ(hero->Life(), 2) << "no second extra life";
  EXPECT_EQ(hero->CurrentHeroId(), 4);

  // The clock is now 2.02 s past the first power-up, and the window closes at about 2.1 s: 0.1 s
  // of transformation and 2 s after it. The next 0.3 s lead to 2.32 s.
  StepSeconds(1.9f);
  EXPECT_TRUE(hero->IsInvincible());
  StepSeconds(0.3f);
  EXPECT_FALSE(hero->IsInvincible()) << "2 s from leaving the first transformation";
}

TEST_F(HeroTest, AHitWhileTransformedFallsBackToTheOwnForm) {
  MobStub& shadow = AddMob(ActorType::FLY_MOB, true);
  hero->PowerUp(3);
  StepSeconds(0.1f);
  Touch(shadow);
  EXPECT_EQ(hero->Life(), 2) << "invincible after the transformation";
  // Together with the earlier 0.1 s and the four steps of Touch this makes 2.38 s, past the end of
  // the window at about 2.1 s.
  StepSeconds(2.2f);
  ASSERT_FALSE(hero->IsInvincible());
  Touch(shadow);
  EXPECT_EQ(hero->Life(), 1);
  EXPECT_EQ(hero->CurrentHeroId(), hero->StartHeroId());
  // Falling back is a transformation too, so it brings its own invincibility, and the touch 0.2 s
  // later costs nothing.
  EXPECT_TRUE(hero->IsInvincible());
  StepSeconds(0.2f);
  EXPECT_TRUE(hero->IsAlive());
  Touch(shadow);
  EXPECT_EQ(hero->Life(), 1);
}

// The mob overlaps the hero's body and its foot at once: one touch, one life.
TEST_F(HeroTest, AHitWithTwoLivesInTheOwnFormOnlyCostsALife) {
  MobStub& mob = AddMob(ActorType::MOB, true);
  hero->PowerUp(3);
  // Goes back to the own form at once but keeps the second life, which separates the number of
  // lives from the form.
  hero->ChangeTo(hero->StartHeroId());
  StepSeconds(2.4f);
  ASSERT_EQ(hero->Life(), 2);
  ASSERT_FALSE(hero->IsInvincible());
  Touch(mob);
  EXPECT_EQ(hero->Life(), 1);
  // No form changes here, so there is no transformation and no new window either.
  EXPECT_FALSE(hero->IsInvincible());
  EXPECT_TRUE(hero->IsAlive());
}

// Each window clears the flag when its own delayed call fires: a window opened while an earlier
// one runs does not make it longer.
TEST_F(HeroTest, AnInvincibilityWindowIsNotExtendedByALaterOne) {
  hero->PowerUp(3);
  StepSeconds(1.0f);
  // This window would run to about 3.1 s. The flag is read at 2.2 s, after the first one has
  // cleared it, and again at 3.2 s, after the second one.
  hero->ChangeTo(4);
  StepSeconds(1.2f);
  EXPECT_FALSE(hero->IsInvincible()) << "the first window ended 2.1 s after the power-up";
  StepSeconds(1.0f);
  EXPECT_FALSE(hero->IsInvincible());
}

TEST_F(HeroTest, OverlappingTransformationsFinishOnce) {
  HeroEventLog events;
  hero->PowerUp(3);
  // Three steps are 0.06 s, so the first transformation is still running when the next one starts.
  Steps(3);
  hero->ChangeTo(4);
  StepSeconds(0.2f);
  EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "Event.Hero.Transform.Done"), 2)
      << "each TRANSFORM left once";
  EXPECT_TRUE(hero->IsAlive());
  EXPECT_EQ(hero->CurrentHeroId(), 4);
}

// The template's tuning against rows 1.2 units apart: a jump lands on the next row up, an air
// jump at the top of it on the second.
TEST_F(HeroTest, AJumpClearsOneRowAndADoubleJumpTwo) {
  const float start = Feet(*hero);
  TapJump();
  float top = start;
  // The wait ends when the hero stops rising, so the second tap comes at the top of the first
  // jump. With rows of 1.2 the first top must lie between 1.44 and 1.92 units above the start, the
  // second between 2.76 and 3.6.
  StepUntil([&] {
    top = std::max(top, Feet(*hero));
    return Velocity(*hero).y <= 0.0f;
  });
  const float row = HeroTemplate::HERO_ROW_HEIGHT;
  EXPECT_GT(top - start, row * 1.2f);
  EXPECT_LT(top - start, row * 1.6f);
  TapJump();
  StepUntil([&] {
    top = std::max(top, Feet(*hero));
    return Velocity(*hero).y <= 0.0f;
  });
  EXPECT_GT(top - start, row * 2.3f);
  EXPECT_LT(top - start, row * 3.0f);
}

// Which body animation the hero plays, by the catalogue: the default hero's, an override by id,
// the last override for an id not listed, and the template's own when there is no catalogue.
class HeroAnimatorTest : public HeroWorld {
 protected:
  // The name is what the tests recognise a controller by.
  static std::shared_ptr<const engine::RuntimeAnimatorController> Controller(std::string name) {
    auto controller = std::make_shared<engine::RuntimeAnimatorController>(std::move(name));
    engine::AnimatorState run;
    run.name = "Run";
    controller->AddState(std::move(run));
    return controller;
  }
  void AddCatalogue() {
    engine::Node& node = engine.CreateNode("Catalogue");
    DataConfig& config = node.AddComponent<DataConfig>();
    config._Heros = {HeroData{"Warrior", 0, "", nullptr, 0}};
    SpriteManager& sprites = node.AddComponent<SpriteManager>();
    sprites._DefaultHeroId = 0;
    sprites._DefaultHeroAnimation._AnimationController = Controller("default");
    for (const char* name : {"three", "four", "five"}) {
      HeroAnimation animation;
      animation._AnimationController = Controller(name);
      sprites._OverrideHeroAnimations.push_back(animation);
    }
    // Ids and overrides are paired by position: 3 with "three", 4 with "four", 5 with "five". Both
    // lists have to keep the same order.
    sprites._HeroIdList = {3, 4, 5};
  }
  std::string ShownController(HeroActor& hero) {
    auto& animator = *hero.GetNode().FindChild("Body")->GetComponent<engine::Animator>();
    return animator.Controller() ? animator.Controller()->Name() : "none";
  }
  std::string AfterTransformTo(HeroActor& hero, int heroId) {
    hero.ChangeTo(heroId);
    // Six steps are 0.12 s, longer than the 0.1 s transformation, so the controller is read after
    // the change is complete.
    Steps(6);
    return ShownController(hero);
  }
};

TEST_F(HeroAnimatorTest, TheCatalogueChoosesTheBodyAnimation) {
  // The catalogue has to be there before the hero, which takes its first body animation from it in
  // the step after it is made.
  AddCatalogue();
  HeroActor& hero = AddHero({0.0f, 0.0f});
  Steps();
  EXPECT_EQ(ShownController(hero), "default");
  EXPECT_EQ(AfterTransformTo(hero, 4), "four");
  EXPECT_EQ(AfterTransformTo(hero, 9), "five") << "an id not listed gets the last override";
  EXPECT_EQ(AfterTransformTo(hero, 0), "default");
}

TEST_F(HeroAnimatorTest, WithoutACatalogueTheTemplatesAnimationStays) {
  engine::LogCapture log;
  HeroActor& hero = AddHero({0.0f, 0.0f});
  Steps();
  EXPECT_EQ(ShownController(hero), "hero");
  EXPECT_TRUE(log.Contains("no body animation")) << log.Text();
  EXPECT_EQ(AfterTransformTo(hero, 3), "hero");
}

TEST_F(HeroAnimatorTest, TheBirthIsReportedOnTheBus) {
  // Made before the hero, or the birth would pass unheard.
  HeroEventLog events;
  HeroActor& hero = AddHero({0.0f, 0.0f});
  WaitAlive(hero);
  EXPECT_TRUE(events.Saw("Event.Hero.Born"));
  EXPECT_TRUE(events.Saw("Event.Hero.Animation.Enter:Born"));
}

}  // namespace
