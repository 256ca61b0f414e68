/*
 * Checks that player settings are stored, read back, repaired and frozen as the rest of the game
 * expects. A setter changes the shared PlayerSettings state and writes the shared PlayerPrefs in
 * the same call, and key bindings also reach the engine's Input. Restart drops the state in memory
 * and reads the file again, so what is seen afterwards comes from storage. Preferences must be
 * open before PlayerSettings::Init, which the fixture's SetUp takes care of.
 */
#include "services/settings/player_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>

#include <unistd.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "services/settings/play_rules.h"

namespace {

namespace fs = std::filesystem;
using engine::GameAction;
using Device = engine::KeyBindings::Device;

// The stored preferences in a folder of the test's own; a restart reads them from the file.
class PlayerSettingsTest : public ::testing::Test {
 protected:
  // The folder is removed before opening as well as after closing, since a run that was cut short
  // may have left preferences under the same process id, and the tests expect defaults at the
  // start.
  void SetUp() override {
    fs::remove_all(folder);
    prefs().Open(folder);
  }
  void TearDown() override {
    prefs().Close();
    fs::remove_all(folder);
  }
  static engine::PlayerPrefs& prefs() { return engine::PlayerPrefs::Shared(); }
  // The order matters: the preferences are closed and the settings forgotten before the folder is
  // opened again, and Init comes last because it reads from the open preferences. Without
  // ResetState a value kept in memory could pass for one that was stored.
  void Restart() {
    prefs().Close();
    PlayerSettings::ResetState();
    prefs().Open(folder);
    PlayerSettings::Init();
  }

