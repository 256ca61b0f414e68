/*
 * Plays whole autoplay sessions in a headless stage and checks the JSON line the bot writes for
 * each run against what was seen while it played. Install starts a session whose lines land in the
 * fixture; PlayUntilQuit then runs frames at 60 a second until the session has the engine quit,
 * with a watch callback that observes the hero or steps in, for instance by killing it. The
 * reports are parsed only after that. One test runs no session to its end and instead reads the
 * bot's view of the world directly.
 */
#include "bot/autoplay_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "actors/hero_actor.h"
#include "app/game_application.h"
#include "bot/bot_world_view.h"
#include "bus/vek_control_center.h"
#include "content/hero_template.h"
#include "content/stage_setup.h"
#include "data/game_data.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "headless_stage.h"
#include "play/game_counter.h"
#include "world/level/secret_path.h"

namespace {

// Given to both the stage and the session, and expected back in the report.
constexpr std::uint32_t SEED = 7;

// The game as `drellin --headless --autoplay --level 0 --seed 7` starts it, in an empty data
// folder, with the bot's report lines collected.
class AutoplaySessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage.emplace(engine, "bot-test", 0, SEED);
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test plays on a
    // stage that did not come up.
    ASSERT_TRUE(stage->Ready()) << stage->Error();
  }

  // Takes the stage down while the engine it was built on still exists.
  void TearDown() override { stage.reset(); }

  AutoplaySession& Install(std::int32_t runs, float runSeconds,
                           RetryPolicy retry = RetryPolicy::NEVER) {
    AutoplayOptions options;
    options.retry = retry;
    options.runs = runs;
    options.seed = SEED;
    options.runSeconds = runSeconds;
    // Captures the fixture, so the session must not write after the fixture is gone.
    options.writeLine = [this](const std::string& line) { lines.push_back(line); };
    return AutoplaySession::Install(engine, std::move(options));
  }

  // Runs frames until the session has the engine quit, calling watch after each.
  void PlayUntilQuit(int frameLimit, const std::function<void()>& watch = {}) {
    // The limit turns a session that never quits into a failure: 60 * 40 frames are 40 s of game
    // time.
    for (int frame = 0; frame < frameLimit && !engine.QuitRequested(); ++frame) {
      engine.RunFrame(1.0 / 60.0);
      // Called after the frame, so it also sees the one in which the quit was requested.
      if (watch) watch();
    }
    ASSERT_TRUE(engine.QuitRequested()) << "the session never finished";
  }

  engine::Engine engine;
  std::optional<HeadlessStage> stage;
  std::vector<std::string> lines;
};

TEST_F(AutoplaySessionTest, TheBotLeavesTheStartRowKeepsRunningAndReportsTheRun) {
  constexpr float RUN_SECONDS = 20.0f;
  AutoplaySession& session = Install(1, RUN_SECONDS);
  double leftStartRowAt = -1.0;
  int aliveFrames = 0;
  int movingFrames = 0;
  std::optional<std::int64_t> moneyBefore;
  PlayUntilQuit(60 * 40, [&] {
    if (const GameApplication* app = GameApplication::Instance(); app && !moneyBefore) {
      // Read once, in the first frame that has an application, so that it holds the money from
      // before the run's score is banked.
      moneyBefore = app->CurrentAccount().Inventory().Money;
    }
    HeroActor* hero = HeroActor::ActiveHero();
    // Frames without a living hero are left out, so birth and death do not count as standing
    // still.
    if (hero == nullptr || !hero->IsAlive()) return;
    ++aliveFrames;
    const auto* body = hero->GetComponent<engine::Rigidbody2D>();
    if (body != nullptr && std::abs(body->Velocity().x) > 0.5f) ++movingFrames;
    // At rest on a platform higher than the start row.
    const float y = hero->GetNode().Position().y;
    const bool resting = body != nullptr && std::abs(body->Velocity().y) < 0.01f;
    // Half a row above the ground separates the start row from the next one without relying on an
    // exact height.
    const bool onARowAbove =
        resting && y > StageGeometry::GROUND_Y + HeroTemplate::HERO_ROW_HEIGHT * 0.5f;
    // Keeps the first such moment only; -1 means it never happened.
    if (onARowAbove && leftStartRowAt < 0.0) leftStartRowAt = engine::Time::time();
  });

  EXPECT_GE(leftStartRowAt, 0.0) << "the hero never stood on a higher row";
  EXPECT_LT(leftStartRowAt, 10.0);
  ASSERT_GT(aliveFrames, 0);
  // Multiplied before dividing to keep the integer arithmetic exact enough: of 1000 living frames,
  // more than 800 must show movement.
  EXPECT_GT(movingFrames, aliveFrames * 8 / 10) << "the bot stood still too long";

  EXPECT_FALSE(session.Failed());
  ASSERT_EQ(lines.size(), 1u);
  const auto report = nlohmann::json::parse(lines[0]);
  for (const char* member : {"run",        "seed",    "level",   "hero",         "score",
                             "coins",      "pickups", "shadows", "shadow_kills", "bosses",
                             "boss_kills", "deaths",  "retries", "retry_kind",   "game_seconds",
                             "frames",     "end",     "money",   "best_score",   "new_record"}) {
    EXPECT_TRUE(report.contains(member)) << member;
  }
  EXPECT_EQ(report["run"], 1);
  EXPECT_EQ(report["level"], 0);
  EXPECT_EQ(report["seed"], SEED);
  EXPECT_GE(report["score"].get<int>(), 0);
  // The report also counts frames in which the hero was not alive, so it may exceed the count
  // taken here but never fall below it.
  EXPECT_GE(report["frames"].get<int>(), aliveFrames);
  ASSERT_TRUE(moneyBefore);
  EXPECT_EQ(report["money"].get<std::int64_t>(), *moneyBefore + report["score"].get<int>())
      << "the session's last run was not banked";
  EXPECT_EQ(report["pickups"]["coin"], report["coins"]);
  EXPECT_EQ(report["best_score"].get<int>(), report["score"].get<int>())
      << "the first run in an empty data folder sets the best score";
  EXPECT_EQ(report["new_record"], report["score"].get<int>() > 0);
  // The bot may survive or die within the 20 s and both are valid, so each ending has its own
  // checks. The 0.05 s tolerance is three frames.
  if (report["end"] == "time") {
    EXPECT_NEAR(report["game_seconds"].get<double>(), RUN_SECONDS, 0.05);
    EXPECT_EQ(report["deaths"], 0);
  } else {
    EXPECT_EQ(report["end"], "dead");
    EXPECT_LT(report["game_seconds"].get<double>(), RUN_SECONDS);
  }
}

