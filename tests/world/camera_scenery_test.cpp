/*
 * Checks the pieces that dress the stage: the camera's distance, following and shake, the layers,
 * clouds, decorations, draw order, random captions and the shake action. Most tests build bare
 * nodes on a headless engine, add one component, run frames of 1/60 s and read the positions back.
 * The shake action is stepped by hand with its own time steps instead. Where chance plays a part,
 * the shared generator is seeded or the result is checked against a range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include <unistd.h>

#include "actors/actor.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/text.h"
#include "play/shake_action.h"
#include "services/settings/player_settings.h"
#include "world/scenery/camera_control.h"
#include "world/scenery/cloud.h"
#include "world/scenery/random_text.h"
#include "world/scenery/scene_auto_order.h"
#include "world/scenery/scene_decoration.h"
#include "world/scenery/stage_control.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::Vec3;

class SceneryTest : public ::testing::Test {
 protected:
  // The screen size is static state, so it is put back for the tests that follow.
  void TearDown() override { engine::Device::SetScreenSize(1136, 640); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
  }
  // Tests don't hand this node to the camera or the stage; those find the hero by themselves.
  Node& Hero(Vec3 position) {
    Node& hero = engine.CreateNode("hero");
    hero.SetPosition(position);
    hero.AddComponent<Actor>().SetType(ActorType::HERO);
    return hero;
  }

  Engine engine;
};

TEST_F(SceneryTest, CameraStandsBackOnNarrowerScreens) {
  struct Case {
    int width, height;
    float z;
  };
  // The distance is 10 times the ratio of 1136:640 to the screen's own. For 1024x768 that is 1.775
  // / 1.3333 = 1.33125, so z is -13.3125; the slightly wider 1920x1080 comes a little closer, to
  // -9.984.
  for (Case c :
       {Case{1136, 640, -10.0f}, Case{1024, 768, -13.3125f}, Case{1920, 1080, -9.98437f}}) {
    engine::Device::SetScreenSize(c.width, c.height);
    Node& camera = engine.CreateNode("camera");
    // The starting depth of -3 is replaced, while x must stay as placed.
    camera.SetLocalPosition({0.5f, 0.25f, -3.0f});
    camera.AddComponent<CameraControl>();
    Frames(1);
    EXPECT_NEAR(camera.LocalPosition().z, c.z, 1e-3f) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(camera.LocalPosition().x, 0.5f);
    // Each size gets a camera of its own, with no earlier one left in the scene.
    engine.DestroyImmediate(camera);
  }
}

TEST_F(SceneryTest, CameraFollowsAClimbingHeroClosely) {
  Node& hero = Hero({1.0f, -3.0f, 0.0f});
  Node& camera = engine.CreateNode("camera");
  camera.SetPosition({0.0f, 0.0f, -10.0f});
  camera.AddComponent<CameraControl>();
  Frames(30);
  EXPECT_NEAR(camera.Position().y, -0.7f, 1e-3f);

  hero.SetPosition({3.0f, -1.0f, 0.0f});
  Frames(60);
  // The hero rose by 2 and the camera by 1.7.
  EXPECT_NEAR(camera.Position().y, 1.0f, 1e-3f);
  hero.SetPosition({3.0f, -5.0f, 0.0f});
  Frames(60);
  // The hero fell by 4 but the camera by just 1.9, so it doesn't follow one for one on the way
  // down.
  EXPECT_NEAR(camera.Position().y, -0.9f, 1e-3f);
  // The hero also went from x 1 to 3, yet the camera follows in height alone.
  EXPECT_FLOAT_EQ(camera.Position().x, 0.0f);
  EXPECT_FLOAT_EQ(camera.Position().z, -10.0f);
}

TEST_F(SceneryTest, LandingShakeMovesOnlyVerticallyAndSettles) {
  Node& target = engine.CreateNode("target");
  Node& camera = engine.CreateNode("camera");
  camera.SetPosition({0.0f, -0.7f, -10.0f});
  auto& control = camera.AddComponent<CameraControl>();
  // A plain node at the origin serves as the focus, so no hero is needed; the camera then rests at
  // -0.7, the height the shake is measured from.
  control._focusTarget = &target;
  Frames(30);
  control.ShakeCamera(0.5f);
  float largest = 0.0f;
  for (int i = 0; i < 6; ++i) {
    Frames(1);
    // Adding 0.7 turns the height into the offset from rest, which must stay within the strength
    // of 0.5.
    largest = std::max(largest, std::abs(camera.Position().y + 0.7f));
    EXPECT_FLOAT_EQ(camera.Position().x, 0.0f);
  }
  EXPECT_GT(largest, 0.0f);
  EXPECT_LE(largest, 0.5f + 1e-4f);
  Frames(30);
  EXPECT_NEAR(camera.Position().y, -0.7f, 1e-3f);
}

TEST_F(SceneryTest, WithScreenShakeOffALandingShakeMovesNothingButDrawsAsOneThatDoes) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("scenery-test-" + std::to_string(getpid()));
  // The setting is stored in the preferences, so they are opened in a folder named after the
  // process, which keeps parallel runs apart.
  engine::PlayerPrefs::Shared().Open(folder);
  Node& target = engine.CreateNode("target");
  Node& camera = engine.CreateNode("camera");
  camera.SetPosition({0.0f, -0.7f, -10.0f});
  auto& control = camera.AddComponent<CameraControl>();
  control._focusTarget = &target;
  Frames(30);
  // Gives the random draws one shake used and its largest offset. The first shake has to be over
  // within these twelve frames, or its remainder would count as movement in the second call.
  const auto drawsOfAShake = [&] {
    const std::uint64_t before = engine::Random::Shared().Draws();
    control.ShakeCamera(0.5f);
    float largest = 0.0f;
    for (int i = 0; i < 12; ++i) {
      Frames(1);
      largest = std::max(largest, std::abs(camera.Position().y + 0.7f));
    }
    return std::pair(engine::Random::Shared().Draws() - before, largest);
  };
  const auto [drawsOn, movedOn] = drawsOfAShake();
  PlayerSettings::SetScreenShake(false);
  const auto [drawsOff, movedOff] = drawsOfAShake();
  EXPECT_GT(movedOn, 0.0f);
  EXPECT_EQ(movedOff, 0.0f);
  // A run plays the same with the shake on or off.
  EXPECT_EQ(drawsOff, drawsOn);
  engine::PlayerPrefs::Shared().Close();
  std::filesystem::remove_all(folder);
}

TEST_F(SceneryTest, LayersMoveAgainstTheHeroFartherByIndex) {
  Node& hero = Hero({0.0f, -2.0f, 0.0f});
  Node& theme = engine.CreateNode("theme");
  auto& stage = theme.AddComponent<StageControl>();
  for (int i = 0; i < 3; ++i) {
    Node& layer = theme.CreateChild("layer" + std::to_string(i));
    layer.SetLocalPosition({static_cast<float>(i), 1.0f, 5.0f});
    stage._Layers.emplace_back(&layer);
  }
  // The first frame takes the hero's height as the base line, from which the layers' shifts are
  // measured.
  Frames(1);
  EXPECT_FLOAT_EQ(stage._BaseLine, -2.0f);

  hero.SetPosition({0.0f, 3.0f, 0.0f});
  Frames(1);
  // A climb of 5 lowers the layers by 0.5, 0.6 and 0.7: 0.1 for each unit climbed, and 0.02 more
  // for each step of the index.
  EXPECT_FLOAT_EQ(stage._Layers[0]->Position().y, 0.5f);
  EXPECT_FLOAT_EQ(stage._Layers[1]->Position().y, 0.4f);
  EXPECT_FLOAT_EQ(stage._Layers[2]->Position().y, 0.3f);
  EXPECT_EQ(stage._Layers[2]->Position().x, 2.0f);
  EXPECT_EQ(stage._Layers[2]->Position().z, 5.0f);

  // Layers below the start index stay put.
  stage._StartLayerIndex = 2;
  stage._Layers[0]->SetPosition({0.0f, 1.0f, 5.0f});
  // Back on the base line, a moving layer returns to its height of 1. Layer 2 does; layer 1, now
  // below the start index, keeps its 0.4.
  hero.SetPosition({0.0f, -2.0f, 0.0f});
  Frames(1);
  EXPECT_FLOAT_EQ(stage._Layers[0]->Position().y, 1.0f);
  EXPECT_FLOAT_EQ(stage._Layers[1]->Position().y, 0.4f);
  EXPECT_FLOAT_EQ(stage._Layers[2]->Position().y, 1.0f);
}

TEST_F(SceneryTest, CloudsDriftTurnBackAtTheEdgeAndFreezeWhilePaused) {
  engine::Random::Shared().Seed(5);
  Node& cloud = engine.CreateNode("cloud");
  cloud.SetLocalPosition({5.9f, 2.0f, 0.0f});
  auto& drift = cloud.AddComponent<Cloud>();
  drift._XSpeed = 3.0f;
  Frames(1);
  // The speed is drawn within a fifth of _XSpeed: 3 gives 2.4 to 3.6.
  EXPECT_GE(drift.Speed(), 2.4f - 1e-4f);
  EXPECT_LE(drift.Speed(), 3.6f + 1e-4f);
  EXPECT_NEAR(cloud.Position().y, 2.0f, 0.1f + 1e-4f);
  Frames(120);
  // A cloud turns after it has crossed the edge at 6, so it may overshoot by one frame's travel,
  // 3.6 / 60 = 0.06, with 0.2 of slack on top.
  EXPECT_LE(std::abs(cloud.Position().x), 6.0f + 3.6f / 60.0f + 0.2f);
  // Wherever it turned back, it heads towards the middle.
  Frames(30);
  const float x = cloud.Position().x;
  engine::Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_EQ(cloud.Position().x, x);
  // The time scale is static too, so the pause must not outlast the test.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(SceneryTest, CloudPastTheBoundaryTurnsBackTowardsTheMiddle) {
  engine::Random::Shared().Seed(8);
  for (float start : {5.95f, -5.95f}) {
    Node& cloud = engine.CreateNode("cloud");
    cloud.SetLocalPosition({start, 0.0f, 0.0f});
    auto& drift = cloud.AddComponent<Cloud>();
    drift._StartPositionSeed = {0.0f, 0.0f};
    drift._XSpeed = 6.0f;
    Frames(1);
    // At most a few frames until it has crossed, then it must head back in.
    Frames(12);
    // Even at 7.2 units a second, a fifth above _XSpeed, the 13 frames cover just 1.56 units, so
    // the cloud can't have reached the far edge and turned again.
    EXPECT_EQ(drift.Direction(), start > 0.0f ? -1.0f : 1.0f) << start;
    engine.DestroyImmediate(cloud);
  }
}

TEST_F(SceneryTest, DecorationsPlaceThemselvesAndHideUnderground) {
  engine::Random::Shared().Seed(2);
  Node& bush = engine.CreateNode("bush");
  bush.SetLocalPosition({0.0f, 0.5f, 1.0f});
  auto& placed = bush.AddComponent<SceneDecoration>();
  // Just the flagged axis is drawn at random, so the bush keeps its height of 0.5 and stays in
  // view. The rock draws its height between -3 and -2 and is hidden.
  placed._RandomX = true;
  placed._RandomPositionMin = {-4.0f, 0.0f};
  placed._RandomPositionMax = {-3.0f, 0.0f};
  placed._HideInUnderground = true;
  Node& rock = engine.CreateNode("rock");
  auto& sunk = rock.AddComponent<SceneDecoration>();
  sunk._RandomY = true;
  sunk._RandomPositionMin = {0.0f, -3.0f};
  sunk._RandomPositionMax = {0.0f, -2.0f};
  sunk._HideInUnderground = true;
  Frames(1);
  EXPECT_GE(bush.LocalPosition().x, -4.0f);
  EXPECT_LE(bush.LocalPosition().x, -3.0f);
  EXPECT_EQ(bush.LocalPosition().y, 0.5f);
  EXPECT_TRUE(bush.ActiveSelf());
  EXPECT_LE(rock.LocalPosition().y, -2.0f);
  EXPECT_FALSE(rock.ActiveSelf());
}

TEST_F(SceneryTest, LowerSpritesDrawInFront) {
  // 1.25 times 10 is 12.5, and the half is dropped on both sides of the base: -100 - 12 = -112 and
  // -100 + 12 = -88.
  EXPECT_EQ(SceneAutoOrder::OrderAt(-100, 10.0f, 1.25f), -112);
  EXPECT_EQ(SceneAutoOrder::OrderAt(-100, 10.0f, -1.25f), -88);
  Node& sprite = engine.CreateNode("sprite");
  sprite.SetPosition({0.0f, 1.25f, 0.0f});
  auto& renderer = sprite.AddComponent<engine::SpriteRenderer>("tree");
  sprite.AddComponent<SceneAutoOrder>();
  Frames(1);
  // Left at its defaults, the component gives the same order as the call above with -100 and 10.
  EXPECT_EQ(renderer.SortingOrder(), -112);
}

TEST_F(SceneryTest, RandomTextShowsOneOfItsCaptions) {
  Node& sign = engine.CreateNode("sign");
  auto& label = sign.AddComponent<engine::Text>();
  sign.AddComponent<RandomText>()._Texts = {"north", "south"};
  Frames(1);
  EXPECT_TRUE(label.GetText() == "north" || label.GetText() == "south") << label.GetText();
}

TEST_F(SceneryTest, ShakeRepeatsAndReturnsExactlyToItsStart) {
  engine::Random::Shared().Seed(4);
  Node& crate = engine.CreateNode("crate");
  // These decimals aren't exact in binary, so a leftover of the shake would show in the exact
  // comparison at the end.
  const Vec3 start{1.3f, -2.7f, 0.4f};
  crate.SetLocalPosition(start);
  auto& shake = ShakeAction::ShakeObject(crate, 0.5f, 0.3f, 0.2f, 0.2f, 0.1f, 2, true);
  bool moved = false;
  int runningFrames = 0;
  // The cap keeps a shake that never ends from hanging the test.
  while (shake.IsRunning() && runningFrames < 100) {
    shake.updateState(0.02f);
    ++runningFrames;
    if (!(crate.LocalPosition() == start)) moved = true;
  }
  EXPECT_TRUE(moved);
  // Two runs of 0.3 s in 0.02 s frames: each ends on the frame that passes its 0.3 s.
  EXPECT_NEAR(runningFrames, 32, 2);
  EXPECT_EQ(crate.LocalPosition(), start);
  Frames(1);
  // With true as the last argument the action removes itself when done; the next test passes false
  // and finds it still there.
  EXPECT_EQ(crate.GetComponent<ShakeAction>(), nullptr);
}

TEST_F(SceneryTest, StopPausesAndStopShakeEndsAtOnce) {
  engine::Random::Shared().Seed(9);
  Node& crate = engine.CreateNode("crate");
  auto& shake = crate.AddComponent<ShakeAction>();
  shake.Play(1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0, false);
  for (int i = 0; i < 5; ++i) shake.updateState(0.05f);
  shake.Stop();
  const Vec3 held = crate.LocalPosition();
  shake.updateState(0.05f);
  EXPECT_EQ(crate.LocalPosition(), held);
  // While stopped, the crate keeps the offset of the moment, and taking off CurrentDelta gives
  // back its start.
  EXPECT_EQ(held - shake.CurrentDelta(), (Vec3{}));
  shake.updateState(0.0f);
  shake.StopShake(false);
  EXPECT_EQ(crate.LocalPosition(), (Vec3{}));
  EXPECT_FALSE(shake.IsRunning());
  Frames(1);
  EXPECT_EQ(crate.GetComponent<ShakeAction>(), &shake);
}

TEST_F(SceneryTest, ShakeKeepsWhatOthersMovedMeanwhile) {
  engine::Random::Shared().Seed(1);
  Node& crate = engine.CreateNode("crate");
  auto& shake = crate.AddComponent<ShakeAction>();
  shake.Play(1.0f, 0.0f, 0.0f, 0.1f, 0.0f, 1, false);
  shake.updateState(0.05f);
  // Something else lifts the crate in the middle of the shake. The shake may take back just its
  // own offset: restoring a remembered start would lose these 2 units.
  crate.SetLocalPosition(crate.LocalPosition() + Vec3{0.0f, 2.0f, 0.0f});
  shake.updateState(0.1f);
  EXPECT_FALSE(shake.IsRunning());
  EXPECT_NEAR(crate.LocalPosition().x, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(crate.LocalPosition().y, 2.0f);
}

}  // namespace
