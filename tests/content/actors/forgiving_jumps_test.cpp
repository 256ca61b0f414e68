// The forgiving-jumps rule: a jump tapped a moment before landing is kept, one tapped a moment
// after walking off a ledge jumps as from the ground; without the rule neither.

#include <gtest/gtest.h>

#include "actors/hero_actor.h"
#include "hero_fixture.h"
#include "services/settings/play_rules.h"

namespace {

using engine::Key;

// The hero on a ledge (x -10..0, top 0) above a floor (top -3), played by keys.
class ForgivingJumpsTest : public HeroWorld, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    PlayRules::Current().forgivingJumps = GetParam();
    AddPlatform(-10.0f, 0.0f, 0.0f);
    AddPlatform(-10.0f, 10.0f, -3.0f);
    AddPad();
    hero = &AddHero({-3.0f, 0.0f});
    WaitAlive(*hero);
    ASSERT_TRUE(StepUntil([&] { return hero->OnGround(); }));
    groundY = hero->GetNode().Position().y;
  }
  // A key press one step long, as a player's tap of the jump key.
  void TapJumpKey() {
    input().PressKey(Key::SPACE);
    Steps();
    input().ReleaseKey(Key::SPACE);
    Steps();
  }
  void JumpTwice() {
    TapJumpKey();
    ASSERT_TRUE(StepUntil([&] { return Velocity(*hero).y < 0.0f; }));
    TapJumpKey();
    ASSERT_EQ(hero->JumpCounter(), 2);
  }
  // Lands and says whether the hero left the ground again of itself right after.
  bool JumpsOnLanding() {
    if (!StepUntil([&] { return hero->OnGround(); })) return false;
    return StepUntil([&] { return Velocity(*hero).y > 1.0f; }, 6);
  }
  bool Forgiving() const { return GetParam(); }

  HeroActor* hero = nullptr;
  float groundY = 0.0f;
};

TEST_P(ForgivingJumpsTest, ATapJustBeforeLandingIsKept) {
  JumpTwice();
  // Falling, a few hundredths of a second above the ledge: well within the kept time.
  ASSERT_TRUE(StepUntil(
      [&] { return Velocity(*hero).y < 0.0f && hero->GetNode().Position().y < groundY + 0.25f; }));
  ASSERT_FALSE(hero->OnGround());
  TapJumpKey();
  EXPECT_EQ(JumpsOnLanding(), Forgiving());
}

TEST_P(ForgivingJumpsTest, ATapLongBeforeLandingIsNot) {
  JumpTwice();
  // At the top of the air jump, far longer than the kept time above the ledge.
  ASSERT_TRUE(StepUntil([&] { return Velocity(*hero).y <= 0.0f; }));
  TapJumpKey();
  EXPECT_FALSE(JumpsOnLanding());
}

TEST_P(ForgivingJumpsTest, ATapJustAfterWalkingOffALedgeJumpsAsFromTheGround) {
  input().PressKey(Key::D);
  ASSERT_TRUE(StepUntil([&] { return !hero->OnGround(); }));
  input().ReleaseKey(Key::D);
  Steps(2);
  ASSERT_LT(hero->DropTime(), PlayRules::COYOTE_SECONDS);
  TapJumpKey();
  EXPECT_EQ(hero->JumpCounter(), Forgiving() ? 1 : 2);
  if (Forgiving()) {
    // The air jump is still to come.
    ASSERT_TRUE(StepUntil([&] { return Velocity(*hero).y < 0.0f; }));
    TapJumpKey();
    EXPECT_EQ(hero->JumpCounter(), 2);
    EXPECT_GT(Velocity(*hero).y, 0.0f);
  }
}

TEST_P(ForgivingJumpsTest, ATapLongAfterWalkingOffALedgeIsTheAirJump) {
  input().PressKey(Key::D);
  ASSERT_TRUE(StepUntil([&] { return !hero->OnGround(); }));
  input().ReleaseKey(Key::D);
  ASSERT_TRUE(StepUntil([&] { return hero->DropTime() > 2 * PlayRules::COYOTE_SECONDS; }));
  TapJumpKey();
  EXPECT_EQ(hero->JumpCounter(), 2);
}

INSTANTIATE_TEST_SUITE_P(Rule, ForgivingJumpsTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Forgiving") : std::string("Arcade");
                         });

}  // namespace
