/*
 * Checks the settings file the program ships with and the messages given for broken ones. Load
 * reads a file and publishes it through Current, while Parse takes the text and a name for its
 * messages, fills the object it is given, and so needs no file. Both return false on failure and
 * put the reason in error.
 */
#include <gtest/gtest.h>

#include "services/settings/build_settings.h"

namespace {

TEST(BuildSettingsTest, TheShippedFileIsValid) {
  std::string error;
  ASSERT_TRUE(BuildSettings::Load(SHIPPED_SETTINGS, error)) << error;
  const BuildSettings& shipped = BuildSettings::Current();
  EXPECT_EQ(shipped.valueStoreKey.size(), 27u);
  EXPECT_EQ(shipped.DisplayTitle(LanguageEnum::CHINESE), "德瑞林");
  EXPECT_EQ(shipped.DisplayTitle(LanguageEnum::ENGLISH), "Drellin");
  EXPECT_EQ(shipped.analyticsChannel, "GooglePlay");
}

TEST(BuildSettingsTest, BadFilesAreClearErrors) {
  // This text must parse, because each later case but the first two is a copy of it with one piece
  // replaced; an unrelated mistake here would hide what those cases test.
  const std::string valid =
      R"({"displayTitle":"德|D","valueStoreKey":"1234567890123456/1234567890",)"
      R"("valueStoreDefaultKey":"abcdefgh","bannerAdUnitId":"b","interstitialAdUnitId":"i",)"
      R"("analyticsAppKeyAndroid":"k","analyticsAppKeyIos":"kd","analyticsChannel":"c"})";
  const std::string title = "德|D";
  struct Case {
    std::string text;
    // A part of the message is enough, so the rest of the wording may change.
    std::string expected;
  } cases[] = {
      {"{not json", "settings.json: not a JSON object"},
      {R"({"displayTitle":"D"})", "\"valueStoreKey\" is missing"},
      {std::string(valid).replace(valid.find("3456/"), 5, "345a/"), "must be 16 digits"},
      {std::string(valid).replace(valid.find(title), title.size(), "D"),
       "\"displayTitle\" must be"},
      {std::string(valid).replace(valid.find(title), title.size(), "|D"),
       "\"displayTitle\" must be"},
      {std::string(valid).replace(valid.find(title), title.size(), "德|"),
       "\"displayTitle\" must be"},
      {std::string(valid).replace(valid.find(title), title.size(), "德|D|E"),
       "\"displayTitle\" must be"},
  };
  // The valid text is parsed first, to show that the failures below come from the replaced piece.
  // The slash in "3456/" picks the end of the 16 digits rather than the earlier 3456, and the key
  // keeps its length, so just the letter is wrong.
  BuildSettings parsed;
  std::string error;
  EXPECT_TRUE(BuildSettings::Parse(valid, "settings.json", parsed, error)) << error;
  for (const Case& bad : cases) {
    error.clear();
    EXPECT_FALSE(BuildSettings::Parse(bad.text, "settings.json", parsed, error));
    EXPECT_NE(error.find(bad.expected), std::string::npos) << error;
  }
  EXPECT_FALSE(BuildSettings::Load("/nonexistent/settings.json", error));
  EXPECT_NE(error.find("/nonexistent/settings.json"), std::string::npos);
}

}  // namespace