  // The process id in the name keeps test processes that run at the same time out of each other's
  // files.
  fs::path folder =
      fs::temp_directory_path() / ("player-settings-test-" + std::to_string(getpid()));
};

TEST_F(PlayerSettingsTest, EveryChangeIsStoredAtOnceAndSurvivesARestart) {
  engine::Engine engine;
  PlayerSettings::Init();
  EXPECT_EQ(PlayerSettings::MusicVolume(), 100);
  EXPECT_TRUE(PlayerSettings::PauseOnFocusLoss());
  EXPECT_FALSE(PlayerSettings::ForgivingJumps()) << "the arcade rules by default";
  EXPECT_EQ(PlayerSettings::ShakeScale(), 1.0f);

  PlayerSettings::SetMusicVolume(35);
  // 150 lies above the top of the range, so 100 is what must be found after the restart.
  PlayerSettings::SetEffectsVolume(150);
  PlayerSettings::SetFullscreen(true);
  PlayerSettings::SetScreenShake(false);
  PlayerSettings::SetPauseOnFocusLoss(false);
  PlayerSettings::SetForgivingJumps(true);
  ASSERT_TRUE(PlayerSettings::Rebind(Device::KEYBOARD, GameAction::JUMP, "J"));
  ASSERT_TRUE(PlayerSettings::Rebind(Device::CONTROLLER, GameAction::PAUSE, "back"));
  EXPECT_FALSE(prefs().HasPendingChanges()) << "each change is written at once";
  EXPECT_EQ(engine::Input::Of(engine).Bindings(), PlayerSettings::Bindings());

  Restart();
  EXPECT_EQ(PlayerSettings::MusicVolume(), 35);
  EXPECT_EQ(PlayerSettings::EffectsVolume(), 100) << "clamped";
  EXPECT_TRUE(PlayerSettings::Fullscreen());
  EXPECT_EQ(PlayerSettings::ShakeScale(), 0.0f);
  EXPECT_FALSE(PlayerSettings::PauseOnFocusLoss());
  EXPECT_TRUE(PlayerSettings::ForgivingJumps());
  EXPECT_EQ(PlayerSettings::Bindings().ActionFor(Device::KEYBOARD, "J"), GameAction::JUMP);
  EXPECT_EQ(PlayerSettings::Bindings().Of(Device::CONTROLLER, GameAction::PAUSE).front(), "back");
  EXPECT_EQ(engine::Input::Of(engine).Bindings(), PlayerSettings::Bindings()) << "applied again";

  // The rules are taken from the settings as they stand, so the forgiving jumps switched on above
  // must appear in them. Writing them to a map and reading that map back must lose nothing.
  const PlayRules rules = PlayRules::FromSettings();
  EXPECT_TRUE(rules.forgivingJumps);
  EXPECT_EQ(PlayRules::FromMap(rules.ToMap()), rules);
  EXPECT_EQ(PlayRules::FromMap({}), PlayRules{}) << "a rule a replay does not name is default";
}

TEST_F(PlayerSettingsTest, ABadStoredValueFallsBackToItsDefaultWithAWarning) {
  using Stored = std::variant<int, std::string>;
  struct Case {
    std::string_view key;
    // Either type can be stored under any key, so a case can give text to a setting that holds a
    // number and the other way round.
    Stored stored;
    std::function<bool()> isDefault;
  };
  // The values are out of range, of the wrong type, or in conflict, such as key A bound to both
  // left and right. An out-of-range number is replaced by the default, not clamped as in the
  // setter: a stored effects volume of -4 gives 100, not 0.
  const Case cases[] = {
      {PlayerSettings::KEY_MUSIC_VOLUME, 101, [] { return PlayerSettings::MusicVolume() == 100; }},
      {PlayerSettings::KEY_EFFECTS_VOLUME, -4,
       [] { return PlayerSettings::EffectsVolume() == 100; }},
      {PlayerSettings::KEY_EFFECTS_VOLUME, "loud",
       [] { return PlayerSettings::EffectsVolume() == 100; }},
      {PlayerSettings::KEY_FULLSCREEN, 2, [] { return !PlayerSettings::Fullscreen(); }},
      {PlayerSettings::KEY_SCREEN_SHAKE, 7, [] { return PlayerSettings::ScreenShake(); }},
      {PlayerSettings::KEY_PAUSE_ON_FOCUS_LOSS, "yes",
       [] { return PlayerSettings::PauseOnFocusLoss(); }},
      {PlayerSettings::KEY_FORGIVING_JUMPS, -1, [] { return !PlayerSettings::ForgivingJumps(); }},
      {PlayerSettings::KEY_KEYBOARD_BINDINGS, "left=A;right=A;jump=Space;pause=Escape",
       [] { return PlayerSettings::Bindings() == engine::KeyBindings::Defaults(); }},
      {PlayerSettings::KEY_CONTROLLER_BINDINGS, 12,
       [] { return PlayerSettings::Bindings() == engine::KeyBindings::Defaults(); }},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(std::string(bad.key));
    // Clearing the keys leaves one bad value per case, so the default and the warning can be
    // traced to it.
    prefs().DeleteAll();
    if (const int* number = std::get_if<int>(&bad.stored)) {
      prefs().SetInt(bad.key, *number);
    } else {
      prefs().SetString(bad.key, std::get<std::string>(bad.stored));
    }
    // Restart reads from the file, so the bad value has to be written there first.
    prefs().Save();
    // Capturing starts before Restart because the settings are read, and the warning given, inside
    // it.
    engine::LogCapture log;
    Restart();
    EXPECT_TRUE(bad.isDefault());
    EXPECT_TRUE(log.Contains(std::string(bad.key))) << log.Text();
  }
}

TEST_F(PlayerSettingsTest, WhileFrozenNoChangeIsTaken) {
  PlayerSettings::Init();
  PlayerSettings::SetFrozen(true);
  PlayerSettings::SetMusicVolume(10);
  PlayerSettings::SetForgivingJumps(true);
  // Rebind reports the refusal through its result; the setters above return nothing, so theirs
  // shows in the unchanged values and in the key that was never stored.
  EXPECT_FALSE(PlayerSettings::Rebind(Device::KEYBOARD, GameAction::LEFT, "J"));
  EXPECT_EQ(PlayerSettings::MusicVolume(), 100);
  EXPECT_FALSE(PlayerSettings::ForgivingJumps());
  EXPECT_FALSE(prefs().HasKey(PlayerSettings::KEY_MUSIC_VOLUME));
  PlayerSettings::SetFrozen(false);
  PlayerSettings::SetMusicVolume(10);
  EXPECT_EQ(PlayerSettings::MusicVolume(), 10);
}

}  // namespace
