/*
 * Checks what the engine reports about the machine it runs on: language, data folder, platform and
 * screen size. Device keeps its overrides and the screen size in static state, and the language
 * and data folder also come from environment variables, so a test could leak into the next one.
 * The two fixtures therefore save the variables they touch, clear the overrides and put the old
 * values back, while the screen test restores its size itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace {

using engine::Device;
using engine::SystemLanguage;

struct LocaleCase {
  const char* locale;
  SystemLanguage expected;
};

TEST(LanguageFromLocale, MapsLocaleNamesAndTags) {
  // The cases fix these rules: letter case, "-" or "_", and an encoding or "@" suffix make no
  // difference; a script tag beats the region, so zh-Hans-HK is simplified although zh_HK is
  // traditional; plain zh is simplified. The language part must match whole, so "zhx" is unknown.
  const LocaleCase cases[] = {
      {"zh_CN.UTF-8", SystemLanguage::CHINESE_SIMPLIFIED},
      {"zh_SG", SystemLanguage::CHINESE_SIMPLIFIED},
      {"zh", SystemLanguage::CHINESE_SIMPLIFIED},
      {"zh-Hans-HK", SystemLanguage::CHINESE_SIMPLIFIED},
      {"zh_TW.UTF-8", SystemLanguage::CHINESE_TRADITIONAL},
      {"zh_HK.Big5-HKSCS", SystemLanguage::CHINESE_TRADITIONAL},
      {"zh-tw", SystemLanguage::CHINESE_TRADITIONAL},
      {"ZH-Hant", SystemLanguage::CHINESE_TRADITIONAL},
      {"en_US.UTF-8", SystemLanguage::ENGLISH},
      {"en", SystemLanguage::ENGLISH},
      {"de_DE@euro", SystemLanguage::GERMAN},
      {"ja_JP.eucJP", SystemLanguage::JAPANESE},
      {"nb_NO", SystemLanguage::NORWEGIAN},
      {"C", SystemLanguage::UNKNOWN},
      {"C.UTF-8", SystemLanguage::UNKNOWN},
      {"POSIX", SystemLanguage::UNKNOWN},
      {"", SystemLanguage::UNKNOWN},
      {"xx_YY", SystemLanguage::UNKNOWN},
      {"zhx", SystemLanguage::UNKNOWN},
  };
  for (const LocaleCase& entry : cases) {
    EXPECT_EQ(engine::LanguageFromLocale(entry.locale), entry.expected) << entry.locale;
  }
}

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : NAMES) {
      // The value is copied into a string before the variable is unset, as the pointer from getenv
      // may not outlive that.
      if (const char* value = std::getenv(name)) _saved[Index(name)] = value;
      unsetenv(name);
    }
    // An override would hide the locale variables the tests set.
    Device::ClearLanguageOverride();
  }
  void TearDown() override {
    for (const char* name : NAMES) {
      // A variable that was not set before is removed again, not set to an empty text.
      if (_saved[Index(name)]) {
        setenv(name, _saved[Index(name)]->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    Device::ClearLanguageOverride();
  }

 private:
  static constexpr const char* NAMES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  static std::size_t Index(const char* name) {
    for (std::size_t i = 0; i < 3; ++i) {
      if (std::string(NAMES[i]) == name) return i;
    }
    // Not reached by the calls here, which pass names taken from NAMES.
    return 0;
  }
  // One slot for each entry of NAMES, in the same order; an empty slot means the variable was not
  // set.
  std::optional<std::string> _saved[3];
};

TEST_F(LocaleEnvironment, FirstSetVariableDecidesInPosixOrder) {
  EXPECT_EQ(Device::Language(), SystemLanguage::UNKNOWN) << "no locale at all";
  // From here on variables are added from the weakest to the strongest, so each change in the
  // answer shows the newer one taking over.
  setenv("LANG", "zh_TW.UTF-8", 1);
  EXPECT_EQ(Device::Language(), SystemLanguage::CHINESE_TRADITIONAL);
  setenv("LC_MESSAGES", "fr_FR.UTF-8", 1);
  EXPECT_EQ(Device::Language(), SystemLanguage::FRENCH);
  setenv("LC_ALL", "", 1);
  EXPECT_EQ(Device::Language(), SystemLanguage::FRENCH) << "an empty variable is not set";
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  EXPECT_EQ(Device::Language(), SystemLanguage::CHINESE_SIMPLIFIED);
}

TEST_F(LocaleEnvironment, OverrideWinsOverTheLocaleUntilCleared) {
  setenv("LANG", "de_DE.UTF-8", 1);
  const LocaleCase options[] = {
      {"zh", SystemLanguage::CHINESE_SIMPLIFIED},
      {"zh-tw", SystemLanguage::CHINESE_TRADITIONAL},
      {"en", SystemLanguage::ENGLISH},
  };
  for (const LocaleCase& option : options) {
    ASSERT_TRUE(Device::SetLanguageOverride(option.locale)) << option.locale;
    EXPECT_EQ(Device::Language(), option.expected) << option.locale;
  }
  // A refused code returns false and leaves the "en" of the loop's last round in force.
  EXPECT_FALSE(Device::SetLanguageOverride("klingon"));
  EXPECT_EQ(Device::Language(), SystemLanguage::ENGLISH) << "a bad code keeps the override";
  Device::ClearLanguageOverride();
  // With the override gone the answer comes from LANG again, which stayed German throughout.
  EXPECT_EQ(Device::Language(), SystemLanguage::GERMAN);
}

class DataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs going on at the same time out of each other's folder.
    _root = std::filesystem::temp_directory_path() /
            ("drellin-device-test-" + std::to_string(getpid()));
    // Removes what an earlier run with the same process id may have left; the folder is not
    // created here, because the tests check who creates it.
    std::filesystem::remove_all(_root);
    if (const char* value = std::getenv("XDG_DATA_HOME")) _savedXdg = value;
  }
  void TearDown() override {
    // An empty path clears the override, so the next test starts from the environment.
    Device::SetDataFolderOverride({});
    if (_savedXdg) {
      setenv("XDG_DATA_HOME", _savedXdg->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    std::filesystem::remove_all(_root);
  }
  std::filesystem::path _root;

 private:
  std::optional<std::string> _savedXdg;
};

TEST_F(DataFolder, XdgDataHomeGetsADrellinFolderCreatedOnFirstUse) {
  setenv("XDG_DATA_HOME", _root.c_str(), 1);
  // Asking for the location only works out the path; PersistentDataPath also makes the folder.
  EXPECT_EQ(Device::DataFolderLocation(), _root / "drellin");
  EXPECT_FALSE(std::filesystem::exists(_root / "drellin")) << "only the use creates it";
  EXPECT_EQ(Device::PersistentDataPath(), _root / "drellin");
  EXPECT_TRUE(std::filesystem::is_directory(_root / "drellin"));
  std::filesystem::remove_all(_root);
  // The folder is checked at each call, not just at the first, so losing it during a run is made
  // good.
  EXPECT_EQ(Device::PersistentDataPath(), _root / "drellin");
  EXPECT_TRUE(std::filesystem::is_directory(_root / "drellin")) << "made again when removed";

  setenv("XDG_DATA_HOME", "relative/path", 1);
  EXPECT_NE(Device::DataFolderLocation(), std::filesystem::path("relative/path/drellin"))
      << "a relative XDG_DATA_HOME is ignored";
  EXPECT_EQ(Device::DataFolderLocation().filename(), "drellin");
}

TEST_F(DataFolder, OverrideIsUsedAsIsAndClearedByEmpty) {
  setenv("XDG_DATA_HOME", (_root / "xdg").c_str(), 1);
  // Unlike XDG_DATA_HOME, an override gets no "drellin" added, and missing parent folders are made
  // too.
  Device::SetDataFolderOverride(_root / "saves" / "deep");
  EXPECT_EQ(Device::PersistentDataPath(), _root / "saves" / "deep");
  EXPECT_TRUE(std::filesystem::is_directory(_root / "saves" / "deep"));
  Device::SetDataFolderOverride({});
  EXPECT_EQ(Device::PersistentDataPath(), _root / "xdg" / "drellin");
}

TEST_F(DataFolder, FolderThatCannotBeMadeIsAnErrorNamingIt) {
  std::filesystem::create_directories(_root);
  std::ofstream(_root / "plain-file") << "not a folder";
  // A path below a plain file can never become a folder, so creation fails whatever rights the
  // test runs with.
  const std::filesystem::path blocked = _root / "plain-file" / "saves";
  Device::SetDataFolderOverride(blocked);
  engine::LogCapture log;
  EXPECT_EQ(Device::PersistentDataPath(), std::nullopt);
  EXPECT_TRUE(log.Contains("Cannot create the data folder " + blocked.string())) << log.Text();

  Device::SetDataFolderOverride(_root / "plain-file");
  EXPECT_EQ(Device::PersistentDataPath(), std::nullopt) << "a file in the folder's place";
}

TEST(Device, DesktopFactsAndScreenSize) {
  EXPECT_FALSE(Device::IsMobilePlatform());
  EXPECT_FALSE(Device::ApplicationVersion().empty());
  // This is the size before anything has set one, so it holds only while no earlier test in the
  // same process has changed it.
  EXPECT_EQ(Device::ScreenWidth(), 1136);
  EXPECT_EQ(Device::ScreenHeight(), 640);
  Device::SetScreenSize(0, 0);
  EXPECT_EQ(Device::ScreenWidth(), 1136) << "a minimised window keeps the last size";
  Device::SetScreenSize(1920, 1080);
  EXPECT_EQ(Device::ScreenWidth(), 1920);
  EXPECT_EQ(Device::ScreenHeight(), 1080);
  // Puts the starting size back for whatever runs later in this process.
  Device::SetScreenSize(1136, 640);
}

}  // namespace
