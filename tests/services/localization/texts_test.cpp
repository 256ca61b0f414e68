/*
 * Checks how texts are loaded from one JSON file per language and how a lookup picks its language
 * or falls back. The fixture's tests write en.json and zh.json into a temporary folder and load
 * them into a manager of their own. The later tests go through Texts, which reads the shared
 * manager, so each first puts in its strings with SetStrings. The chosen language and the device
 * override are not put back after a test, so a test sets those its result depends on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "services/localization/texts.h"
#include "services/localization/vek_localization_manager.h"
#include "services/settings/game_configs.h"

namespace {

using engine::SystemLanguage;

// A texts folder of its own, removed with the test.
class TextsFolderTest : public ::testing::Test {
 protected:
  // The test's name is part of the folder's name, so two tests of this fixture never write into
  // the same folder.
  TextsFolderTest()
      : _folder(std::filesystem::temp_directory_path() /
                ("drellin-texts-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(_folder);
  }
  ~TextsFolderTest() override { std::filesystem::remove_all(_folder); }

  void Write(const std::string& name, const std::string& text) {
    // Binary mode keeps the UTF-8 bytes as given. The stream is a temporary, so the file is closed
    // and complete when the statement ends and Load can read it at once.
    std::ofstream(_folder / name, std::ios::binary) << text;
  }
  // Returns the error text, "" after a success. The check inside ties both answers together: a
  // load succeeds exactly when it leaves the error empty.
  std::string Load() {
    std::string error;
    const bool loaded = manager.Load(_folder, error);
    EXPECT_EQ(loaded, error.empty()) << error;
    return error;
  }

  std::filesystem::path _folder;
  VekLocalizationManager manager;
};

TEST_F(TextsFolderTest, EachLanguageReadsItsFileAndOthersReadTheDefault) {
  Write("en.json", R"({"hud.score": "Score", "pad.jump": "JUMP"})");
  // The keys stand in another order than in en.json, so texts must be matched by key and not by
  // position.
  Write("zh.json", R"({"pad.jump": "跳", "hud.score": "分数"})");
  ASSERT_EQ(Load(), "");
  EXPECT_EQ(manager.GetString("pad.jump", SystemLanguage::ENGLISH), "JUMP");
  EXPECT_EQ(manager.GetString("pad.jump", SystemLanguage::CHINESE_SIMPLIFIED), "跳");
  // Traditional Chinese has no table of its own, nor has German.
  EXPECT_EQ(manager.GetString("hud.score", SystemLanguage::CHINESE_TRADITIONAL), "Score");
  EXPECT_EQ(manager.GetString("hud.score", SystemLanguage::GERMAN), "Score");
  EXPECT_TRUE(manager.HasString("hud.score"));
}

TEST_F(TextsFolderTest, AFaultyFileIsNamedAndKeepsTheTablesAsTheyWere) {
  Write("en.json", R"({"a": "A"})");
  Write("zh.json", R"({"a": "甲"})");
  ASSERT_EQ(Load(), "");
  // Each row breaks one thing and names the file to be blamed. A null `en` means there is no
  // en.json. A key found in one file only is blamed on the file that lacks it: "b" on zh.json, "c"
  // on en.json.
  const struct {
    const char* en;
    const char* zh;
    const char* file;
    const char* fault;
  } cases[] = {
      {nullptr, R"({"a": "甲"})", "en.json", "cannot be read"},
      {R"({"a": "A")", R"({"a": "甲"})", "en.json", "not valid JSON"},
      {R"(["A"])", R"({"a": "甲"})", "en.json", "not a JSON object"},
      {R"({"a": "A"})", R"({"a": 1})", "zh.json", "\"a\" is not a text"},
      {R"({"a": "A", "b": "B"})", R"({"a": "甲"})", "zh.json", "no text for \"b\""},
      {R"({"a": "A"})", R"({"a": "甲", "c": "丙"})", "en.json", "no text for \"c\""},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(_folder / "en.json");
    if (c.en != nullptr) Write("en.json", c.en);
    Write("zh.json", c.zh);
    const std::string error = Load();
    EXPECT_NE(error.find((_folder / c.file).string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    // The fourth row's zh.json holds the number 1 for "a", so 甲 can only come from the good load
    // before the loop.
    EXPECT_EQ(manager.GetString("a", SystemLanguage::CHINESE_SIMPLIFIED), "甲");
  }
}

TEST(TextsTest, AMissingKeyShowsTheKeyAndIsReportedOnce) {
  VekLocalizationManager::Shared().SetStrings({});
  engine::LogCapture log;
  EXPECT_EQ(Texts::Get("shop.nothing"), "shop.nothing");
  EXPECT_EQ(Texts::Get("shop.nothing", LanguageEnum::CHINESE), "shop.nothing");
  const std::string once = log.Text();
  EXPECT_NE(once.find("shop.nothing"), std::string::npos);
  // The same first and last position means one occurrence, so the second lookup, though in another
  // language, added no report.
  EXPECT_EQ(once.find("shop.nothing"), once.rfind("shop.nothing")) << once;
}

TEST(TextsTest, FormatFillsTheDisplayLanguagesTextOrShowsTheKey) {
  // The values of a key stand in the order English, Chinese. The second key's placeholder has no
  // closing brace, so it cannot be formatted in either language.
  VekLocalizationManager::Shared().SetStrings(
      {{{"result.coin_reward", {"+{0} Coins", "+{0} 金币"}}},
       {{"result.broken", {"+{0 Coins", "+{0 金币"}}}});
  GameConfigs::SetLanguage(LanguageEnum::CHINESE);
  EXPECT_EQ(Texts::Format("result.coin_reward", 24), "+24 金币");
  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  EXPECT_EQ(Texts::Format("result.coin_reward", 24), "+24 Coins");
  engine::LogCapture log;
  EXPECT_EQ(Texts::Format("result.broken", 24), "result.broken");
  EXPECT_EQ(Texts::Format("result.broken", 24), "result.broken");
  EXPECT_EQ(log.Text().find("result.broken"), log.Text().rfind("result.broken")) << log.Text();
}

TEST(TextsTest, DeviceTextsFollowTheDeviceNotTheChosenLanguage) {
  VekLocalizationManager::Shared().SetStrings({{{"hud.recording", {"REC", "录像中"}}}});
  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  // The device says "zh" while the player chose English, then "zh-tw" while the player chose
  // Chinese. Both times the device wins, and "zh-tw" reads the English text.
  engine::Device::SetLanguageOverride("zh");
  EXPECT_EQ(Texts::ForDevice("hud.recording"), "录像中");
  GameConfigs::SetLanguage(LanguageEnum::CHINESE);
  engine::Device::SetLanguageOverride("zh-tw");
  EXPECT_EQ(Texts::ForDevice("hud.recording"), "REC");
}

// Every Chinese text has Chinese in it, except the marks both languages share.
TEST(ShippedTextsTest, BothFilesLoadAndTheChineseTextsAreChinese) {
  VekLocalizationManager manager;
  std::string error;
  ASSERT_TRUE(manager.Load(SHIPPED_TEXTS, error)) << error;
  // Over an empty table the loop would pass without checking anything.
  ASSERT_FALSE(manager._Strings.empty());
  for (const auto& resource : manager._Strings) {
    const std::string& english = resource.Values()[0];
    // Searching for single bytes is enough: UTF-8 continuation bytes lie between 0x80 and 0xbf, so
    // the bytes searched for below can only begin a character.
    const std::string& chinese = resource.Values()[1];
    // UTF-8 lead bytes of the CJK blocks: U+3000-U+9FFF and the full-width forms.
    const bool hasChinese =
        chinese.find_first_of("\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xef") != std::string::npos;
    EXPECT_TRUE(hasChinese || chinese == english) << resource.Key << ": " << chinese;
  }
}

}  // namespace
