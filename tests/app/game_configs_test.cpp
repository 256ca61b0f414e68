/*
 * Checks the sound and language settings directly through GameConfigs, without launching the
 * application. The settings are static state, with the preferences as their stored copy, so
 * ResetState followed by Init plays the part of a restart. No frame is run, so events have to
 * reach the witness during the call that fires them.
 */
#include "app_fixture.h"

#include "bus/vek_control_center.h"
#include "engine/device/device.h"
#include "engine/prefs/player_prefs.h"
#include "services/settings/game_configs.h"

namespace {

class SettingsWitness : public IVekEventObserver {
 public:
  bool OnEvent(const IVekEvent& event) override {
    seen.push_back(event.Name());
    return true;
  }
  std::vector<std::string> seen;
};

class GameConfigsTest : public AppFixture {
 protected:
  // The base set-up opens the preferences first. The witness is registered before a test calls
  // Init, so the events of Init are noted too.
  void SetUp() override {
    AppFixture::SetUp();
    for (auto name : {GameConfigEvents::ENABLE_SOUND, GameConfigEvents::PREFERED_LANGUAGE_CHANGE}) {
      VekControlCenter::Instance().RegisterEventObserver(name, &witness);
    }
  }
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Shared();
  SettingsWitness witness;
};

TEST_F(GameConfigsTest, AFirstLaunchDetectsTheLanguageWithoutStoringIt) {
  struct Case {
    const char* system;
    LanguageEnum expected;
  } cases[] = {{"zh", LanguageEnum::CHINESE},
               {"zh-tw", LanguageEnum::ENGLISH},
               {"de_DE.UTF-8", LanguageEnum::ENGLISH}};
  for (const Case& c : cases) {
    // Forgets the language found in the previous round; otherwise Init would not show what the new
    // system language leads to.
    GameConfigs::ResetState();
    ASSERT_TRUE(engine::Device::SetLanguageOverride(c.system));
    GameConfigs::Init();
    EXPECT_EQ(GameConfigs::Language(), c.expected) << c.system;
    EXPECT_FALSE(prefs.HasKey(GameConfigs::KEY_PREFERED_LANGUAGE));
  }
}

TEST_F(GameConfigsTest, SoundWritesOnlyChangesButAlwaysAnnounces) {
  prefs.SetInt(GameConfigs::KEY_SOUND_ON, 1);
  GameConfigs::Init();
  // Removing the key behind the settings' back makes a write visible: if setting the same value
  // stored anything, the key would be back.
  prefs.DeleteKey(GameConfigs::KEY_SOUND_ON);
  GameConfigs::SetEnableSound(true);
  EXPECT_FALSE(prefs.HasKey(GameConfigs::KEY_SOUND_ON)) << "an unchanged value is not written";
  GameConfigs::SetEnableSound(false);
  // The fallback is 1, so a missing key would fail here; only a stored 0 passes.
  EXPECT_EQ(prefs.GetInt(GameConfigs::KEY_SOUND_ON, 1), 0);
  // Three announcements: one from Init, one from the unchanged true and one from the change to
  // false.
  EXPECT_EQ(std::count(witness.seen.begin(), witness.seen.end(),
                       std::string(GameConfigEvents::ENABLE_SOUND)),
            3);
}

TEST_F(GameConfigsTest, AChosenLanguageSurvivesARestartUntilReset) {
  engine::Device::SetLanguageOverride("zh");
  GameConfigs::Init();
  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  witness.seen.clear();
  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  EXPECT_TRUE(witness.seen.empty()) << "the same language does nothing";

  // Drops the state in memory but not the preferences. The system still says "zh", so English can
  // only come from the stored choice.
  GameConfigs::ResetState();
  GameConfigs::Init();
  EXPECT_EQ(GameConfigs::Language(), LanguageEnum::ENGLISH) << "not overridden by the system";
  // Resetting removes the stored choice and detects the language again, which gives Chinese for
  // "zh".
  GameConfigs::ResetLanguage();
  EXPECT_EQ(GameConfigs::Language(), LanguageEnum::CHINESE);
  EXPECT_FALSE(prefs.HasKey(GameConfigs::KEY_PREFERED_LANGUAGE));
}

TEST_F(GameConfigsTest, UnknownClearsTheLanguageQuietly) {
  GameConfigs::Init();
  // Empties the store and the witness after Init, so whatever is found below was caused by setting
  // UNKNOWN.
  prefs.DeleteAll();
  witness.seen.clear();
  GameConfigs::SetLanguage(LanguageEnum::UNKNOWN);
  EXPECT_EQ(GameConfigs::Language(), LanguageEnum::UNKNOWN);
  EXPECT_TRUE(witness.seen.empty());
  EXPECT_FALSE(prefs.HasKey(GameConfigs::KEY_PREFERED_LANGUAGE));
}

}  // namespace
