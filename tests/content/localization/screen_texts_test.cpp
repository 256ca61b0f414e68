// Every screen drawn headless in each language: each label's text must fit its box and the font
// must have every character of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_app_commands.h"
#include "app/game_scene.h"
#include "app/home_scene.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "content/game_launcher.h"
#include "content/game_scene_builder.h"
#include "content/home_scene_builder.h"
#include "content/result_screen_layout.h"
#include "content/screen_layouts.h"
#include "content/screens/screens_fixture.h"
#include "data/language_enum.h"
#include "engine/ads/ads_overlay.h"
#include "engine/core/node.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/game_counter.h"
#include "services/localization/vek_localization_manager.h"
#include "services/settings/game_configs.h"
#include "ui/ui_events.h"
#include "ui/ui_utils.h"

namespace {

// One run of the whole suite: `name` becomes the suffix of each test's name, `display` is the
// language set in the game's own settings, and `device` is what the system reports. The two are
// kept apart because different texts follow each.
struct Language {
  const char* name;
  LanguageEnum display;
  // The device's own language: the recording mark follows it.
  const char* device;
};

// GoogleTest prints the parameter through this operator when a test fails, so the message names
// the language instead of dumping bytes.
std::ostream& operator<<(std::ostream& out, const Language& language) {
  return out << language.name;
}

// Climbs to the root by recursion and joins the names on the way back, so a failing label reads
// like "Canvas/Window/Title" and can be told from others with the same name.
std::string PathOf(const engine::Node& node) {
  const engine::Node* parent = node.Parent();
  return parent != nullptr ? PathOf(*parent) + "/" + node.Name() : node.Name();
}

// Latin letters and no Chinese, and not one of the texts both languages share ("App Store").
bool EnglishOnly(const std::string& text) {
  // Only plain ASCII letters count as Latin, so a score such as "99999" never qualifies and may
  // stand in the Chinese game.
  const bool latin = std::any_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
  // UTF-8 lead bytes of the CJK blocks and the full-width forms.
  const bool chinese = text.find_first_of("\xe3\xe4\xe5\xe6\xe7\xe8\xe9\xef") != std::string::npos;
  // A text that mixes both scripts is let through here: one Chinese character is enough to count
  // it as translated.
  if (!latin || chinese) return false;
  // The two values of a resource are its wordings in the two languages. When they are equal the
  // text is right in both games, but the match is on the whole label: a shared text with something
  // added to it is not recognised.
  for (const auto& resource : VekLocalizationManager::Shared()._Strings) {
    if (resource.Values()[0] == resource.Values()[1] && resource.Values()[0] == text) return false;
  }
  return true;
}

// Runs each test once per language on the real home and game scenes. A test opens its screens
// first and calls CheckLabels once at the end, since that call walks all labels loaded by then.
class ScreenTextsTest : public ScreensFixture, public ::testing::WithParamInterface<Language> {
 protected:
  // Both languages are set before any scene is entered, so the screens are built in the language
  // under test. The base set-up comes first because the registrations need its engine.
  void SetUp() override {
    ScreensFixture::SetUp();
    engine::Device::SetLanguageOverride(GetParam().device);
    GameConfigs::SetLanguage(GetParam().display);
    RegisterHomeScene(*engine);
    std::string error;
    ASSERT_TRUE(RegisterGameScene(*engine, error)) << error;
  }

  engine::Renderer& renderer() { return engine::Renderer::Of(*engine); }

  // One text drawn in a box `width` reference pixels wide.
  void Check(const std::string& where, const std::string& text, float fontSize, float width) {
    // An empty label has nothing to measure and is not counted, so blank labels cannot help a test
    // reach its minimum of checked texts.
    if (text.empty()) return;
    ++checked;
    if (GetParam().display == LanguageEnum::CHINESE) {
      EXPECT_FALSE(EnglishOnly(text)) << where << ": \"" << text << "\" in the Chinese game";
    }
    EXPECT_LE(renderer().MeasureText(text, fontSize).x, width)
        << where << ": \"" << text << "\" at " << fontSize << " px overflows its " << width
        << " px box";
    // The result is optional, and without a value the question of missing characters has no
    // answer. The ASSERT then leaves only this call; the caller goes on with its next label.
    const auto missing = renderer().MissingGlyphs(text);
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(*missing, "") << where << ": the font cannot draw these characters of \"" << text
                            << "\"";
  }
  // Every label of the loaded scenes, shown or hidden (a hidden one may be shown later), with the
  // frame drawn: the screens get there without drawing, which would only slow the test.
  void CheckLabels() {
    // If the offscreen target cannot be opened, only this helper returns. `checked` then stays
    // where it was, so the count expected by the test fails as well.
    ASSERT_TRUE(renderer().OpenOffscreen());
    Frames(1);
    for (engine::Node* root : engine->RootNodes()) {
      for (engine::Text* label : root->GetComponentsInChildren<engine::Text>(true)) {
        const engine::Rect box = engine::RectTransform::CanvasRectOf(label->GetNode());
        Check(PathOf(label->GetNode()), label->GetText(), static_cast<float>(label->FontSize()),
              box.width);
      }
    }
  }
  // The key is held for one frame and released for another, so a later call is a new press and not
  // the same one still held.
  void PressBack() {
    engine::Input& input = engine::Input::Of(*engine);
    input.PressKey(engine::Key::ESCAPE);
    Frames(1);
    input.ReleaseKey(engine::Key::ESCAPE);
    Frames(1);
  }

