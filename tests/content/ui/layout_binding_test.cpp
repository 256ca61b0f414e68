/*
 * Checks that screens can find their controls by node name as well as receive them from the layout
 * that builds them. Each case pairs a layout with the handles its screen should hold, wrapped as
 * functions so that one test body serves screens of different types. The test builds the tree,
 * remembers the controls handed over, empties the handles, lets the screen bind again and compares
 * the objects. A renamed node or a lookup that hits another control shows up as a different
 * pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/draw_order.h"
#include "content/screen_layouts.h"
#include "content/settings_layout.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/game_play_ui.h"
#include "ui/pause_game_ui.h"
#include "ui/retry_ui.h"
#include "ui/screen_fixture.h"
#include "ui/settings_ui.h"
#include "ui/toggle_button.h"

namespace {

// One control a screen binds by its node's name.
struct BoundControl {
  std::string field;
  // Reads the handle as a plain object pointer, null while it is unbound.
  std::function<engine::Object*(UIBase&)> get;
  std::function<void(UIBase&)> clear;
};

// Hides the screen and control types behind two functions over UIBase, so handles of buttons,
// sliders and texts fit in one list. Only the member pointer is captured; the screen arrives with
// each call. The cast is to a reference, so a layout that carries another screen type throws
// std::bad_cast instead of reading a wrong member.
template <typename Screen, typename Control>
BoundControl Bound(std::string field, engine::Handle<Control> Screen::*member) {
  return {std::move(field),
          [member](UIBase& screen) -> engine::Object* {
            return (dynamic_cast<Screen&>(screen).*member).Get();
          },
          [member](UIBase& screen) { (dynamic_cast<Screen&>(screen).*member).Reset(); }};
}

struct LayoutCase {
  std::string name;
  // Kept as a function, so the layout is built inside the running test and not when the cases are
  // registered.
  std::function<engine::Template()> layout;
  std::string uiType;
  std::vector<BoundControl> controls;
};

// GoogleTest prints parameters through this operator; without it a failure would show the case as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const LayoutCase& layoutCase) {
  return out << layoutCase.name;
}

class LayoutBindingTest : public ScreenTest, public ::testing::WithParamInterface<LayoutCase> {};

// Each layout names every control as its screen looks it up: cleared, the controls are found
// again on the built tree by their node names, the very same ones the layout handed over.
TEST_P(LayoutBindingTest, EveryControlIsFoundAgainByItsName) {
  const LayoutCase& layout = GetParam();
  StartRun(0);
  engine::Node& root = engine.Instantiate(layout.layout());
  UIBase* screen = root.GetComponent<UIBase>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->_UIType, layout.uiType);
  // Runs parallel to the case's controls, index for index. Each pointer has to be read before its
  // handle is cleared, or there would be nothing left to compare with. A missing control is
  // reported but kept as null, so the indices stay aligned.
  std::vector<engine::Object*> handedOver;
  for (const BoundControl& control : layout.controls) {
    handedOver.push_back(control.get(*screen));
    EXPECT_NE(handedOver.back(), nullptr) << control.field << " was not handed over";
    control.clear(*screen);
  }
  // Marks the screen hides when it starts are authored as shown.
  for (engine::Object* object : handedOver) {
    // Only components have a node to switch on. A null entry from the loop above casts to null and
    // is skipped.
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
      component->GetNode().SetActive(true);
    }
  }
  screen->StaticBindUIComponents();
  for (std::size_t i = 0; i < layout.controls.size(); ++i) {
    // Compares identity, not just presence: finding a second control of the same name fails too.
    // Two nulls would match here, but the missing control was already reported above.
    EXPECT_EQ(layout.controls[i].get(*screen), handedOver[i])
        << layout.controls[i].field << " is not found by its name";
  }
}

// A control is covered only if it is listed here, so a new handle on a screen needs its own entry.
// The case name becomes the end of the test's name, as in
// Screens/LayoutBindingTest.EveryControlIsFoundAgainByItsName/GamePlay, so it has to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutBindingTest,
    ::testing::Values(LayoutCase{"GamePlay",
                                 ScreenLayouts::GamePlay,
                                 std::string(GamePlayUI::UI_TYPE),
                                 {Bound("_ScoreText", &GamePlayUI::_ScoreText),
                                  Bound("_PlayToggle", &GamePlayUI::_PlayToggle),
                                  Bound("_ReplayButton", &GamePlayUI::_ReplayButton),
                                  Bound("_GoHomeButton", &GamePlayUI::_GoHomeButton),
                                  Bound("_SettingsButton", &GamePlayUI::_SettingsButton),
                                  Bound("_RecordToggle", &GamePlayUI::_RecordToggle),
                                  Bound("_RecordText", &GamePlayUI::_RecordText)}},
                      LayoutCase{"Pause",
                                 ScreenLayouts::Pause,
                                 std::string(PauseGameUI::UI_TYPE),
                                 {Bound("_ResumeButton", &PauseGameUI::_ResumeButton),
                                  Bound("_GoHomeButton", &PauseGameUI::_GoHomeButton),
                                  Bound("_ReplayButton", &PauseGameUI::_ReplayButton),
                                  Bound("_MoneyText", &PauseGameUI::_MoneyText)}},
                      LayoutCase{"Retry",
                                 ScreenLayouts::Retry,
                                 std::string(RetryUI::UI_TYPE),
                                 {Bound("_CloseButton", &RetryUI::_CloseButton),
                                  Bound("_MoneyRetryButton", &RetryUI::_MoneyRetryButton),
                                  Bound("_AdsRetryButton", &RetryUI::_AdsRetryButton),
                                  Bound("_RetryPrice", &RetryUI::_RetryPrice),
                                  Bound("_MoneyText", &RetryUI::_MoneyText)}},
                      LayoutCase{"Settings",
                                 [] { return SettingsLayout::Make(DrawOrder::GAME_POPUP); },
                                 std::string(SettingsUI::UI_TYPE),
                                 {Bound("_CloseButton", &SettingsUI::_CloseButton),
                                  Bound("_MusicSlider", &SettingsUI::_MusicSlider),
                                  Bound("_MusicValue", &SettingsUI::_MusicValue),
                                  Bound("_EffectsSlider", &SettingsUI::_EffectsSlider),
                                  Bound("_EffectsValue", &SettingsUI::_EffectsValue),
                                  Bound("_FullscreenToggle", &SettingsUI::_FullscreenToggle),
                                  Bound("_ShakeToggle", &SettingsUI::_ShakeToggle),
                                  Bound("_FocusPauseToggle", &SettingsUI::_FocusPauseToggle),
                                  Bound("_ForgivingToggle", &SettingsUI::_ForgivingToggle),
                                  Bound("_EnglishToggle", &SettingsUI::_EnglishToggle),
                                  Bound("_ChineseToggle", &SettingsUI::_ChineseToggle),
                                  Bound("_ResetBindingsButton", &SettingsUI::_ResetBindingsButton),
                                  Bound("_PromptText", &SettingsUI::_PromptText)}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

}  // namespace
