#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/render/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

// An engine with one canvas, and helpers to place widget nodes by their canvas rectangle.
class UIFixture : public ::testing::Test {
 protected:
  UIFixture()
      : canvasNode(engine.CreateNode("Canvas")),
        canvas(canvasNode.AddComponent<engine::Canvas>()),
        ui(*engine.GetSubsystem<engine::UISystem>()) {}

  // A child whose top-left corner sits at (x, y) of its parent's rectangle.
  static engine::Node& Place(engine::Node& parent, std::string name, engine::Rect rect) {
    engine::Node& node = parent.CreateChild(std::move(name));
    node.AddComponent<engine::RectTransform>(engine::Vec2{0.0f, 0.0f}, engine::Vec2{0.0f, 0.0f},
                                             engine::Vec2{rect.width, rect.height});
    node.SetLocalPosition({rect.x, rect.y, 0.0f});
    return node;
  }
  engine::Node& Place(std::string name, engine::Rect rect) {
    return Place(canvasNode, std::move(name), rect);
  }

  void Tap(engine::Vec2 at, int pointer = 0) {
    ui.HandlePointer(pointer, at, engine::PointerPhase::DOWN);
    ui.HandlePointer(pointer, at, engine::PointerPhase::UP);
  }

  engine::Engine engine;
  engine::Node& canvasNode;
  engine::Canvas& canvas;
  engine::UISystem& ui;
};
