#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "actors/game_pad.h"
#include "actors/hero_actor.h"
#include "bus/vek_control_center.h"
#include "content/hero_template.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

// A headless world for the hero: default gravity, platforms on demand, the pad with its two
// areas along the bottom of the reference screen, and the hero from its template.
class HeroWorld : public ::testing::Test {
 protected:
  // The move area spans x 0..400 and the jump area x 836..1136, both y 440..640.
  static constexpr engine::Vec2 MOVE_LEFT{100.0f, 540.0f};
  static constexpr engine::Vec2 MOVE_RIGHT{300.0f, 540.0f};
  static constexpr engine::Vec2 MOVE_CENTRE{200.0f, 540.0f};
  static constexpr engine::Vec2 JUMP_AREA{986.0f, 540.0f};
  static constexpr int FINGER = 1;
  // Frames of one physics step each, so steps can be counted.
  static constexpr double STEP = 0.02;

  void SetUp() override { engine.GetOrAddSubsystem<engine::Physics2D>(); }

  void Steps(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame(STEP);
  }
  // Steps until the condition holds; false when it did not within the limit.
  bool StepUntil(const std::function<bool()>& condition, int limit = 500) {
    for (int i = 0; i < limit; ++i) {
      if (condition()) return true;
      Steps();
    }
    return condition();
  }

  // A platform with its top edge at y = top, spanning x from left to right.
  engine::Node& AddPlatform(float left, float right, float top, float thickness = 0.3f) {
    engine::Node& node = engine.CreateNode("Platform");
    node.SetTag("Platform");
    node.SetPosition({(left + right) * 0.5f, top - thickness * 0.5f, 0.0f});
    auto& collider = node.AddComponent<engine::BoxCollider2D>();
    collider.SetSize({right - left, thickness});
    collider.SetOneWay(true);
    return node;
  }

  GamePad& AddPad() {
    engine::Node& canvas = engine.CreateNode("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Node& move = canvas.CreateChild("MoveArea");
    auto& moveRect = move.AddComponent<engine::RectTransform>(
        engine::Vec2{0.0f, 1.0f}, engine::Vec2{0.0f, 1.0f}, engine::Vec2{400.0f, 200.0f});
    engine::Node& jump = canvas.CreateChild("JumpArea");
    auto& jumpRect = jump.AddComponent<engine::RectTransform>(
        engine::Vec2{1.0f, 1.0f}, engine::Vec2{1.0f, 1.0f}, engine::Vec2{300.0f, 200.0f});
    auto& jumpImage = jump.AddComponent<engine::UIImage>("jump_normal");
    GamePad& pad = engine.CreateNode("GamePad").AddComponent<GamePad>();
    pad._MoveButtonArea = &moveRect;
    pad._JumpButtonArea = &jumpRect;
    pad._JumpButton = &jumpImage;
    pad._JumpButtonNormalState = "jump_normal";
    pad._JumpButtonPressedState = "jump_pressed";
    return pad;
  }

  // The hero standing with its feet at the given point (set on a platform for it to stand).
  HeroActor& AddHero(engine::Vec2 feet) {
    engine::Node& node = engine.Instantiate(HeroTemplate::Make());
    node.SetPosition({feet.x, feet.y, 0.0f});
    return *node.GetComponent<HeroActor>();
  }
  // Steps until the hero has been born and its birth animation has played out.
  void WaitAlive(HeroActor& hero) {
    ASSERT_TRUE(StepUntil([&] { return hero.IsAlive(); }));
  }

  engine::Input& input() { return engine::Input::Of(engine); }
  static engine::Vec2 Velocity(const HeroActor& hero) {
    return hero.GetComponent<engine::Rigidbody2D>()->Velocity();
  }
  static float Feet(const HeroActor& hero) { return hero.GetNode().Position().y; }

  engine::Engine engine;
};
