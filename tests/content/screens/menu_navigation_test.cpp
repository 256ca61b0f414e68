#include "ui/menu_navigator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_app_commands.h"
#include "app/home_scene.h"
#include "bus/vek_control_center.h"
#include "content/home_scene_builder.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "screens/game_mode_ui.h"
#include "screens/home_ui.h"
#include "screens_fixture.h"
#include "services/settings/player_settings.h"
#include "ui/settings_ui.h"
#include "ui/toggle_button.h"

namespace {

using engine::Key;

// The home scene worked by a controller's menu keys.
class MenuNavigationTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    navigator = &MenuNavigator::Install(*engine);
    RegisterHomeScene(*engine);
    engine->RegisterScene("Game", [](engine::Engine&) {});
    VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
    Frames(2);
    scene = dynamic_cast<HomeScene*>(app->ActiveScene());
    ASSERT_NE(scene, nullptr);
    home = dynamic_cast<HomeUI*>(scene->_activeHomeUI.Get());
  }
  // A controller button's press and release.
  void Press(Key key) {
    engine::Input& input = engine::Input::Of(*engine);
    input.SetKeyFromSource(key, engine::Input::Source::CONTROLLER, true);
    Frames(1);
    input.SetKeyFromSource(key, engine::Input::Source::CONTROLLER, false);
    Frames(2);
  }
  // Moves the focus with the key until it is on the control; false if it never gets there.
  bool FocusOn(const engine::Selectable* control, Key key) {
    for (int press = 0; press < 12 && navigator->Focus() != control; ++press) Press(key);
    return navigator->Focus() == control;
  }
  bool Shown(const UIBase* screen) const {
    return screen != nullptr && screen->GetNode().ActiveInHierarchy();
  }

  MenuNavigator* navigator = nullptr;
  HomeScene* scene = nullptr;
  HomeUI* home = nullptr;
};

TEST_F(MenuNavigationTest, TheMenuKeysMoveAFocusAndOkPressesIt) {
  EXPECT_EQ(navigator->Focus(), nullptr);
  EXPECT_FALSE(navigator->FrameShown()) << "no frame for a player who has not used the keys";
  Press(Key::MENU_DOWN);
  ASSERT_NE(navigator->Focus(), nullptr);
  EXPECT_TRUE(navigator->FrameShown());
  const std::vector<engine::Selectable*> targets = navigator->Targets();
  EXPECT_NE(std::find(targets.begin(), targets.end(), home->_PlayButton.Get()), targets.end());
  ASSERT_TRUE(FocusOn(home->_PlayButton.Get(), Key::MENU_DOWN));
  Press(Key::MENU_DOWN);
  EXPECT_EQ(navigator->Focus(), home->_ShopButton.Get()) << "the one below";
  Press(Key::MENU_UP);
  ASSERT_EQ(navigator->Focus(), home->_PlayButton.Get());

  Press(Key::MENU_OK);
  Seconds(0.5f);
  ASSERT_TRUE(Shown(scene->_gameModeUI.Get())) << "Play pressed: the stage select is open";
  // The focus goes to the pop-up in front; the menu behind is out of reach.
  Press(Key::MENU_DOWN);
  const engine::Selectable* focus = navigator->Focus();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->GetNode().IsChildOf(scene->_gameModeUI->GetNode()));
  for (engine::Selectable* target : navigator->Targets()) {
    EXPECT_TRUE(target->GetNode().IsChildOf(scene->_gameModeUI->GetNode()));
  }

  // Its close button closes it, pressed like any other.
  auto* stages = dynamic_cast<GameModeUI*>(scene->_gameModeUI.Get());
  ASSERT_NE(stages, nullptr);
  ASSERT_TRUE(FocusOn(stages->_CloseButton.Get(), Key::MENU_UP) ||
              FocusOn(stages->_CloseButton.Get(), Key::MENU_RIGHT));
  Press(Key::MENU_OK);
  Seconds(0.5f);
  EXPECT_FALSE(Shown(stages));
  // The east button is the back key: on the home screen it asks before quitting.
  Press(Key::ESCAPE);
  EXPECT_TRUE(scene->AskingToQuit());
}

TEST_F(MenuNavigationTest, LeftAndRightMoveAFocusedSliderAndAPointerHidesTheFrame) {
  VekControlCenter::Instance().FireEvent(UIEvents::EVENT_SETTINGS);
  Seconds(0.5f);
  auto* settings = dynamic_cast<SettingsUI*>(scene->_settingsUI.Get());
  ASSERT_TRUE(Shown(settings));
  Press(Key::MENU_DOWN);
  EXPECT_EQ(navigator->Focus(), settings->_CloseButton.Get()) << "the first, from the top left";
  // Down the right column, along the bottom row, up the left column to the top.
  ASSERT_TRUE(FocusOn(settings->_ChineseToggle.Get(), Key::MENU_DOWN));
  Press(Key::MENU_LEFT);
  EXPECT_EQ(navigator->Focus(), settings->_EnglishToggle.Get());
  ASSERT_TRUE(FocusOn(settings->_MusicSlider.Get(), Key::MENU_UP));
  Press(Key::MENU_LEFT);
  Press(Key::MENU_LEFT);
  EXPECT_EQ(PlayerSettings::MusicVolume(), 80);
  Press(Key::MENU_OK);
  EXPECT_EQ(PlayerSettings::MusicVolume(), 80) << "OK does not jump a slider to its middle";
  EXPECT_TRUE(navigator->FrameShown());
  Tap(*settings->_CloseButton);
  EXPECT_FALSE(navigator->FrameShown());
}

}  // namespace
