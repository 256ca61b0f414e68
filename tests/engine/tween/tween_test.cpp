/*
 * Runs tweens on an engine stepped by hand and checks where nodes end up, when callbacks fire and
 * which tweens stay alive. A test starts tweens through Tweens, advances time with Frames, and
 * then compares positions, counters or frame stamps. Steps are a sixtieth of a second, so
 * durations turn into whole frame counts: 0.5 s is 30 frames. Many tests stop one frame before an
 * end and then take the last step, to pin down the exact frame. The later tests cover killing,
 * destroyed targets and tweens that are started over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/tween/value_tween.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::Tweens;
using engine::Vec3;

class TweenTest : public ::testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
  }
  Engine engine;
  // The node reference is made from the engine, so the engine has to be declared first.
  Node& node = engine.CreateNode("mover");
};

// The move takes 30 frames. Halfway through, OUT_QUAD gives 1 - 0.5 * 0.5 = 0.75, so x is 1 + 2 *
// 0.75 = 2.5. The end position is compared exactly, because the last step must land on the target
// without rounding error.
TEST_F(TweenTest, MoveEasesWithTheDefaultAndEndsOnTarget) {
  node.SetPosition({1.0f, 1.0f, 0.0f});
  bool completed = false;
  Tweens::Move(node, {3.0f, 5.0f, 0.0f}, 0.5f).OnComplete([&] { completed = true; });
  Frames(15);
  const float eased = engine::EaseValue(engine::Ease::OUT_QUAD, 0.5f);
  EXPECT_NEAR(node.Position().x, 1.0f + 2.0f * eased, 1e-4);
  EXPECT_FALSE(completed);
  Frames(15);
  EXPECT_EQ(node.Position(), (Vec3{3.0f, 5.0f, 0.0f}));
  EXPECT_TRUE(completed);
}

// Two tweens drive the same node at once. If either wrote the whole position instead of its own
// axis, it would undo the other's work. The child's local tween adds to the parent's: 2 + 1 = 3 in
// world space.
TEST_F(TweenTest, SingleAxisTweensLeaveTheOtherAxesToOthers) {
  Node& child = engine.CreateNode("child", &node);
  node.SetPosition({10.0f, 0.0f, 0.0f});
  Tweens::MoveY(node, 2.0f, 0.2f).SetEase(engine::Ease::LINEAR);
  Tweens::MoveX(node, 0.0f, 0.2f).SetEase(engine::Ease::LINEAR);
  Tweens::LocalMoveY(child, 1.0f, 0.2f);
  Frames(12);
  EXPECT_EQ(node.Position(), (Vec3{0.0f, 2.0f, 0.0f}));
  EXPECT_EQ(child.LocalPosition(), (Vec3{0.0f, 1.0f, 0.0f}));
  EXPECT_EQ(child.Position(), (Vec3{0.0f, 3.0f, 0.0f}));
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndEndsExactlyAtItsStart) {
  // A fixed seed makes the random shake the same on every run, so the check for a visible swing
  // cannot fail by chance.
  engine::Random::Shared().Seed(7);
  node.SetLocalPosition({0.25f, -1.5f, 0.0f});
  bool completed = false;
  Tweens::ShakePosition(node, {.duration = 1.0f,
                               .strength = {0.5f, 0.0f, 0.0f},
                               .vibrato = 10,
                               .randomness = 90.0f,
                               .snapping = false})
      .OnComplete([&] { completed = true; });
  float widest = 0.0f;
  // The shake lasts 60 frames. The loop watches the first 59, and the step after it must put the
  // node back exactly.
  for (int frame = 0; frame < 59; ++frame) {
    Frames(1);
    widest = std::max(widest, std::abs(node.LocalPosition().x - 0.25f));
    EXPECT_FLOAT_EQ(node.LocalPosition().y, -1.5f) << "no strength on y";
  }
  EXPECT_GT(widest, 0.1f);
  EXPECT_LE(widest, 0.5f + 1e-5f);
  Frames(1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(node.LocalPosition(), (Vec3{0.25f, -1.5f, 0.0f}));
}

// The start position is already on whole units, so a snapped shake has to stay on whole units too.
// The shake ends after 30 frames: the first 20 are checked during the shake, and the next 20 run
// past its end.
TEST_F(TweenTest, SnappingShakeVisitsWholeUnits) {
  node.SetLocalPosition({4.0f, 2.0f, 0.0f});
  Tweens::ShakePosition(node,
                        {.duration = 0.5f, .strength = {20.0f, 20.0f, 0.0f}, .snapping = true});
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    EXPECT_EQ(node.LocalPosition().x, std::round(node.LocalPosition().x));
    EXPECT_EQ(node.LocalPosition().y, std::round(node.LocalPosition().y));
  }
  Frames(20);
  EXPECT_EQ(node.LocalPosition(), (Vec3{4.0f, 2.0f, 0.0f}));
}

TEST_F(TweenTest, JumpHopsAndLandsExactlyOnItsEnd) {
  node.SetPosition({-3.0f, 1.0f, 0.0f});
  bool completed = false;
  Tweens::Jump(node, {3.0f, 1.0f, 0.0f}, 0.5f, 4, 2.0f).OnComplete([&] { completed = true; });
  float highest = 1.0f;
  int landings = 0;
  bool rising = true;
  float last = 1.0f;
  // Four hops in 2 s take 30 frames each. A landing is counted when y climbs again after falling,
  // so the final touchdown at frame 120 is not among them. Each hop peaks 0.5 above the start at
  // 1, hence 1.5.
  for (int frame = 0; frame < 119; ++frame) {
    Frames(1);
    const float y = node.Position().y;
    highest = std::max(highest, y);
    if (rising && y < last) rising = false;
    if (!rising && y > last) {
      rising = true;
      ++landings;
    }
    last = y;
  }
  EXPECT_NEAR(highest, 1.5f, 0.02f);
  EXPECT_EQ(landings, 3) << "four hops touch down three times before the end";
  Frames(1);
  EXPECT_TRUE(completed);
  EXPECT_EQ(node.Position(), (Vec3{3.0f, 1.0f, 0.0f}));
}

TEST_F(TweenTest, SequenceRunsItsPartsAndCallbacksInOrder) {
  std::vector<std::string> steps;
  // Steps are stamped with the engine's frame number, so the expected list checks both order and
  // timing.
  auto stamp = [&](const std::string& what) {
    steps.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
  };
  // The first callback fires in frame 1. The interval of 30 frames and the move of 15 end at frame
  // 45, where the move's own callback comes before the next one in the sequence. Another 15 frames
  // lead to 60, where the last callback comes before the sequence's completion.
  Tweens::Sequence()
      .AppendCallback([&] { stamp("a"); })
      .AppendInterval(0.5f)
      .Append(Tweens::LocalMove(node, {1.0f, 0.0f, 0.0f}, 0.25f).OnComplete([&] { stamp("move"); }))
      .AppendCallback([&] { stamp("b"); })
      .AppendInterval(0.25f)
      .AppendCallback([&] { stamp("c"); })
      .OnComplete([&] { stamp("done"); });
  Frames(29);
  EXPECT_EQ(node.LocalPosition().x, 0.0f) << "the move waits for the interval";
  Frames(31);
  EXPECT_EQ(steps, (std::vector<std::string>{"a@1", "move@45", "b@45", "c@60", "done@60"}));
  EXPECT_EQ(node.LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, EndlessRealTimeSequenceKeepsRunningWhileTimeStands) {
  int blinks = 0;
  // SetLoops(-1) repeats without end, and SetUpdate(true) makes the sequence follow real time, so
  // a time scale of 0 does not stop it.
  engine::SequenceRef blinking = Tweens::Sequence()
                                     .AppendCallback([&] { ++blinks; })
                                     .AppendInterval(1.0f)
                                     .SetLoops(-1)
                                     .SetUpdate(true)
                                     .Pause();
  engine::TweenRef gameTime = Tweens::LocalMoveY(node, 5.0f, 1.0f);
  engine::Time::SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(blinks, 0) << "it starts paused";
  blinking.Play();
  // 180 frames are 3 s. The callback opens each loop, so the fourth call falls on the very last
  // frame.
  Frames(60 * 3);
  EXPECT_EQ(blinks, 4) << "at 0, 1, 2 and 3 s of real time";
  EXPECT_EQ(node.LocalPosition().y, 0.0f) << "game-time tweens stand still";
  // A time scale of 0 is not a pause: the tween makes no progress but still counts as playing.
  EXPECT_TRUE(gameTime.IsPlaying());
  blinking.Pause();
  Frames(120);
  EXPECT_EQ(blinks, 4);
  EXPECT_TRUE(blinking.IsActive());
}

TEST_F(TweenTest, RestartingLoopsCompleteOnceAfterTheLast) {
  int completions = 0;
  Tweens::LocalMoveY(node, 1.0f, 0.25f).SetEase(engine::Ease::LINEAR).SetLoops(3).OnComplete([&] {
    ++completions;
  });
  // A loop is 15 frames, so frame 18 is 3 frames into the second loop, and 3 / 15 = 0.2. The
  // remaining 27 frames reach frame 45, the end of the third loop.
  Frames(18);
  EXPECT_NEAR(node.LocalPosition().y, 0.2f, 1e-4) << "the second loop starts again from 0";
  Frames(27);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(node.LocalPosition().y, 1.0f);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
  Node& other = engine.CreateNode("other");
  int completions = 0;
  engine::TweenRef first =
      Tweens::LocalMove(node, {2.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
  engine::TweenRef second =
      Tweens::LocalMove(other, {2.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
  Frames(10);
  const float reached = node.LocalPosition().x;
  // A plain kill leaves the node where it is and skips the callback. With true, the tween first
  // jumps to its end and completes, so just one completion is counted.
  first.Kill();
  second.Kill(true);
  Frames(10);
  EXPECT_EQ(node.LocalPosition().x, reached);
  EXPECT_EQ(other.LocalPosition().x, 2.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(first.IsActive());
  // The handle outlives its tween, and chained calls on it must do no harm.
  first.Play().SetLoops(2);
}

// One tween is running, one is paused and one sequence loops. Three frames are 0.05 s, which is
// before the sequence's first callback at 0.1 s, so the counter is still 0 at the kill.
TEST_F(TweenTest, KillAllStopsEverythingWithoutCompleting) {
  int callbacks = 0;
  Tweens::LocalMove(node, {2.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++callbacks; });
  Tweens::LocalMoveY(node, 2.0f, 1.0f).Pause().OnComplete([&] { ++callbacks; });
  Tweens::Sequence().AppendInterval(0.1f).AppendCallback([&] { ++callbacks; }).SetLoops(-1);
  Frames(3);
  const Vec3 reached = node.LocalPosition();
  Tweens::KillAll();
  Frames(120);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(node.LocalPosition(), reached);
  EXPECT_EQ(engine.GetSubsystem<engine::TweenSystem>()->ActiveCount(), 0u);
}

// Four ways to depend on the node are tried: a tween on the node, one on its component, a sequence
// containing such a tween, and a sequence tied to it only by SetLink. The node goes after 5
// frames, before any callback is due, and 60 more frames would have let each one fire.
TEST_F(TweenTest, TweenOnADestroyedTargetDiesQuietly) {
  Node& doomed = engine.CreateNode("doomed");
  auto& renderer = doomed.AddComponent<engine::SpriteRenderer>();
  int callbacks = 0;
  engine::TweenRef move =
      Tweens::Move(doomed, {5.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] { ++callbacks; });
  Tweens::Fade(renderer, 0.0f, 0.5f).OnComplete([&] { ++callbacks; });
  Tweens::Sequence()
      .AppendInterval(0.1f)
      .Append(Tweens::LocalMoveY(doomed, 1.0f, 0.2f))
      .AppendCallback([&] { ++callbacks; });
  Tweens::Sequence().AppendInterval(0.3f).AppendCallback([&] { ++callbacks; }).SetLink(doomed);
  Frames(5);
  engine.Destroy(doomed);
  Frames(60);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(engine.GetSubsystem<engine::TweenSystem>()->ActiveCount(), 0u);
}

// A follow restarted every frame: the kept tween must move the node exactly as killing the last
// tween and making a new one does, also among other tweens on the node (a shake started before or
// after it), across a frame long enough to end it, and after everything was killed.
TEST(KeptTweenTest, StartsOverExactlyAsANewTweenWould) {
  auto play = [](bool kept) {
    // Both runs start from the same seed and a new engine, so the shakes are identical and the
    // heights can be compared exactly.
    engine::Random::Shared().Seed(3);
    Engine engine;
    Node& node = engine.CreateNode("camera");
    std::shared_ptr<engine::ValueTween<float>> follow;
    engine::TweenRef made;
    std::vector<float> heights;
    for (int frame = 0; frame < 90; ++frame) {
      const float target = std::sin(static_cast<float>(frame) * 0.2f) * 3.0f;
      // This shake starts before the frame's follow tween, and the one at frame 50 after it, so
      // both orders in the list are covered.
      if (frame == 20) Tweens::ShakePosition(node, {.duration = 0.3f, .strength = {0, 0.4f, 0}});
      if (kept) {
        // The shared pointer is empty on the first call, which creates the tween. Later calls
        // start that same tween over.
        Tweens::MoveY(node, target, 0.1f, follow);
      } else {
        made.Kill();
        made = Tweens::MoveY(node, target, 0.1f);
      }
      if (frame == 50) Tweens::ShakePosition(node, {.duration = 0.2f, .strength = {0, 0.3f, 0}});
      if (frame == 70) Tweens::KillAll();
      // The long step of 0.25 s exceeds the tween's 0.1 s, so the kept tween has finished and must
      // come back on the next frame.
      engine.RunFrame(frame == 40 ? 0.25 : 1.0 / 60.0);
      heights.push_back(node.Position().y);
    }
    return heights;
  };
  const std::vector<float> remade = play(false);
  const std::vector<float> kept = play(true);
  ASSERT_EQ(kept.size(), remade.size());
  for (std::size_t frame = 0; frame < kept.size(); ++frame) {
    EXPECT_EQ(kept[frame], remade[frame]) << "frame " << frame;
  }
}

// A tween started over from its own completion callback, while the tweens run: it plays again
// from the next frame, and the tween after it in the list still moves on this frame.
TEST_F(TweenTest, ATweenRestartedFromItsOwnEndPlaysAgainAndSkipsNoOther) {
  Node& other = engine.CreateNode("other");
  auto& system = engine.GetOrAddSubsystem<engine::TweenSystem>();
  std::shared_ptr<engine::ValueTween<float>> looping;
  int ends = 0;
  Tweens::MoveY(node, 1.0f, 0.1f, looping);
  engine::TweenRef(looping).SetEase(engine::Ease::LINEAR).OnComplete([&] {
    ++ends;
    // The node goes back to the origin before the restart, so the next play has the full distance
    // to cover again.
    node.SetPosition({});
    system.Restart(looping);
  });
  Tweens::MoveX(other, 6.0f, 1.0f).SetEase(engine::Ease::LINEAR);
  std::vector<float> others;
  for (int frame = 0; frame < 18; ++frame) {
    Frames(1);
    others.push_back(other.Position().x);
  }
  // A play of 0.1 s is 6 frames, so the ends fall on frames 6, 12 and 18. The other tween gains 6
  // / 60 = 0.1 per frame, and a skipped turn would show as a gap in its positions.
  EXPECT_EQ(ends, 3) << "six frames a play, each from the frame after the last one ended";
  for (std::size_t frame = 0; frame < others.size(); ++frame) {
    EXPECT_NEAR(others[frame], 0.1f * static_cast<float>(frame + 1), 1e-4) << "frame " << frame;
  }
  EXPECT_EQ(system.ActiveCount(), 2u);
}

// The interval takes 30 frames and the fade another 30. A tween appended to a sequence must not
// run by itself, so the alpha is still 0.2 at frame 29.
TEST_F(TweenTest, FadeDrivesAnAlphaTarget) {
  auto& renderer = node.AddComponent<engine::SpriteRenderer>();
  renderer.SetAlpha(0.2f);
  Tweens::Sequence().AppendInterval(0.5f).Append(Tweens::Fade(renderer, 1.0f, 0.5f));
  Frames(29);
  EXPECT_FLOAT_EQ(renderer.Alpha(), 0.2f) << "the fade waits for the interval";
  Frames(31);
  EXPECT_FLOAT_EQ(renderer.Alpha(), 1.0f);
}

}  // namespace
