/*
 * Checks what the UI draws and how it takes touches, without a real renderer. The drawing tests
 * place widgets, let the UI draw into a context that writes each call down as text, and compare
 * the whole list, so order, rectangles and alpha are tested together. The last test sends touches
 * through the engine's input and steps frames to see them reach a button.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/render_context.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::Rect;

// Writes down every drawing call as one line.
class RecordingContext : public engine::RenderContext {
 public:
  void DrawSprite(std::string_view sprite, const Rect& rect, Color color, bool sliced) override {
    // Alpha is written with two decimals, so small float errors from multiplying alphas do not
    // break the comparison.
    calls.push_back(fmt::format("sprite {} {} a={:.2f}{}", sprite, Format(rect), color.a,
                                sliced ? " sliced" : ""));
  }
  void DrawRect(const Rect& rect, Color color) override {
    calls.push_back(fmt::format("rect {} a={:.2f}", Format(rect), color.a));
  }
  void DrawText(std::string_view text, float fontSize, const Rect& rect, engine::TextAnchor anchor,
                Color color) override {
    calls.push_back(fmt::format("text '{}' {} {} anchor={} a={:.2f}", text, fontSize, Format(rect),
                                static_cast<int>(anchor), color.a));
  }
  // Measuring gives zero and no sprite is ever found, so the recorded lines do not depend on fonts
  // or atlas files.
  engine::Vec2 MeasureText(std::string_view, float) override { return {}; }
  std::optional<engine::SpriteInfo> FindSprite(std::string_view) const override {
    return std::nullopt;
  }
  void PushClip(const Rect& rect) override { calls.push_back("clip " + Format(rect)); }
  void PopClip() override { calls.push_back("unclip"); }

  static std::string Format(const Rect& r) {
    return fmt::format("{},{},{},{}", r.x, r.y, r.width, r.height);
  }
  std::vector<std::string> calls;
};

class DrawTest : public UIFixture {
 protected:
  std::vector<std::string> Draw() {
    // A new context for each call keeps lines from an earlier drawing out of the result.
    RecordingContext context;
    ui.DrawOverlay(context);
    return context.calls;
  }
};

// The popup is created first but has order 5 against the other canvas's 1, so it is drawn last.
// The group's 0.5 multiplies each widget's own alpha: 1 becomes 0.50 for the panel and 0.8 becomes
// 0.40 for the title. An image without a sprite is recorded as a plain rectangle, and the inactive
// one leaves no line.
TEST_F(DrawTest, CanvasesDrawBackToFrontWithTheirGroupsAlpha) {
  engine::Node& popupNode = engine.CreateNode("Popup");
  popupNode.AddComponent<engine::Canvas>(5);
  popupNode.AddComponent<engine::CanvasGroup>(0.5f);
  auto& panel =
      Place(popupNode, "Panel", {10, 10, 300, 200}).AddComponent<engine::UIImage>("panel");
  panel.SetSliced(true);
  auto& title =
      Place(popupNode, "Title", {10, 10, 300, 40}).AddComponent<engine::Text>("暂停 Pause", 32);
  title.SetAlignment(engine::TextAnchor::UPPER_LEFT);
  title.SetColor({1, 1, 1, 0.8f});

  Place("Score", {0, 0, 100, 30}).AddComponent<engine::UIImage>();
  Place("Gone", {0, 0, 100, 30}).AddComponent<engine::UIImage>("gone").GetNode().SetActive(false);
  canvas.SetSortingOrder(1);

  EXPECT_EQ(Draw(), (std::vector<std::string>{
                        "rect 0,0,100,30 a=1.00",
                        "sprite panel 10,10,300,200 a=0.50 sliced",
                        "text '暂停 Pause' 32 10,10,300,40 anchor=0 a=0.40",
                    }));
  popupNode.GetComponent<engine::CanvasGroup>()->SetAlpha(0.0f);
  EXPECT_EQ(Draw(), (std::vector<std::string>{"rect 0,0,100,30 a=1.00"}))
      << "a faded-out screen draws nothing";
}

// The cell is placed at 0 inside a strip that starts at x = 100, so it is drawn at 100. Its button
// is not interactable, so the third state sprite replaces the image's own. The clip has to open
// before the content and close after it.
TEST_F(DrawTest, ScrollContentIsClippedAndButtonsShowTheirState) {
  engine::Node& viewNode = Place("Strip", {100, 0, 400, 100});
  viewNode.AddComponent<engine::ScrollView>();
  engine::Node& cell = Place(viewNode, "Cell", {0, 0, 100, 100});
  cell.AddComponent<engine::UIImage>("cell");
  cell.AddComponent<engine::Button>().SetInteractable(false);
  cell.GetComponent<engine::Button>()->SetSpriteState({"", "", "cell_off"});
  EXPECT_EQ(Draw(), (std::vector<std::string>{"clip 100,0,400,100",
                                              "sprite cell_off 100,0,100,100 a=1.00", "unclip"}));
}

TEST_F(DrawTest, TouchesFromTheEngineInputReachTheWidgets) {
  engine::Input& input = engine::Input::Of(engine);
  int clicks = 0;
  engine::Node& node = Place("PlayButton", {0, 0, 200, 100});
  node.AddComponent<engine::UIImage>("play");
  node.AddComponent<engine::Button>().OnClick().AddListener([&] { ++clicks; });

  // Press and release both arrive before any frame has run. The first frame delivers only the
  // press, so the pointer is on the widget without a click. The second delivers the release, which
  // clicks and frees the pointer.
  input.TouchDown(0, {50, 50});
  input.TouchUp(0);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_TRUE(ui.IsPointerOnWidget(0));
  EXPECT_EQ(clicks, 0);
  engine.RunFrame(1.0 / 60.0);
  EXPECT_EQ(clicks, 1) << "a tap within one frame still presses and releases";
  EXPECT_FALSE(ui.IsPointerOnWidget(0));
}

}  // namespace
