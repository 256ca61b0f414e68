#include "bot/shadow_stress.h"

#include <gtest/gtest.h>

#include <string>

#include "bot/autoplay_session.h"
#include "engine/core/engine.h"
#include "headless_stage.h"
#include "play/game_counter.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

// The bot takes coins (each releases a shadow) and shadow killers (each takes one) while the
// stress holds the count: at the end of every frame it is the number asked for.
TEST(ShadowStressTest, HoldsTheShadowCountWhileTheBotTakesCoins) {
  constexpr std::int32_t SHADOWS = 5;
  engine::Engine engine;
  HeadlessStage stage(engine, "stress-test", 0, 7);
  ASSERT_TRUE(stage.Ready()) << stage.Error();
  AutoplayOptions options;
  options.seed = 7;
  options.runSeconds = 1.0e6f;
  options.writeLine = [](const std::string&) {};
  AutoplaySession::Install(engine, std::move(options));
  ShadowStress::Install(engine, SHADOWS);

  int framesHeld = 0;
  for (int frame = 0; frame < 60 * 90; ++frame) {
    engine.RunFrame(FRAME);
    const GameCounter* counter = GameCounter::CurrentGame();
    if (counter == nullptr || counter->ShadowCount == 0) continue;
    ASSERT_EQ(counter->ShadowCount, SHADOWS) << "frame " << frame;
    ++framesHeld;
  }
  const GameCounter* counter = GameCounter::CurrentGame();
  ASSERT_NE(counter, nullptr);
  EXPECT_GT(framesHeld, 60 * 80);
  // Coins were taken, so the hold was needed.
  EXPECT_GT(counter->PickupPicked(), 2);
}

}  // namespace
