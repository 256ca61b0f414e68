/*
 * Drives the settings pop-up by taps in the running headless application and compares what its
 * controls show with the settings service, the stored preferences and the live key bindings. The
 * fixture goes in the way a player does: the go-home command, the settings button, then half a
 * second of frames. A value set before the pop-up opens tests what it reads, and a value set
 * afterwards tests what it writes. For key bindings, a test taps a row's button to start the wait
 * and then hands the key's name straight to the input's capture.
 */
#include "ui/settings_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "app/game_app_commands.h"
#include "app/home_scene.h"
#include "bus/vek_control_center.h"
#include "content/home_scene_builder.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/home_ui.h"
#include "screens_fixture.h"
#include "services/settings/game_configs.h"
#include "services/settings/player_settings.h"
#include "ui/toggle_button.h"

namespace {

using engine::GameAction;
using Device = engine::KeyBindings::Device;

std::string TextOf(const engine::Handle<engine::Text>& label) {
  return label ? label->GetText() : std::string("<none>");
}

// The settings pop-up opened from the home screen's button.
class SettingsTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    RegisterHomeScene(*engine);
    // The Game scene is registered with an empty builder, since these tests stay on the home
    // screen.
    engine->RegisterScene("Game", [](engine::Engine&) {});
    VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
    Frames(2);
    scene = dynamic_cast<HomeScene*>(app->ActiveScene());
    // A fatal failure in SetUp keeps the test body from running, so the tests use scene without
    // checking it again.
    ASSERT_NE(scene, nullptr);
  }
  // Reads the pop-up from the scene's handle on every call, so a test can close it and open it
  // again. The wait of 0.5 seconds comes to 31 frames.
  SettingsUI& Open() {
    HomeUI& home = *dynamic_cast<HomeUI*>(scene->_activeHomeUI.Get());
    Tap(*home._SettingsButton);
    Seconds(0.5f);
    auto* settings = dynamic_cast<SettingsUI*>(scene->_settingsUI.Get());
    EXPECT_TRUE(settings != nullptr && settings->GetNode().ActiveInHierarchy());
    return *settings;
  }
  // Returns a reference into the pop-up's own list, so labels read through it later show their
  // current text. An action without a row is recorded as a failure, and the first row is returned
  // because the reference has to bind to something.
  const SettingsUI::BindingRow& Row(SettingsUI& settings, GameAction action) {
    for (const SettingsUI::BindingRow& row : settings._Bindings) {
      if (row.Action == action) return row;
    }
    ADD_FAILURE() << "no row for the action";
    return settings._Bindings.front();
  }
  engine::Input& input() { return engine::Input::Of(*engine); }

  HomeScene* scene = nullptr;
};