  // Number of non-empty texts checked so far. GoogleTest builds a new fixture for each test, so it
  // starts at 0 each time.
  int checked = 0;
};

TEST_P(ScreenTextsTest, TheHomeMenuAndEveryPopupFitTheirTexts) {
  VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
  Frames(2);
  ASSERT_EQ(engine->ActiveSceneName(), "Home");
  // A fresh account: the hard stages are locked and say what opens them.
  for (std::string_view popup :
       {UIEvents::EVENT_GAME_MODE, UIEvents::EVENT_RANKING, UIEvents::EVENT_SHOP,
        UIEvents::EVENT_SETTINGS, UIEvents::EVENT_REPLAYS, UIEvents::EVENT_LEADERBOARD}) {
    // The pop-ups are opened on top of one another and none is closed, so one pass over the labels
    // at the end covers them all.
    VekControlCenter::Instance().FireEvent(popup);
    Seconds(0.5f);
  }
  // The back key brings up the question whether to quit, which no event in the list above opens.
  PressBack();
  Seconds(0.5f);
  CheckLabels();
  // A lower bound, so that a scene built without its labels cannot pass by having nothing to
  // check.
  EXPECT_GT(checked, 60);
  const engine::Node* play = engine->FindNode("PlayButton");
  ASSERT_NE(play, nullptr);
  // Shows that the chosen language really reached the screen; fitting texts alone would not prove
  // it.
  EXPECT_EQ(play->FindChild("Caption")->GetComponent<engine::Text>()->GetText(),
            GetParam().display == LanguageEnum::CHINESE ? "开始游戏" : "Play");
}

TEST_P(ScreenTextsTest, TheRunsDisplayPopupsResultAndAdvertFitTheirTexts) {
  // The stage has to be chosen before the command, which starts the run.
  app->SelectLevel = 0;
  VekControlCenter::Instance().ExecuteCommand(GameAppCommandNames::COMMAND_PLAY_GAME);
  Frames(3);
  auto* scene = dynamic_cast<GameScene*>(app->ActiveScene());
  ASSERT_NE(scene, nullptr);
  // Large numbers, as a long run leaves them.
  GameCounter* counter = GameCounter::CurrentGame();
  ASSERT_NE(counter, nullptr);
  Account().Inventory().Money = 9'999'999;
  Account().SetBestScore(99'999);
  counter->SetScore(99'999);
  engine::Handle<UIBase> pause;
  engine::Handle<UIBase> retry;
  engine::Handle<UIBase> result;
  UIUtils::OpenPopWindow(pause, ScreenLayouts::Pause());
  UIUtils::OpenPopWindow(retry, ScreenLayouts::Retry());
  // The record and the finish are set before the result screen opens, so it is laid out for a
  // finished run with a new record.
  counter->SetNewRecord(true);
  counter->SetFinished(true);
  UIUtils::OpenPopWindow(result, ResultScreenLayout::Make());
  Seconds(0.5f);
  CheckLabels();
  EXPECT_GT(checked, 40);
  const engine::Node* mark = engine->FindNode("RecordingMark");
  ASSERT_NE(mark, nullptr);
  // The mark follows the device's language, yet comparing the display language works here because
  // the parameters pair the two: English with "en", Chinese with "zh".
  EXPECT_EQ(mark->GetComponent<engine::Text>()->GetText(),
            GetParam().display == LanguageEnum::CHINESE ? "录像中, 请微笑 ..." : "REC");

  const engine::AdsOverlayTexts advert = AdvertTexts();
  // The card's labels are collected at 5.0 and again at 0.0, so wordings that differ between the
  // two are both measured.
  std::vector<engine::AdsOverlay::Label> labels = engine::AdsOverlay::CardLabels(advert, 5.0);
  for (const auto& label : engine::AdsOverlay::CardLabels(advert, 0.0)) labels.push_back(label);
  for (const auto& label :
       engine::AdsOverlay::BannerLabels(advert, engine::AdsOverlay::BannerRect(0.0f))) {
    labels.push_back(label);
  }
  // The overlay hands out its labels as plain data, not as nodes of a scene, so CheckLabels does
  // not meet them. They come after the count above and do not add to its 40.
  for (const auto& label : labels) Check("advert", label.text, label.fontSize, label.rect.width);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextsTest,
                         ::testing::Values(Language{"English", LanguageEnum::ENGLISH, "en"},
                                           Language{"Chinese", LanguageEnum::CHINESE, "zh"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           // GoogleTest accepts only letters, digits and underscores in this
                           // suffix, which is why it is the plain name and not a printed form.
                           return std::string(info.param.name);
                         });

}  // namespace
