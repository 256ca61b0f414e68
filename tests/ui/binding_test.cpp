/*
 * Ties buttons, toggles and sliders to sounds, handlers and bus events through UIUtils, and checks
 * how a ToggleButton swaps its sprites. Each test puts a control under one canvas, binds it, then
 * drives it through its own interface. The fixture's recorder hears just the event names passed to
 * Listen beforehand, and notes with each event whether the click was playing, which is how the
 * sound-before-event order is proved.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "screen_fixture.h"
#include "ui/toggle_button.h"
#include "ui/ui_events.h"
#include "ui/ui_utils.h"

namespace {

class BindingTest : public ScreenTest {
 protected:
  BindingTest() : canvas(engine.CreateNode("Canvas")) { canvas.AddComponent<engine::Canvas>(); }
  // Arguments after the name go to the component's constructor, so
  // Control<engine::Toggle>("Sound", false) makes a toggle that starts off.
  template <typename T, typename... Args>
  T& Control(const char* name, Args&&... args) {
    engine::Node& node = canvas.CreateChild(name);
    node.AddComponent<engine::UIImage>("button_normal");
    return node.AddComponent<T>(std::forward<Args>(args)...);
  }
  engine::Node& canvas;
};

TEST_F(BindingTest, AButtonClickPlaysItsSoundThenFiresItsEventEachTimeItWasBound) {
  auto& button = Control<engine::Button>("Resume");
  Listen(UIEvents::EVENT_RESUME);
  UIUtils::BindButtonWithEvent(&button, UIEvents::EVENT_RESUME, SoundEnum::UI_DEFAULT_CLICK_01);
  button.OnClick().Invoke();
  // Asserted, not expected, because the lines below index the first entry.
  ASSERT_EQ(recorder.heard.size(), 1u);
  EXPECT_EQ(recorder.heard[0].name, UIEvents::EVENT_RESUME);
  EXPECT_FALSE(recorder.heard[0].body.has_value());
  EXPECT_TRUE(recorder.heard[0].clickPlaying);

  // A second binding adds to the first instead of replacing it. The list is cleared before the
  // click, so the two events both come from this one click.
  UIUtils::BindButtonWithEvent(&button, UIEvents::EVENT_RESUME);
  recorder.heard.clear();
  button.OnClick().Invoke();
  EXPECT_EQ(recorder.heard.size(), 2u);
}

TEST_F(BindingTest, AButtonBoundWithoutSoundRunsItsHandlerSilently) {
  auto& button = Control<engine::Button>("Close");
  int clicks = 0;
  UIUtils::BindButtonEvent(&button, [&] {
    ++clicks;
    // Checked inside the handler, at the moment of the click; the count below proves that this
    // line ran at all.
    EXPECT_FALSE(EventRecorder::ClickPlaying());
  });
  button.OnClick().Invoke();
  EXPECT_EQ(clicks, 1);
}

TEST_F(BindingTest, AToggleFiresItsNewValueAfterTheClickSound) {
  auto& toggle = Control<engine::Toggle>("Sound", false);
  Listen(UIEvents::EVENT_SOUND_TOGGLE);
  UIUtils::BindToggleWithEvent(&toggle, UIEvents::EVENT_SOUND_TOGGLE,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  // The toggle starts off, so both calls are real changes and each fires once.
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  ASSERT_EQ(recorder.heard.size(), 2u);
  EXPECT_EQ(std::any_cast<bool>(recorder.heard[0].body), true);
  EXPECT_EQ(std::any_cast<bool>(recorder.heard[1].body), false);
  EXPECT_TRUE(recorder.heard[0].clickPlaying);
  EXPECT_TRUE(recorder.heard[1].clickPlaying);

  std::vector<bool> handled;
  UIUtils::BindToggleEvent(&toggle, [&](bool isOn) { handled.push_back(isOn); });
  toggle.SetIsOn(true);
  EXPECT_EQ(handled, (std::vector<bool>{true}));
}

TEST_F(BindingTest, ASliderHandlerHearsEveryChange) {
  auto& slider = Control<engine::Slider>("Volume");
  std::vector<float> values;
  UIUtils::BindSliderEvent(&slider, [&](float value) { values.push_back(value); });
  // Both values are exact in binary, so the lists can be compared with plain equality.
  slider.SetValue(0.5f);
  slider.SetValue(0.25f);
  EXPECT_EQ(values, (std::vector<float>{0.5f, 0.25f}));
  EXPECT_FALSE(EventRecorder::ClickPlaying());
}

TEST_F(BindingTest, BindingAMissingControlWarnsAndBindsNothing) {
  UIUtils::BindButtonEvent(nullptr, [] {});
  EXPECT_TRUE(log.Contains("Can't bind event for null button : ")) << log.Text();
  UIUtils::BindButtonWithEvent(nullptr, UIEvents::EVENT_RESUME);
  EXPECT_TRUE(log.Contains("Can't bind event for null button : Event.UI.Resume")) << log.Text();
  UIUtils::BindToggleEvent(nullptr, [](bool) {});
  UIUtils::BindToggleWithEvent(nullptr, UIEvents::EVENT_SOUND_TOGGLE);
  UIUtils::BindSliderEvent(nullptr, [](float) {});
  // This warning comes from the toggle bound to an event and names that event; the slider has no
  // event, so its warning says what was being bound.
  EXPECT_TRUE(log.Contains("Can't bind event for null UI component : Event.UI.Sound.Toggle"))
      << log.Text();
  EXPECT_TRUE(log.Contains("Can't bind event for null UI component : slider handler"))
      << log.Text();
}

TEST_F(BindingTest, AToggleButtonRestsOnTheHighlightedSpriteOfItsValuesSet) {
  engine::Node& node = canvas.CreateChild("Play");
  // The node stays off until both sprite sets are filled in, so switching it on already finds
  // them.
  node.SetActive(false);
  auto& image = node.AddComponent<engine::UIImage>("button_normal");
  auto& toggle = node.AddComponent<ToggleButton>(true);
  toggle._OnState = {"on_rest", "on_pressed", "on_disabled"};
  toggle._OffState = {"off_rest", "off_pressed", "off_disabled"};
  // Set to NONE on purpose: switching the node on has to bring back SPRITE_SWAP.
  toggle.SetTransition(engine::SelectionTransition::NONE);
  node.SetActive(true);
  EXPECT_EQ(toggle.Transition(), engine::SelectionTransition::SPRITE_SWAP);
  EXPECT_EQ(image.Sprite(), "on_rest");
  EXPECT_EQ(toggle.GetSpriteState(), toggle._OnState);

  toggle.SetIsOn(false);
  EXPECT_EQ(image.Sprite(), "off_rest");
  EXPECT_EQ(toggle.GetSpriteState(), toggle._OffState);
  toggle.SetInteractable(false);
  // ShownSprite follows the disabled state, while Sprite keeps the resting image of the set.
  EXPECT_EQ(image.ShownSprite(), "off_disabled");

  // Changed while switched off, it shows the right set when enabled again.
  node.SetActive(false);
  toggle.SetIsOnWithoutNotify(true);
  node.SetActive(true);
  EXPECT_EQ(image.Sprite(), "on_rest");
}

}  // namespace
