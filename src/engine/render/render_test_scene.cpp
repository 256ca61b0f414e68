/*
 * Fills an engine with nodes and components that exercise the renderer, and returns; from then on
 * the components work as the engine calls them. TestOverlay registers itself with the renderer
 * while it is enabled and paints in canvas pixels, and Bob moves one sprite's node over time.
 * Sprites go through AddSprite(), which hands back the new component so that its colour and order
 * can be set.
 */
#include "engine/render/render_test_scene.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/reference_canvas.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// The renderer keeps a bare pointer to the overlay, so OnDisable() must take back what OnEnable()
// added.
class TestOverlay : public Component, public IOverlayDrawer {
 public:
  void OnEnable() override { Renderer::Of(GetNode().GetEngine()).AddOverlay(*this); }
  void OnDisable() override { Renderer::Of(GetNode().GetEngine()).RemoveOverlay(*this); }

  void DrawOverlay(RenderContext& context) override {
    const Color ink{1.0f, 1.0f, 1.0f, 1.0f};
    // Drawn first, because later calls paint over earlier ones.
    context.DrawRect({0.0f, 0.0f, REFERENCE_WIDTH, 72.0f}, {0.0f, 0.0f, 0.0f, 0.55f});
    context.DrawText("影子 Drellin", 44.0f, {24.0f, 0.0f, 600.0f, 72.0f}, TextAnchor::MIDDLE_LEFT,
                     ink);
    context.DrawText("渲染测试 · render test", 22.0f, {0.0f, 0.0f, REFERENCE_WIDTH - 24.0f, 72.0f},
                     TextAnchor::MIDDLE_RIGHT, {1.0f, 0.85f, 0.3f, 1.0f});
    // Spans x 438 to 698 and y 520 to 600, leaving 40 pixels below it.
    const Rect button{REFERENCE_WIDTH * 0.5f - 130.0f, REFERENCE_HEIGHT - 120.0f, 260.0f, 80.0f};
    context.DrawSprite("button_normal", button, ink, true);
    context.DrawText("开始 Start", 30.0f, button, TextAnchor::MIDDLE_CENTER, ink);
    // A marker under every finger (or the pressed mouse) shows where touches land on the canvas.
    for (const Touch& touch : Input::Of(GetNode().GetEngine()).Touches()) {
      context.DrawRect(Rect::Centered(touch.position, {24.0f, 24.0f}), {1.0f, 0.9f, 0.0f, 0.8f});
    }
  }
};

// Bobs its node up and down so a running window visibly draws new frames.
class Bob : public Component {
 public:
  // The height is read once, so each update offsets a fixed base and the offsets do not add up.
  void Start() override { _baseY = GetNode().LocalPosition().y; }
  void Update() override {
    Vec3 position = GetNode().LocalPosition();
    // A full swing takes pi, about 3.14, of Time::time() and reaches 0.3 units either way.
    position.y = _baseY + 0.3f * static_cast<float>(std::sin(Time::time() * 2.0));
    GetNode().SetLocalPosition(position);
  }

 private:
  float _baseY = 0.0f;
};

SpriteRenderer& AddSprite(Engine& engine, const char* name, const char* sprite, Vec3 position,
                          Vec3 scale = {1.0f, 1.0f, 1.0f}) {
  Node& node = engine.CreateNode(name);
  node.SetPosition(position);
  node.SetLocalScale(scale);
  return node.AddComponent<SpriteRenderer>(sprite);
}

}  // namespace

void BuildRenderTestScene(Engine& engine) {
  Node& cameraNode = engine.CreateNode("Main Camera");
  cameraNode.SetPosition({0.0f, 0.0f, -10.0f});
  cameraNode.AddComponent<Camera>();

  // Far behind: drawn smaller and behind everything at the same order.
  AddSprite(engine, "Far Pattern", "test_pattern", {0.0f, 0.5f, 20.0f}, {3.0f, 3.0f, 1.0f});
  // The orders rise from the panel (1) through the patterns (2) to the button (3), which fixes who
  // covers whom at the same depth.
  AddSprite(engine, "Panel", "panel", {-3.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 1.0f}).SetSortingOrder(1);
  AddSprite(engine, "Pattern", "test_pattern", {0.0f, 0.0f, 0.0f}).SetSortingOrder(2);
  // The scale of -1 on x mirrors the sprite.
  AddSprite(engine, "Flipped Pattern", "test_pattern", {3.0f, 0.0f, 0.0f}, {-1.0f, 1.0f, 1.0f})
      .SetSortingOrder(2);
  SpriteRenderer& faded = AddSprite(engine, "Faded Button", "button_normal", {3.0f, -1.6f, 0.0f});
  faded.SetColor({0.4f, 1.0f, 0.6f, 0.5f});
  faded.SetSortingOrder(3);
  faded.GetNode().AddComponent<Bob>();

  engine.CreateNode("Overlay").AddComponent<TestOverlay>();
}

}  // namespace engine
