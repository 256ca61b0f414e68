/*
 * Checks that images, buttons and labels follow the preferred language. GameConfigs::SetLanguage
 * stores the choice and announces it through VekControlCenter, and each localized component then
 * looks up its entry for that language and changes the UIImage, Button or Text on its own node.
 * Until a language is known, the authored content stays. The stored choice outlives a single test,
 * so it has to be cleared after each one.
 */
#include <gtest/gtest.h>

#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "services/localization/vek_auto_localization_button.h"
#include "services/localization/vek_auto_localization_image.h"
#include "services/localization/vek_auto_localization_text.h"
#include "services/localization/vek_localization_manager.h"
#include "services/settings/game_configs.h"

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  // A language left in the preferences would be known from the start in the next test and spoil
  // those that expect the authored look first.
  void TearDown() override { engine::PlayerPrefs::Shared().DeleteAll(); }

  // An image dressed "en" / "zh" by language, showing "layout" as authored.
  VekAutoLocalizationImage& LocalizedImage() {
    engine::Node& node = engine.CreateNode("title");
    node.AddComponent<engine::UIImage>("layout");
    auto& localized = node.AddComponent<VekAutoLocalizationImage>();
    localized._localizedTextures = {{LanguageEnum::ENGLISH, "en"}, {LanguageEnum::CHINESE, "zh"}};
    return localized;
  }
  // Finds the image on the component's own node, so a button or a localizing component can be
  // passed as well.
  static const std::string& SpriteOf(const engine::Component& c) {
    return c.GetComponent<engine::UIImage>()->Sprite();
  }

  engine::Engine engine;
};

TEST_F(LocalizationTest, ImageWaitsForAKnownLanguageThenFollowsItsChanges) {
  VekAutoLocalizationImage& image = LocalizedImage();
  EXPECT_EQ(SpriteOf(image), "layout");

  GameConfigs::SetLanguage(LanguageEnum::CHINESE);
  EXPECT_EQ(SpriteOf(image), "zh");

  // A change while disabled is applied as soon as it is enabled again.
  image.GetNode().SetActive(false);
  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  // The disabled image misses the change and keeps its old sprite. It catches up on being enabled,
  // by comparing with the stored language.
  EXPECT_EQ(SpriteOf(image), "zh");
  image.GetNode().SetActive(true);
  EXPECT_EQ(SpriteOf(image), "en");
  EXPECT_EQ(image.CurrentLanguage(), LanguageEnum::ENGLISH);
}

TEST_F(LocalizationTest, TheLanguageAlreadyShownTouchesNothing) {
  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  VekAutoLocalizationImage& image = LocalizedImage();
  // Acts as a marker: if the event applied the language again, the sprite would go back to "en".
  image.GetComponent<engine::UIImage>()->SetSprite("changed-by-hand");
  // Fired directly, so the component surely receives an event that names the language it already
  // shows.
  VekControlCenter::Instance().FireEvent(GameConfigsEvents::PREFERED_LANGUAGE_CHANGE,
                                         LanguageEnum::ENGLISH);
  EXPECT_EQ(SpriteOf(image), "changed-by-hand");
}

TEST_F(LocalizationTest, FirstConfigOfTheLanguageDecidesEvenWithoutASprite) {
  engine::Node& node = engine.CreateNode("title");
  node.AddComponent<engine::UIImage>("layout");
  auto& image = node.AddComponent<VekAutoLocalizationImage>();
  // The search ends at the first entry for Chinese. Its empty sprite leaves the image alone, and
  // the usable "zh" behind it is not tried.
  image._localizedTextures = {{LanguageEnum::CHINESE, ""}, {LanguageEnum::CHINESE, "zh"}};
  GameConfigs::SetLanguage(LanguageEnum::CHINESE);
  EXPECT_EQ(SpriteOf(image), "layout");
}

TEST_F(LocalizationTest, ButtonWithoutNormalSpriteKeepsItsImageButGetsItsStateSprites) {
  engine::Node& node = engine.CreateNode("play");
  node.AddComponent<engine::UIImage>("layout");
  auto& button = node.AddComponent<engine::Button>();
  button.SetSpriteState({"hover", "old-pressed", "old-disabled"});
  auto& localized = node.AddComponent<VekAutoLocalizationButton>();
  // The two entries differ in kind: English has sprites, some of them empty, while Chinese has
  // none at all.
  localized._localizedTextures = {{LanguageEnum::ENGLISH, ButtonSprites{"", "en-down", ""}},
                                  {LanguageEnum::CHINESE, std::nullopt}};

  GameConfigs::SetLanguage(LanguageEnum::CHINESE);  // no sprites given: nothing changes
  EXPECT_EQ(button.GetSpriteState().pressedSprite, "old-pressed");

  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  EXPECT_EQ(SpriteOf(button), "layout");
  // The state sprites are replaced as a set, so the empty names overwrite "hover" and
  // "old-disabled". An empty normal sprite, by contrast, leaves the image as it was.
  EXPECT_EQ(button.GetSpriteState(), (engine::SpriteState{"", "en-down", ""}));
}

TEST_F(LocalizationTest, ButtonTakesItsNormalSprite) {
  engine::Node& node = engine.CreateNode("play");
  node.AddComponent<engine::UIImage>("layout");
  node.AddComponent<engine::Button>();
  auto& localized = node.AddComponent<VekAutoLocalizationButton>();
  localized._localizedTextures = {
      {LanguageEnum::ENGLISH, ButtonSprites{"en", "en-down", "en-off"}}};
  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  EXPECT_EQ(SpriteOf(localized), "en");
}

TEST_F(LocalizationTest, LabelShowsTheTextOfItsKeyInTheLanguage) {
  // The texts of a key stand in language order, English first and Chinese second.
  VekLocalizationManager::Shared().SetStrings({{{"shop.title", {"Shop", "商店"}}}});
  engine::Node& node = engine.CreateNode("caption");
  auto& text = node.AddComponent<engine::Text>("as laid out");
  auto& localized = node.AddComponent<VekAutoLocalizationText>();
  // The key is set after the component was added; that is soon enough, because the text is looked
  // up when the language changes.
  localized._textKey = "shop.title";
  EXPECT_EQ(text.GetText(), "as laid out");
  GameConfigs::SetLanguage(LanguageEnum::CHINESE);
  EXPECT_EQ(text.GetText(), "商店");
  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  EXPECT_EQ(text.GetText(), "Shop");
}

}  // namespace