// Stage 0 hides a way in its left corner behind a wall across the ground, 3.6 to 3.4 units left
// of the middle: the bot's view holds the wall and cuts the ground there until the way opens.
TEST_F(AutoplaySessionTest, TheBotSeesTheHiddenWaysWallAcrossTheGroundUntilItOpens) {
  Install(1, 5.0f);
  // Waits up to two seconds for the hero to be placed; the session is not played any further.
  for (int frame = 0; frame < 60 * 2 && HeroActor::ActiveHero() == nullptr; ++frame) {
    engine.RunFrame(1.0 / 60.0);
  }
  constexpr float WALL_X = -3.5f;
  // True when a floor at ground height, within 0.05, reaches past x on both sides; an x exactly on
  // a floor's edge does not count.
  const auto groundAt = [](const BotWorldView& view, float x) {
    return std::any_of(view.floors.begin(), view.floors.end(), [&](const auto& floor) {
      return std::abs(floor.top - StageGeometry::GROUND_Y) < 0.05f && floor.left < x &&
             x < floor.right;
    });
  };
  const BotWorldView closed = BotWorldView::Read(engine);
  ASSERT_EQ(closed.walls.size(), 1u);
  const BotWorldView::Wall& wall = closed.walls[0];
  EXPECT_NEAR((wall.left + wall.right) * 0.5f, WALL_X, 0.01f);
  EXPECT_NEAR(wall.bottom, StageGeometry::GROUND_Y, 0.01f);
  EXPECT_GT(wall.top, StageGeometry::GROUND_Y + HeroTemplate::HERO_ROW_HEIGHT * 0.5f);
  EXPECT_FALSE(groundAt(closed, WALL_X));
  // 0.3 to either side, at x -3.8 and -3.2, is clear of the wall's 0.1 half width, so the ground
  // must be cut only where the wall stands.
  EXPECT_TRUE(groundAt(closed, WALL_X - 0.3f)) << "the hidden space's ground";
  EXPECT_TRUE(groundAt(closed, WALL_X + 0.3f));

  std::vector<engine::Node*> roots;
  engine.RootNodes(roots);
  SecretPath* path = nullptr;
  for (engine::Node* root : roots) {
    // Keeps the first path found among the roots and their children.
    if (path == nullptr) path = root->GetComponentInChildren<SecretPath>();
  }
  ASSERT_NE(path, nullptr);
  path->Open(true);
  // Read again with no frame in between, so opening the path must remove the wall from the view at
  // once.
  const BotWorldView open = BotWorldView::Read(engine);
  EXPECT_TRUE(open.walls.empty());
  EXPECT_TRUE(groundAt(open, WALL_X));
}

