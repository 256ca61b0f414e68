// The home screen's drawn scene and the layout of the screens around the banner advert: the
// scenery never draws from the game's random generator, the hero shown is the hero in play, no
// panel hides under the banner, and the shop opens on the hero in play.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_app_commands.h"
#include "app/home_scene.h"
#include "app/home_scene_hero.h"
#include "app/home_scene_shadow.h"
#include "bus/vek_control_center.h"
#include "content/game_scene_builder.h"
#include "content/home_scene_builder.h"
#include "content/screen_layouts.h"
#include "content/screen_widgets.h"
#include "data/game_data.h"
#include "engine/ads/ads_overlay.h"
#include "engine/ads/ads_sdk.h"
#include "engine/animation/animator.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "play/sprite_manager.h"
#include "screens/hero_shop_item.h"
#include "screens/shop_ui.h"
#include "screens_fixture.h"
#include "ui/ui_events.h"
#include "ui/ui_utils.h"

namespace {

// The comparisons are strict, so rectangles that only touch do not overlap: one spanning x 0 to 10
// and one starting at x 10 fail the test 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Containment with half a unit of tolerance on each side, for rounding in the layout. With an
// outer left edge at 100, an inner one at 99.6 passes and one at 99.4 does not.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  constexpr float SLACK = 0.5f;
  return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK &&
         inner.x + inner.width <= outer.x + outer.width + SLACK &&
         inner.y + inner.height <= outer.y + outer.height + SLACK;
}

// Used in failure messages, where the name of a panel alone would not tell which screen it belongs
// to.
std::string PathOf(const engine::Node& node) {
  const engine::Node* parent = node.Parent();
  return parent != nullptr ? PathOf(*parent) + "/" + node.Name() : node.Name();
}

// Registers the real home and game scenes but enters neither, so a test can still change the
// account before the first screen is built. `scene` stays null until GoHome has run.
class HomeLayoutTest : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    RegisterHomeScene(*engine);
    std::string error;
    ASSERT_TRUE(RegisterGameScene(*engine, error)) << error;
  }
  // Enters the home scene by the game's own command and gives the change two frames to happen
  // before looking at the active scene.
  void GoHome() {
    VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
    Frames(2);
    ASSERT_EQ(engine->ActiveSceneName(), "Home");
    scene = dynamic_cast<HomeScene*>(app->ActiveScene());
    ASSERT_NE(scene, nullptr);
  }
  // Gives null both when the node is missing and when it lacks the component, so the caller has to
  // check the result before using it.
  template <typename T>
  T* Find(const char* node) {
    engine::Node* found = engine->FindNode(node);
    return found != nullptr ? found->GetComponent<T>() : nullptr;
  }

  HomeScene* scene = nullptr;
};

TEST_F(HomeLayoutTest, TheHomeSceneryMovesWithoutTheGamesRandomDraws) {
  GoHome();
  // Read after the scene has loaded, so only draws made while the scenery runs would change the
  // count.
  const std::uint64_t draws = engine::Random::Shared().Draws();
  auto* shadow = Find<HomeSceneShadow>("HomeShadow");
  ASSERT_NE(shadow, nullptr);
  auto* renderer = shadow->GetNode().GetComponent<engine::SpriteRenderer>();
  const engine::Node* far = engine->FindNode("Mountains");
  ASSERT_NE(far, nullptr);
  const float farStart = far->LocalPosition().x;
  // A whole loop of the shadow: it runs in its twin frames, then rests unseen.
  bool seen = false;
  bool rested = false;
  // 60 * 14 is 840 frames, 14 seconds at sixty frames a second.
  for (int frame = 0; frame < 60 * 14; ++frame) {
    Frames(1);
    // The sprite is checked only while the shadow is clearly visible. The rest counts only once it
    // has been seen, so being invisible at the start does not pass for the end of a loop.
    if (renderer->Alpha() > 0.5f) {
      seen = true;
      EXPECT_NE(renderer->Sprite().find("_影子_"), std::string::npos) << renderer->Sprite();
    }
    if (seen && renderer->Alpha() == 0.0f) rested = true;
  }
  EXPECT_TRUE(seen);
  EXPECT_TRUE(rested);
  EXPECT_FALSE(shadow->Frames().empty());
  // A smaller x means the layer has moved left. Without this check a scenery standing still would
  // also leave the random count unchanged.
  EXPECT_LT(far->LocalPosition().x, farStart) << "the far layer drifts";
  EXPECT_EQ(engine::Random::Shared().Draws(), draws);
}

