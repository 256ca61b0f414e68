/*
 * Checks the interactive widgets, Button, Toggle, Slider and ScrollView, by sending them pointer
 * events and by calling their setters. ButtonTest keeps one button whose sprite swap and click
 * count the tests follow, and ScrollTest keeps one view with content wider than itself. Input goes
 * through HandlePointer or Tap, so hit testing is part of what is exercised. The expected values
 * come from the widget rectangles set up in each test. Several tests build on the state left by
 * their earlier steps, so their statements cannot be reordered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace {

using engine::MOUSE_POINTER_ID;
using engine::PointerPhase;
using engine::SelectionState;
using engine::UIImage;
using engine::Vec2;

class ButtonTest : public UIFixture {
 protected:
  // The image goes on the node before the button, and the members are declared in that order too,
  // because it is the order in which they are initialised.
  ButtonTest()
      : node(Place("Button", {100, 100, 200, 80})),
        image(node.AddComponent<UIImage>("button")),
        button(node.AddComponent<engine::Button>()) {
    button.SetSpriteState({"button_hi", "button_down", "button_off"});
    button.OnClick().AddListener([this] { ++clicks; });
  }
  void Mouse(Vec2 at, PointerPhase phase) { ui.HandlePointer(MOUSE_POINTER_ID, at, phase); }

  // The button covers x 100 to 300 and y 100 to 180.
  static constexpr Vec2 INSIDE{150, 120};
  static constexpr Vec2 OUTSIDE{600, 400};
  engine::Node& node;
  UIImage& image;
  engine::Button& button;
  int clicks = 0;
};

TEST_F(ButtonTest, SpriteSwapFollowsTheStates) {
  struct Step {
    const char* what;
    std::function<void()> act;
    SelectionState state;
    const char* sprite;
  };
  // The steps share one button and run in order, each starting from the state the last one left.
  // Inserting or moving a step changes what the later ones expect.
  const std::vector<Step> steps{
      {"at rest", [] {}, SelectionState::NORMAL, "button"},
      {"mouse over", [&] { Mouse(INSIDE, PointerPhase::MOVE); }, SelectionState::HIGHLIGHTED,
       "button_hi"},
      {"pressed", [&] { Mouse(INSIDE, PointerPhase::DOWN); }, SelectionState::PRESSED,
       "button_down"},
      {"held and moved off", [&] { Mouse(OUTSIDE, PointerPhase::MOVE); }, SelectionState::NORMAL,
       "button"},
      {"held and moved back", [&] { Mouse(INSIDE, PointerPhase::MOVE); }, SelectionState::PRESSED,
       "button_down"},
      {"released over it", [&] { Mouse(INSIDE, PointerPhase::UP); }, SelectionState::HIGHLIGHTED,
       "button_hi"},
      {"not interactable", [&] { button.SetInteractable(false); }, SelectionState::DISABLED,
       "button_off"},
      {"pressed while disabled", [&] { Mouse(INSIDE, PointerPhase::DOWN); },
       SelectionState::DISABLED, "button_off"},
      {"interactable again", [&] { button.SetInteractable(true); }, SelectionState::PRESSED,
       "button_down"},
      {"released and left",
       [&] {
         Mouse(INSIDE, PointerPhase::UP);
         Mouse(OUTSIDE, PointerPhase::MOVE);
       },
       SelectionState::NORMAL, "button"},
      {"tapped by a finger", [&] { Tap(INSIDE); }, SelectionState::NORMAL, "button"},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(button.CurrentState(), step.state) << step.what;
    // ShownSprite is what is drawn at the moment, while Sprite, checked after the loop, is the
    // image's own and survives the swaps.
    EXPECT_EQ(image.ShownSprite(), step.sprite) << step.what;
  }
  EXPECT_EQ(image.Sprite(), "button") << "the swap never touches the image's own sprite";
}

TEST_F(ButtonTest, AStateWithoutASpriteShowsTheOwnSprite) {
  button.SetSpriteState({"", "", "button_off"});
  ui.HandlePointer(0, INSIDE, PointerPhase::DOWN);
  EXPECT_EQ(image.ShownSprite(), "button");
  button.SetTransition(engine::SelectionTransition::NONE);
  // A disabled sprite is set, so only the NONE transition can explain why the own sprite is still
  // shown.
  button.SetInteractable(false);
  EXPECT_EQ(image.ShownSprite(), "button") << "no transition: no swap";
}

TEST_F(ButtonTest, ANonInteractableButtonIgnoresClicks) {
  Tap(INSIDE);
  EXPECT_EQ(clicks, 1);
  button.SetInteractable(false);
  Tap(INSIDE);
  EXPECT_EQ(clicks, 1);
  Place("Cover", {0, 0, 400, 400}).AddComponent<UIImage>();
  // Interactable again, so the cover alone can stop the last tap. It was placed later and is
  // therefore in front.
  button.SetInteractable(true);
  Tap(INSIDE);
  EXPECT_EQ(clicks, 1) << "a panel in front takes the tap";
}

TEST_F(ButtonTest, ListenersAreOnlyAddedAndAListenerMayAddMore) {
  button.OnClick().AddListener([this] {
    ++clicks;
    // The list grows while it is being run. The first tap counts 1 for the fixture's listener and
    // 1 for this one. The second adds 1 + 1 + 100, giving 104, and appends one more listener for a
    // later click.
    button.OnClick().AddListener([this] { clicks += 100; });
  });
  Tap(INSIDE);
  EXPECT_EQ(clicks, 2) << "a listener added during a click runs from the next click";
  Tap(INSIDE);
  EXPECT_EQ(clicks, 104);
}

using ToggleTest = UIFixture;

TEST_F(ToggleTest, ListenersGetTheNewValueAndTheGraphicFollowsIt) {
  engine::Node& node = Place("SoundButton", {0, 0, 100, 100});
  node.AddComponent<UIImage>("sound");
  auto& toggle = node.AddComponent<engine::Toggle>();
  auto& check = Place(node, "Check", {0, 0, 100, 100}).AddComponent<UIImage>("check");
  // The check mark covers the whole toggle and lies in front of it, so as a target it would be hit
  // in the toggle's place.
  check.SetRaycastTarget(false);
  toggle.SetGraphic(&check);
  std::vector<bool> heard;
  toggle.OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });

  ASSERT_TRUE(toggle.IsOn());
  Tap({50, 50});
  EXPECT_FALSE(toggle.IsOn());
  // Off disables the image component. The node itself stays active.
  EXPECT_FALSE(check.Enabled());
  Tap({50, 50});
  EXPECT_TRUE(check.Enabled());
  // Of these three calls only the last is heard. The first sets the value it already has, the
  // second changes it silently to false, and the third is then a real change.
  toggle.SetIsOn(true);
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(true);
  toggle.SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(heard, (std::vector<bool>{false, true, true}))
      << "setting the same value or without notice, and taps while not interactable, say nothing";
}

using SliderTest = UIFixture;

TEST_F(SliderTest, PressAndDragSetTheValueWithinItsRange) {
  engine::Node& node = Place("Volume", {100, 0, 400, 40});
  // The node has no image, so the slider itself is what the pointer hits.
  auto& slider = node.AddComponent<engine::Slider>();
  auto& fill = *Place(node, "Fill", {0, 0, 0, 40}).GetComponent<engine::RectTransform>();
  slider.SetFillRect(&fill);
  slider.SetRange(10.0f, 20.0f);
  EXPECT_EQ(slider.Value(), 10.0f) << "clamped into the new range";
  std::vector<float> heard;
  // Added after SetRange, so the jump to 10 caused by the new range is not among the values heard.
  slider.OnValueChanged().AddListener([&](float v) { heard.push_back(v); });

  ui.HandlePointer(0, {400, 20}, PointerPhase::DOWN);
  // The slider spans x 100 to 500: (400 - 100) / 400 = 0.75, and 10 + 0.75 * 10 = 17.5. At 404 the
  // fraction is 0.76.
  EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
  ui.HandlePointer(0, {404, 20}, PointerPhase::MOVE);
  EXPECT_FLOAT_EQ(slider.Value(), 17.6f) << "a slider follows the pointer without a threshold";
  // The press is held, so a pointer far outside the slider still drives it, and the value is
  // clamped to 20.
  ui.HandlePointer(0, {900, 20}, PointerPhase::MOVE);
  ui.HandlePointer(0, {900, 20}, PointerPhase::UP);
  EXPECT_FLOAT_EQ(slider.Value(), 20.0f);
  // The fill is sized by its right anchor, which is the value as a fraction of the range.
  EXPECT_EQ(fill.AnchorMax().x, 1.0f);
  slider.SetValue(-5.0f);
  EXPECT_EQ(slider.Value(), 10.0f);
  // 17.5, 17.6, 20 and 10. The release at an unchanged position adds no fifth call.
  ASSERT_EQ(heard.size(), 4u);
  EXPECT_FLOAT_EQ(heard[1], 17.6f);
  EXPECT_EQ(heard[3], 10.0f);
}

class ScrollTest : public UIFixture {
 protected:
  // content is placed under the view's node, so view has to be declared, and thereby initialised,
  // before it.
  ScrollTest()
      : view(Place("ScrollAreaPanel", {100, 0, 400, 200}).AddComponent<engine::ScrollView>()),
        content(*Place(view.GetNode(), "Content", {0, 0, 2800, 200})
                     .GetComponent<engine::RectTransform>()) {
    view.SetContent(&content);
  }
  engine::ScrollView& view;
  engine::RectTransform& content;
};

TEST_F(ScrollTest, NormalizedPositionMovesTheContentAndClamps) {
  EXPECT_EQ(view.HorizontalNormalizedPosition(), 0.0f);
  view.SetHorizontalNormalizedPosition(0.5f);
  // The room to scroll is 2800 - 400 = 2400, and the content moves left by the wanted fraction of
  // it.
  EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -1200.0f);
  EXPECT_FLOAT_EQ(view.HorizontalNormalizedPosition(), 0.5f);
  for (float wanted : {-0.3f, 1.7f}) {
    view.SetHorizontalNormalizedPosition(wanted);
    EXPECT_EQ(view.HorizontalNormalizedPosition(), wanted < 0.0f ? 0.0f : 1.0f) << wanted;
  }
  EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -2400.0f);
}

TEST_F(ScrollTest, DraggingStopsAtTheEnds) {
  // Now the room is 800 - 400 = 400, short enough for one drag to pass both ends.
  content.SetSizeDelta({800, 200});
  ui.HandlePointer(0, {480, 100}, PointerPhase::DOWN);
  ui.HandlePointer(0, {500, 100}, PointerPhase::MOVE);
  EXPECT_EQ(content.AnchoredPosition().x, 0.0f) << "nothing lies left of the start";
  // Movement counts from the last position, 500, and not from the press at 480: 120 px to the
  // left.
  ui.HandlePointer(0, {380, 100}, PointerPhase::MOVE);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -120.0f);
  // 380 px more would give -500, and the content stops at -400.
  ui.HandlePointer(0, {0, 100}, PointerPhase::MOVE);
  EXPECT_EQ(view.HorizontalNormalizedPosition(), 1.0f);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -400.0f);
  ui.HandlePointer(0, {100, 100}, PointerPhase::MOVE);
  // If the lost 100 px were kept, this move would only use them up and the content would still be
  // at -400.
  EXPECT_FLOAT_EQ(content.AnchoredPosition().x, -300.0f) << "no overshoot is kept at an end";
  ui.HandlePointer(0, {100, 100}, PointerPhase::UP);
}

TEST_F(ScrollTest, ContentNoWiderThanTheViewStaysAtTheStart) {
  content.SetSizeDelta({300, 200});
  // The content is 100 px narrower than the view, so there is no room to scroll. The position must
  // read 0 and not be worked out from a negative range.
  view.SetHorizontalNormalizedPosition(0.8f);
  EXPECT_EQ(view.HorizontalNormalizedPosition(), 0.0f);
  EXPECT_EQ(content.AnchoredPosition().x, 0.0f);
}

}  // namespace