TEST_F(AutoplaySessionTest, ADeathEndsTheRunAndTheBotStartsTheNext) {
  constexpr float RUN_SECONDS = 6.0f;
  constexpr double DEATH_AT = 2.0;
  // The forced death at 2 s comes well before the 6 s limit, so the first run must end by death
  // and not by time.
  Install(2, RUN_SECONDS);
  HeroActor* firstHero = nullptr;
  double firstHeroAliveAt = -1.0;
  bool newHeroSeen = false;
  PlayUntilQuit(60 * 60, [&] {
    HeroActor* hero = HeroActor::ActiveHero();
    if (hero == nullptr || !hero->IsAlive()) return;
    if (firstHero == nullptr) {
      firstHero = hero;
      firstHeroAliveAt = engine::Time::time();
    }
    // Only the first hero is killed. Once it is dead the check above returns early, so Dead is not
    // called twice.
    if (hero == firstHero && engine::Time::time() - firstHeroAliveAt >= DEATH_AT) hero->Dead();
    if (hero != firstHero) newHeroSeen = true;
  });

  EXPECT_TRUE(newHeroSeen) << "the second run was never started";
  ASSERT_EQ(lines.size(), 2u);
  const auto first = nlohmann::json::parse(lines[0]);
  const auto second = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(first["run"], 1);
  EXPECT_EQ(first["end"], "dead");
  // The run starts when the hero is placed; it takes input once it has been born.
  EXPECT_GT(first["game_seconds"].get<double>(), DEATH_AT);
  // The extra 1.5 s leaves room for the birth before the hero counts as alive.
  EXPECT_LT(first["game_seconds"].get<double>(), DEATH_AT + 1.5);
  EXPECT_EQ(first["deaths"], 1);
  EXPECT_EQ(first["retries"], 0) << "the default policy never retries";
  EXPECT_EQ(first["retry_kind"], "none");
  EXPECT_EQ(second["run"], 2);
  // The first report's money already includes the first score, so the difference is what the
  // second run alone banked.
  EXPECT_EQ(second["money"].get<std::int64_t>() - first["money"].get<std::int64_t>(),
            second["score"].get<int>());
}

TEST_F(AutoplaySessionTest, WithCoinsToPayTheBotBuysTheRetryAndPlaysItsSecondLife) {
  constexpr std::int64_t SAVINGS = 1000;
  constexpr double LIFE = 2.0;
  Install(1, 30.0f, RetryPolicy::MONEY);
  bool paidIn = false;
  std::int64_t moneyBefore = 0;
  HeroActor* hero = nullptr;
  double aliveSince = -1.0;
  int lives = 0;
  PlayUntilQuit(60 * 60, [&] {
    if (GameApplication* app = GameApplication::Instance(); app && !paidIn) {
      // Paid in as soon as there is an application, long before the first death, so the money is
      // there when the retry is offered. The balance is read after the payment and so includes it.
      app->CurrentAccount().Inventory().AddMoney(SAVINGS);
      moneyBefore = app->CurrentAccount().Inventory().Money;
      paidIn = true;
    }
    HeroActor* active = HeroActor::ActiveHero();
    if (active == nullptr || !active->IsAlive()) {
      // Resetting here makes the revived hero start a new life with its own two seconds; without
      // it the second life would be neither counted nor timed afresh.
      aliveSince = -1.0;
      return;
    }
    if (hero == nullptr) hero = active;
    ASSERT_EQ(active, hero) << "the retry plays on with the same hero";
    if (aliveSince < 0.0) {
      aliveSince = engine::Time::time();
      ++lives;
    }
    // Ends every life after two seconds. The first death is bought back and the second ends the
    // run, giving two lives, two deaths and one retry, well inside the 30 s limit.
    if (engine::Time::time() - aliveSince >= LIFE) active->Dead();
  });
  EXPECT_EQ(lives, 2);
  ASSERT_EQ(lines.size(), 1u);
  const auto report = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(report["end"], "dead");
  EXPECT_EQ(report["deaths"], 2);
  EXPECT_EQ(report["retries"], 1);
  EXPECT_EQ(report["retry_kind"], "money");
  EXPECT_GT(report["game_seconds"].get<double>(), 2 * LIFE);
  EXPECT_EQ(report["money"].get<std::int64_t>(),
            moneyBefore + report["score"].get<int>() - GameCounter::RetryPrice())
      << "the retry is paid from the money and the run's score banked";
}

TEST_F(AutoplaySessionTest, ADeathThatNeverEndsIsReportedStuckAndTheSessionGoesOn) {
  AutoplaySession& session = Install(2, 6.0f);
  HeroActor* firstHero = nullptr;
  PlayUntilQuit(60 * 90, [&] {
    HeroActor* hero = HeroActor::ActiveHero();
    // The last condition lets this happen once, so the second run is left to end by itself.
    if (hero == nullptr || !hero->IsAlive() || firstHero != nullptr) return;
    firstHero = hero;
    // Without its animator the death animation never reaches its end.
    for (auto* animator : hero->GetNode().GetComponentsInChildren<engine::Animator>()) {
      // Must come before Dead, so that the death animation cannot play at all.
      animator->SetEnabled(false);
    }
    hero->Dead();
  });
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["end"], "stuck");
  EXPECT_NE(nlohmann::json::parse(lines[1])["end"], "stuck");
  // A stuck run is counted but does not make the session fail.
  EXPECT_EQ(session.StuckRuns(), 1);
  EXPECT_FALSE(session.Failed());
}

}  // namespace