TEST_F(HomeLayoutTest, TheHomeHeroIdlesAsTheHeroInPlayAndFollowsTheShopsChoice) {
  GoHome();
  auto* hero = Find<HomeSceneHero>("HomeHero");
  ASSERT_NE(hero, nullptr);
  Frames(1);
  const SpriteManager& sprites = *SpriteManager::Instance();
  // A new account starts with a hero of its own.
  const std::int32_t first = Account().Inventory().HeroInBattle;
  EXPECT_EQ(hero->ShownHero(), first);
  EXPECT_EQ(hero->_Animator->Controller(), sprites.GetHeroAnimator(first));
  EXPECT_TRUE(hero->_Animator->GetCurrentAnimatorStateInfo().IsName(HomeSceneHero::IDLE_STATE));

  // Picks a hero that differs from the current one, so the change can be seen: 3 becomes 1,
  // anything else becomes 3.
  const std::int32_t next = first == 3 ? 1 : 3;
  // The hero is owned before it is selected, the order a purchase follows too.
  Account().Inventory().PossessHero(next);
  Account().Inventory().SelectHero(next);
  // The scene is neither left nor reloaded: one frame has to be enough for the hero on show to
  // change.
  Frames(1);
  EXPECT_EQ(hero->ShownHero(), next);
  EXPECT_EQ(hero->_Animator->Controller(), sprites.GetHeroAnimator(next));
  EXPECT_TRUE(hero->_Animator->GetCurrentAnimatorStateInfo().IsName(HomeSceneHero::IDLE_STATE));
  auto* shadow = Find<HomeSceneShadow>("HomeShadow");
  ASSERT_FALSE(shadow->Frames().empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // underscore belongs to it: for hero 3 the name must begin "hero3_", which "hero30_" would not.
  EXPECT_EQ(shadow->Frames().front().rfind("hero" + std::to_string(next) + "_", 0), 0u)
      << shadow->Frames().front();
}

// A screen of the home scene or of a run, as the player opens it.
struct Screen {
  const char* name;
  bool inRun;
  // The screens that show the banner advert while open.
  bool showsBanner;
  // Opens it; a pop-up of a run is kept in the handle.
  std::function<void(engine::Handle<UIBase>&)> open;
};

// Lets GoogleTest print the screen's name for a failing parameter.
std::ostream& operator<<(std::ostream& out, const Screen& screen) {
  return out << screen.name;
}

// Adds the screen to open as a parameter and takes the scene set-up unchanged. The screens opened
// by an event belong to the home scene; the two pop-ups of a run need the game scene.
class BannerLayoutTest : public HomeLayoutTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(BannerLayoutTest, NoPanelLiesUnderTheBanner) {
  if (GetParam().inRun) {
    app->SelectLevel = 0;
    VekControlCenter::Instance().ExecuteCommand(GameAppCommandNames::COMMAND_PLAY_GAME);
    Frames(3);
    ASSERT_EQ(engine->ActiveSceneName(), "Game");
  } else {
    GoHome();
  }
  // The handle has to outlive the checks below, as it refers to the pop-up of a run. For screens
  // opened by an event it stays empty.
  engine::Handle<UIBase> popup;
  GetParam().open(popup);
  // Lets the opening animation finish, so the rectangles measured below are the final ones.
  Seconds(0.6f);
  const engine::AdsSdk& adverts = engine::AdsSdk::Shared();
  EXPECT_EQ(adverts.BannerShown(), GetParam().showsBanner);
  // The rectangle is computed even when no banner is shown, which is why the overlap below counts
  // only together with BannerShown().
  const engine::Rect banner = engine::AdsOverlay::BannerRect(adverts.BannerVerticalMargin());
  int panels = 0;
  for (engine::Node* root : engine->RootNodes()) {
    for (engine::UIImage* image : root->GetComponentsInChildren<engine::UIImage>()) {
      // Panels are recognised by their sprite alone; pictures and buttons may lie under the banner
      // without failing.
      if (image->Sprite() != ScreenWidgets::PANEL_SPRITE) continue;
      ++panels;
      const engine::Rect rect = engine::RectTransform::CanvasRectOf(image->GetNode());
      EXPECT_FALSE(adverts.BannerShown() && Overlap(rect, banner))
          << PathOf(image->GetNode()) << " reaches down to " << rect.y + rect.height
          << ", the banner starts at " << banner.y;
    }
  }
  // At least two panels must have been found, otherwise the loop could pass without having
  // compared anything.
  EXPECT_GT(panels, 1);
}

void fire(std::string_view event) {
  VekControlCenter::Instance().FireEvent(event);
}

// Wraps an event as an opener that runs later, inside the test. The lambda copies the view and not
// the characters, so the event name must live on until then, as the constants passed below do.
std::function<void(engine::Handle<UIBase>&)> fires(std::string_view event) {
  return [event](engine::Handle<UIBase>&) { fire(event); };
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BannerLayoutTest,
    ::testing::Values(Screen{"StageSelect", false, false, fires(UIEvents::EVENT_GAME_MODE)},
                      Screen{"Records", false, true, fires(UIEvents::EVENT_RANKING)},
                      Screen{"Shop", false, true, fires(UIEvents::EVENT_SHOP)},
                      Screen{"Settings", false, false, fires(UIEvents::EVENT_SETTINGS)},
                      Screen{"Recordings", false, false, fires(UIEvents::EVENT_REPLAYS)},
                      Screen{"Leaderboard", false, false, fires(UIEvents::EVENT_LEADERBOARD)},
                      Screen{"Pause", true, true,
                             [](engine::Handle<UIBase>& popup) {
                               // The layout is made when the test calls this, not when the
                               // parameter list is built, which happens before any engine exists.
                               UIUtils::OpenPopWindow(popup, ScreenLayouts::Pause());
                             }},
                      Screen{"Retry", true, true,
                             [](engine::Handle<UIBase>& popup) {
                               UIUtils::OpenPopWindow(popup, ScreenLayouts::Retry());
                             }}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// The shop opens with the cell of the hero in play inside the strip's view.
struct InPlay {
  const char* name;
  // None: a new account as it starts.
  std::optional<std::int32_t> hero;
};

// Lets GoogleTest print the case's name for a failing parameter.
std::ostream& operator<<(std::ostream& out, const InPlay& inPlay) {
  return out << inPlay.name;
}

// Runs the opening of the shop for different heroes in play, each from a newly built home scene.
class ShopOpeningTest : public HomeLayoutTest, public ::testing::WithParamInterface<InPlay> {};

TEST_P(ShopOpeningTest, TheShopOpensOnTheHeroInPlay) {
  if (const auto hero = GetParam().hero) {
    InventoryData& inventory = Account().Inventory();
    // All five heroes are owned, so whichever one is put in play is a valid choice. The fields are
    // written directly and then saved, before the home scene is entered, so its screens start from
    // this inventory.
    inventory.HerosPossessed = {0, 1, 2, 3, 4};
    inventory.HeroInBattle = *hero;
    Account().SaveInventory(true);
  }
  GoHome();
  // Read back from the account because the new-account case names no hero; the test then expects
  // whichever one the account started with.
  const std::int32_t inPlay = Account().Inventory().HeroInBattle;
  fire(UIEvents::EVENT_SHOP);
  Seconds(0.6f);
  auto* shop = dynamic_cast<ShopUI*>(scene->_activeShopUI.Get());
  ASSERT_NE(shop, nullptr);
  const HeroShopItem* cell = shop->CurrentSelectedHeroItem();
  ASSERT_NE(cell, nullptr);
  // Selecting the right cell is not enough, so its place in the strip is checked separately below.
  EXPECT_EQ(cell->Hero, inPlay);
  // The strip's own rectangle on the canvas is what the player can see of it. The cell must lie
  // wholly inside, so one cut off at the edge fails.
  const engine::Rect view = engine::RectTransform::CanvasRectOf(shop->_ScrollArea->GetNode());
  const engine::Rect shown = engine::RectTransform::CanvasRectOf(cell->GetNode());
  EXPECT_TRUE(Inside(shown, view))
      << "the cell spans x " << shown.x << " to " << shown.x + shown.width << ", the strip shows "
      << view.x << " to " << view.x + view.width;
}

// Hero 4 has the highest of the five ids, so together with the new account and hero 2 both a strip
// left at its start and one that has to scroll are tried.
INSTANTIATE_TEST_SUITE_P(Heroes, ShopOpeningTest,
                         ::testing::Values(InPlay{"NewAccount", std::nullopt}, InPlay{"Middle", 2},
                                           InPlay{"Last", 4}),
                         [](const ::testing::TestParamInfo<InPlay>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