TEST_F(SettingsTest, ItShowsTheStoredSettingsAndStoresEachChangeAtOnce) {
  PlayerSettings::SetMusicVolume(40);
  PlayerSettings::SetForgivingJumps(true);
  SettingsUI& settings = Open();
  EXPECT_FLOAT_EQ(settings._MusicSlider->Value(), 40.0f);
  EXPECT_EQ(TextOf(settings._MusicValue), "40");
  EXPECT_TRUE(settings._ForgivingToggle->IsOn());
  // The test stored nothing for these four, so they show the defaults.
  EXPECT_TRUE(settings._ShakeToggle->IsOn());
  EXPECT_TRUE(settings._FocusPauseToggle->IsOn());
  EXPECT_TRUE(settings._EnglishToggle->IsOn());
  EXPECT_FALSE(settings._ChineseToggle->IsOn());

  // A fractional slider position is stored as a whole number: 25.4 becomes 25, and the label shows
  // the same 25.
  settings._EffectsSlider->SetValue(25.4f);
  EXPECT_EQ(PlayerSettings::EffectsVolume(), 25);
  EXPECT_EQ(TextOf(settings._EffectsValue), "25");
  Tap(*settings._ShakeToggle);
  Tap(*settings._FullscreenToggle);
  EXPECT_FALSE(PlayerSettings::ScreenShake());
  EXPECT_TRUE(PlayerSettings::Fullscreen());
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Shared();
  // The fallback of -1 tells an absent key from a stored 0, which is what switched-off screen
  // shake writes.
  EXPECT_EQ(prefs.GetInt(PlayerSettings::KEY_EFFECTS_VOLUME, -1), 25);
  EXPECT_EQ(prefs.GetInt(PlayerSettings::KEY_SCREEN_SHAKE, -1), 0);
  // The pop-up is still open here, so the changes were written out without waiting for it to
  // close.
  EXPECT_FALSE(prefs.HasPendingChanges());

  // The display language: chosen here, it is stored and the labels follow.
  Tap(*settings._ChineseToggle);
  EXPECT_EQ(GameConfigs::Language(), LanguageEnum::CHINESE);
  EXPECT_EQ(prefs.GetInt(GameConfigs::KEY_PREFERED_LANGUAGE, 0),
            static_cast<int>(LanguageEnum::CHINESE));
  EXPECT_TRUE(settings._ChineseToggle->IsOn());
  EXPECT_FALSE(settings._EnglishToggle->IsOn());
  EXPECT_EQ(TextOf(Row(settings, GameAction::PAUSE).KeysText), "Esc 键");
  Tap(*settings._ChineseToggle);
  EXPECT_EQ(GameConfigs::Language(), LanguageEnum::CHINESE) << "choosing it again keeps it";
}

TEST_F(SettingsTest, ChangeBindsTheNextKeyAndSwapsItWithTheActionThatHeldIt) {
  SettingsUI& settings = Open();
  const SettingsUI::BindingRow& jump = Row(settings, GameAction::JUMP);
  EXPECT_EQ(TextOf(jump.KeysText), "Space / W / Up");
  EXPECT_EQ(TextOf(jump.ButtonsText), "A");
  Tap(*jump.KeysButton);
  EXPECT_TRUE(settings.WaitingForBinding());
  EXPECT_NE(TextOf(settings._PromptText).find("Jump"), std::string::npos);
  // A controller button while a key is awaited: it goes on waiting.
  EXPECT_TRUE(input().Capture(Device::CONTROLLER, "x"));
  EXPECT_TRUE(settings.WaitingForBinding());
  // D is the first key of RIGHT and Space the first of JUMP. The two trade places and the other
  // keys stay where they were: JUMP reads "D / W / Up" and RIGHT "Space / Right".
  EXPECT_TRUE(input().Capture(Device::KEYBOARD, "D"));
  EXPECT_FALSE(settings.WaitingForBinding());
  EXPECT_EQ(TextOf(jump.KeysText), "D / W / Up");
  EXPECT_EQ(TextOf(Row(settings, GameAction::RIGHT).KeysText), "Space / Right");
  // The bindings in use and the stored ones have to agree after a change.
  EXPECT_EQ(input().Bindings(), PlayerSettings::Bindings());
  EXPECT_EQ(TextOf(settings._PromptText), "");

  // Change again stops waiting and binds nothing; closing does too.
  Tap(*jump.ButtonsButton);
  Tap(*jump.ButtonsButton);
  EXPECT_FALSE(settings.WaitingForBinding());
  EXPECT_FALSE(input().Capturing());
  // Starts a new wait, so that closing the pop-up has one to cancel.
  Tap(*jump.ButtonsButton);
  Tap(*settings._CloseButton);
  Seconds(0.5f);
  EXPECT_FALSE(input().Capturing());

  SettingsUI& again = Open();
  Tap(*again._ResetBindingsButton);
  EXPECT_EQ(PlayerSettings::Bindings(), engine::KeyBindings::Defaults());
  // D is back with RIGHT, so the reset also undid the other half of the swap.
  EXPECT_EQ(TextOf(Row(again, GameAction::RIGHT).KeysText), "D / Right");
}

}  // namespace
