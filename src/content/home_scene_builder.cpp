/*
 * Builds the home scene's node tree in code: the hero catalogue, the scenery, the main menu and
 * the pop-ups that open over it. The HomeScene component is made before the screens, because each
 * screen builder writes a pointer to its finished screen into it. The builders for the menu, stage
 * select, records and shop add the screen component first, then its widgets, and bind the widgets
 * last; the three pop-ups among them are then switched off. Positions are in reference pixels with
 * y growing downwards, so anchor 0 is the top or left edge and 1 the bottom or right.
 */
#include "content/home_scene_builder.h"

#include <array>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "app/home_scene.h"
#include "content/draw_order.h"
#include "content/hero_catalogue.h"
#include "content/home_scenery.h"
#include "content/leaderboard_layout.h"
#include "content/offered_stages.h"
#include "content/quit_confirm_layout.h"
#include "content/replay_list_layout.h"
#include "content/screen_widgets.h"
#include "content/settings_layout.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "screens/game_mode_ui.h"
#include "screens/hero_shop_item.h"
#include "screens/home_ui.h"
#include "screens/leaderboard_ui.h"
#include "screens/navigate_button.h"
#include "screens/quit_confirm_ui.h"
#include "screens/ranking_ui.h"
#include "screens/replay_list_ui.h"
#include "screens/shop_ui.h"
#include "ui/settings_ui.h"
#include "ui/toggle_button.h"

namespace {

using W = ScreenWidgets;

constexpr engine::Color MENU_PANEL_COLOR{1.0f, 1.0f, 1.0f, 0.94f};
constexpr const char* LOGO_SPRITE = "title_logo";
// The band under the subtitle, dark enough for the light text on any sky.
constexpr const char* RIBBON_SPRITE = "title_ribbon";
// The logo's picture is 840 x 250.
constexpr engine::Vec2 LOGO_SIZE{588.0f, 175.0f};
constexpr engine::Color SOUND_ON_MARK{0.35f, 0.85f, 0.40f, 1.0f};

void buildHomeScreen(engine::Node& root, HomeScene& scene) {
  root.AddComponent<engine::Canvas>(DrawOrder::HOME_SCREEN);
  HomeUI& screen = root.AddComponent<HomeUI>();
  // The stage's scenery shows around the menu: the title is the drawn logo.
  engine::Node& logo =
      W::Widget(root, "Logo", {0.5f, 0.0f}, LOGO_SIZE, {0.0f, 12.0f}, {0.5f, 0.0f});
  logo.AddComponent<engine::UIImage>(LOGO_SPRITE).SetRaycastTarget(false);
  // The logo spans 12 to 187 from the top (175 is its picture's height at 0.7 scale), so the
  // subtitle at 197 leaves a gap of 10.
  engine::Node& subtitle =
      W::Widget(root, "Subtitle", {0.5f, 0.0f}, {600.0f, 50.0f}, {0.0f, 197.0f}, {0.5f, 0.0f});
  auto& ribbon = subtitle.AddComponent<engine::UIImage>(RIBBON_SPRITE);
  ribbon.SetSliced(true);
  ribbon.SetRaycastTarget(false);
  W::LocalizedLabel(W::Stretched(subtitle, "Caption"), "home.subtitle", 26, W::INK);

  // The menu ends above the banner's strip (the bottom 100 reference pixels), which the records
  // and the shop show over it.
  engine::Node& menu = W::Widget(root, "Menu", {0.5f, 0.5f}, {400.0f, 270.0f}, {0.0f, 70.0f});
  W::Panel(menu, MENU_PANEL_COLOR);
  // Positions are the buttons' centres. In the 270 high menu they cover 20 to 104, 112 to 178 and
  // 185 to 251, so a fourth button needs a taller panel, and the panel cannot grow down into the
  // banner's strip.
  W::TextButton(W::Widget(menu, "PlayButton", {0.5f, 0.0f}, {330.0f, 84.0f}, {0.0f, 62.0f}),
                "home.play", 40);
  W::TextButton(W::Widget(menu, "ShopButton", {0.5f, 0.0f}, {330.0f, 66.0f}, {0.0f, 145.0f}),
                "home.heroes");
  W::TextButton(W::Widget(menu, "RankingButton", {0.5f, 0.0f}, {330.0f, 66.0f}, {0.0f, 218.0f}),
                "home.records");

  // The sound switch: the button's look follows its value, and a mark lights while it is on.
  engine::Node& sound =
      W::Widget(root, "SoundButton", {1.0f, 0.0f}, {150.0f, 64.0f}, {-30.0f, 30.0f}, {1.0f, 0.0f});
  sound.AddComponent<engine::UIImage>(W::BUTTON_NORMAL_SPRITE).SetSliced(true);
  auto& toggle = sound.AddComponent<ToggleButton>(true);
  // The two looks differ in the resting sprite alone. Off borrows the disabled sprite for its grey
  // look, while the pressed sprite stays the same, as the switch can still be pressed.
  toggle._OnState = {W::BUTTON_NORMAL_SPRITE, W::BUTTON_PRESSED_SPRITE, W::BUTTON_DISABLED_SPRITE};
  toggle._OffState = {W::BUTTON_DISABLED_SPRITE, W::BUTTON_PRESSED_SPRITE,
                      W::BUTTON_DISABLED_SPRITE};
  W::LocalizedLabel(
      W::Widget(sound, "Caption", {0.0f, 0.5f}, {100.0f, 50.0f}, {12.0f, 0.0f}, {0.0f, 0.5f}),
      "home.sound", 26, W::INK);
  engine::Node& mark =
      W::Widget(sound, "OnMark", {1.0f, 0.5f}, {22.0f, 22.0f}, {-16.0f, 0.0f}, {1.0f, 0.5f});
  toggle.SetGraphic(&mark.AddComponent<engine::UIImage>("", SOUND_ON_MARK));

  W::Label(
      W::Widget(root, "VersionText", {0.0f, 1.0f}, {300.0f, 30.0f}, {20.0f, -20.0f}, {0.0f, 1.0f}),
      "", 20, W::INK)
      .SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  W::TextButton(W::Widget(root, "GameCenterButton", {0.0f, 0.0f}, {170.0f, 64.0f}, {30.0f, 30.0f},
                          {0.0f, 0.0f}),
                "home.leaderboards", 24);
  // Under the sound switch, clear of the logo.
  W::TextButton(W::Widget(root, "SettingsButton", {1.0f, 0.0f}, {170.0f, 64.0f}, {-30.0f, 106.0f},
                          {1.0f, 0.0f}),
                "settings.title", 24);
  W::TextButton(W::Widget(root, "MessageCenterButton", {1.0f, 1.0f}, {170.0f, 64.0f},
                          {-30.0f, -30.0f}, {1.0f, 1.0f}),
                "home.recordings", 24);
  // HomeUI was added while the root had no children, so binding has to wait until the widgets
  // exist. A new widget the screen needs goes above this call.
  screen.StaticBindUIComponents();
  scene._activeHomeUI = &screen;
}

constexpr int STAGE_COLUMNS = 4;
constexpr engine::Color PLATE_COLOR{0.06f, 0.05f, 0.14f, 0.72f};

// The card of a stage's set-up (assetgen draws one for each, and one for the random stage).
std::string stageCard(std::int32_t stage) {
  // Ordinary stages share a card in pairs through the integer division: 4 and 5 both give
  // stage_card_2. The two special ids must be caught first, since halving 100 would name
  // stage_card_50. These numbers have to stay in line with the ids in OFFERED_STAGES.
  constexpr std::int32_t RANDOM_STAGE = 99;
  constexpr std::int32_t WINTER_STAGE = 100;
  constexpr int WINTER_SETUP = 3;
  if (stage == RANDOM_STAGE) return "stage_card_random";
  return fmt::format("stage_card_{}", stage == WINTER_STAGE ? WINTER_SETUP : stage / 2);
}
constexpr engine::Vec2 STAGE_CELL_SIZE{210.0f, 190.0f};
constexpr float STAGE_CELL_GAP = 20.0f;

// Builds one cell of the grid and returns pointers into it for the screen to update later; the
// nodes themselves belong to the tree under the grid.
GameModeUI::StageItem buildStageItem(engine::Node& grid, const StageEntry& entry, int index) {
  const int column = index % STAGE_COLUMNS;
  const int row = index / STAGE_COLUMNS;
  // The pivot is the cell's top left corner, so this is that corner's place in the grid. Index 5
  // is column 1, row 1, which puts it at 230, 210.
  const engine::Vec2 position{column * (STAGE_CELL_SIZE.x + STAGE_CELL_GAP),
                              row * (STAGE_CELL_SIZE.y + STAGE_CELL_GAP)};
  const std::string name = fmt::format("Stage_{}", entry.id);
  engine::Node& cell =
      W::Widget(grid, name.c_str(), {0.0f, 0.0f}, STAGE_CELL_SIZE, position, {0.0f, 0.0f});
  GameModeUI::StageItem item;
  item.StageId = entry.id;
  item.StageButton = &W::TextButton(cell, GameModeUI::StageNameKey(entry.id), 26);
  // The caption sits in the upper part of the button, the cover fills the rest.
  auto* caption = cell.FindChild("Caption")->GetComponent<engine::RectTransform>();
  // The anchors stretch the caption across the cell, so a width delta of 0 means the full width.
  // It covers 8 to 58 from the top, and the cover, 120 high and 12 above the bottom of the 190
  // high cell, starts exactly at 58. Changing one height means changing the other.
  caption->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  caption->SetPivot({0.5f, 0.0f});
  caption->SetSizeDelta({0.0f, 50.0f});
  caption->SetAnchoredPosition({0.0f, 8.0f});

  // The cover is the stage's card; its score or what opens it stands on a dark plate.
  engine::Node& cover =
      W::Widget(cell, "Cover", {0.5f, 1.0f}, {180.0f, 120.0f}, {0.0f, -12.0f}, {0.5f, 1.0f});
  item.Cover = &cover.AddComponent<engine::UIImage>(stageCard(entry.id));
  // The cover lies over the button, so it must let presses through or most of the cell would stop
  // responding.
  item.Cover->SetRaycastTarget(false);
  // The plate covers 70 to 116 of the 120 high cover, so its middle is at 93. The score and unlock
  // texts are placed 33 below the cover's middle at 60, which is the same 93.
  W::Mark(W::Widget(cover, "Plate", {0.5f, 1.0f}, {172.0f, 46.0f}, {0.0f, -4.0f}, {0.5f, 1.0f}),
          PLATE_COLOR);

  // On the plate: the best score, its caption at the left and the number at the right.
  engine::Node& score = W::Widget(cover, "ScoreText", {0.5f, 0.5f}, {156.0f, 44.0f}, {0.0f, 33.0f});
  item.ScoreText = &W::Label(score, "0", 32);
  item.ScoreText->SetAlignment(engine::TextAnchor::MIDDLE_RIGHT);
  // This caption is a child of the score text, as the unlock caption is of the unlock text.
  // Switching either text off takes its caption with it, which lets both share the plate.
  W::LocalizedLabel(
      W::Widget(score, "Caption", {0.0f, 0.5f}, {96.0f, 30.0f}, {0.0f, 0.0f}, {0.0f, 0.5f}),
      "stage_select.best", 20)
      .SetAlignment(engine::TextAnchor::MIDDLE_LEFT);

  // What opens the stage: a score in the stage before it, which the screen writes in on the
  // plate, under its caption on the darkened card.
  engine::Node& unlock =
      W::Widget(cover, "UnlockText", {0.5f, 0.5f}, {172.0f, 44.0f}, {0.0f, 33.0f});
  item.UnlockText = &W::Label(unlock, "", 26, W::INK);
  W::LocalizedLabel(W::Widget(unlock, "Caption", {0.5f, 0.0f}, {170.0f, 30.0f}, {0.0f, -24.0f}),
                    "stage_select.unlock_caption", 20, W::INK);
  // Open until the screen's first refresh says otherwise.
  unlock.SetActive(false);
  return item;
}

void buildStageSelect(engine::Node& root, HomeScene& scene) {
  GameModeUI& screen = root.AddComponent<GameModeUI>();
  engine::Node& window = W::PopupWindow(root, DrawOrder::HOME_POPUP, {980.0f, 560.0f});
  // The window made by PopupWindow carries the animator, while the screen component sits on the
  // root, so the pointer has to be handed over.
  screen._Animator = window.GetComponent<engine::Animator>();
  W::LocalizedLabel(W::Widget(window, "Title", {0.5f, 0.0f}, {600.0f, 60.0f}, {0.0f, 45.0f}),
                    "stage_select.title", 40);
  screen._CloseButton = &W::TextButton(
      W::Widget(window, "CloseButton", {1.0f, 0.0f}, {64.0f, 64.0f}, {-16.0f, 16.0f}, {1.0f, 0.0f}),
      "common.close_mark", 30);
  // Four columns and three gaps make 900, leaving 40 at each side of the 980 wide window. The
  // grid's height is fixed at two rows, 400 in all, so a ninth stage would start a third row at
  // 420 and run out of the window.
  const float gridWidth = STAGE_COLUMNS * STAGE_CELL_SIZE.x + (STAGE_COLUMNS - 1) * STAGE_CELL_GAP;
  engine::Node& grid =
      W::Widget(window, "Stages", {0.5f, 0.0f}, {gridWidth, 2 * STAGE_CELL_SIZE.y + STAGE_CELL_GAP},
                {0.0f, 100.0f}, {0.5f, 0.0f});
  for (std::size_t i = 0; i < OFFERED_STAGES.size(); ++i) {
    screen._Stages.push_back(buildStageItem(grid, OFFERED_STAGES[i], static_cast<int>(i)));
  }
  screen.StaticBindUIComponents();
  // Switched off once everything is built and bound, so that the scene starts on the menu. The
  // scene keeps the pointer to the screen for opening it.
  root.SetActive(false);
  scene._gameModeUI = &screen;
}

// The records and the shop show the banner advert while open: their windows end above its strip
// (the bottom 100 reference pixels).
constexpr engine::Vec2 RANKING_WINDOW_SIZE{600.0f, 440.0f};
// The offset moves the window's centre up. Its bottom edge is then 220 - 45 = 175 below the middle
// of the screen.
constexpr engine::Vec2 RANKING_WINDOW_OFFSET{0.0f, -45.0f};
constexpr engine::Vec2 SHOP_WINDOW_SIZE{1060.0f, 510.0f};
// The bottom edge is 255 - 50 = 205 below the middle, level with the bottom of the menu. A taller
// window needs a larger upward offset to stay clear of the banner.
constexpr engine::Vec2 SHOP_WINDOW_OFFSET{0.0f, -50.0f};

// One counter: the picture of what it counts, its caption and its number.
void rankingRow(engine::Node& window, const char* name, int row, const char* captionKey,
                const char* icon) {
  // Row centres are 52 apart, from 106 to 314 for the five rows. The close button's top is at 360,
  // so a sixth row, centred at 366, would run into it.
  const float y = 106.0f + row * 52.0f;
  W::Widget(window, "Icon", {0.0f, 0.0f}, {42.0f, 42.0f}, {56.0f, y}, {0.0f, 0.5f})
      .AddComponent<engine::UIImage>(icon)
      .SetRaycastTarget(false);
  W::LocalizedLabel(
      W::Widget(window, "Caption", {0.0f, 0.0f}, {300.0f, 44.0f}, {112.0f, y}, {0.0f, 0.5f}),
      captionKey, 28)
      .SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  // The number's node is the one given a name of its own; the icon and caption nodes are named
  // alike in each row, so they cannot be told apart by name.
  W::Label(W::Widget(window, name, {1.0f, 0.0f}, {160.0f, 44.0f}, {-60.0f, y}, {1.0f, 0.5f}), "0",
           30)
      .SetAlignment(engine::TextAnchor::MIDDLE_RIGHT);
}

void buildRanking(engine::Node& root, HomeScene& scene) {
  RankingUI& screen = root.AddComponent<RankingUI>();
  engine::Node& window =
      W::PopupWindow(root, DrawOrder::HOME_POPUP, RANKING_WINDOW_SIZE, RANKING_WINDOW_OFFSET);
  screen._Animator = window.GetComponent<engine::Animator>();
  W::LocalizedLabel(W::Widget(window, "Title", {0.5f, 0.0f}, {500.0f, 60.0f}, {0.0f, 50.0f}),
                    "ranking.title", 40);
  rankingRow(window, "CoinText", 0, "ranking.coins", "coin");
  rankingRow(window, "ShadowKillerText", 1, "ranking.shadow_killers", "shadow_killer");
  rankingRow(window, "BossText", 2, "ranking.bosses", "boss_fly");
  // This is the shadow twin of hero0_idle_00, spelt the way HeroCatalogue::ShadowSpriteName builds
  // it. A change to that naming has to be repeated here.
  rankingRow(window, "ShadowText", 3, "ranking.shadows", "hero0_idle_影子_00");
  rankingRow(window, "KilledText", 4, "ranking.killed", "hero0_hurt_00");
  W::TextButton(W::Widget(window, "CloseButton", {0.5f, 1.0f}, {220.0f, 64.0f}, {0.0f, -48.0f}),
                "common.close");
  screen.StaticBindUIComponents();
  root.SetActive(false);
  scene._activeRankingUI = &screen;
}

// The number of slots in the strip. It is separate from the list of ids sold in
// hero_catalogue.cpp, so a new shop hero means changing both.
constexpr int SHOP_HEROES = 5;
constexpr engine::Vec2 HERO_CELL_SIZE{240.0f, 320.0f};
constexpr float HERO_CELL_PITCH = 270.0f;
// Wide enough for three whole cells: the third ends at 795 and the fourth starts at 825, just
// outside the 820 wide view.
constexpr engine::Vec2 STRIP_VIEWPORT_SIZE{820.0f, 340.0f};
// The strip and its arrows sit this far below the window's middle, under the title.
constexpr float STRIP_Y = 28.0f;
// Reference pixels a held arrow scrolls per frame: the whole strip in about half a second.
constexpr float SCROLL_PIXELS_PER_FRAME = 16.0f;
// Negative is upwards, so the badge sits 40 above its parent's middle.
constexpr float UNLOCK_EFFECT_RISE = -40.0f;

// Builds the content of a template. The node arrives bare, without the rectangle W::Widget would
// have given it, so the RectTransform is added here before anything is laid out in it.
void buildUnlockEffect(engine::Node& root) {
  root.AddComponent<engine::RectTransform>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.5f, 0.5f},
                                           engine::Vec2{200.0f, 60.0f})
      .SetAnchoredPosition({0.0f, UNLOCK_EFFECT_RISE});
  W::Mark(root, W::GOLD);
  W::LocalizedLabel(W::Stretched(root, "Caption"), "shop.unlocked", 30, W::DARK_INK);
}

// Also a template's content, shared by all heroes of the shop: it holds placeholders for the
// picture and price, and hands HeroShopItem a pointer to each part that differs from hero to hero.
void buildHeroCell(engine::Node& root) {
  root.AddComponent<engine::RectTransform>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.5f, 0.5f},
                                           HERO_CELL_SIZE);
  HeroShopItem& item = root.AddComponent<HeroShopItem>();
  item._CellImage = &W::Panel(root);
  // A locked cell wears the disabled button's grey frame, an owned one the plain panel.
  item._CellLockedSprite = W::BUTTON_DISABLED_SPRITE;
  item._CellUnlockedSprite = W::PANEL_SPRITE;

  engine::Node& picture =
      W::Widget(root, "HeroImage", {0.5f, 0.0f}, {150.0f, 150.0f}, {0.0f, 92.0f});
  item._HeroImage = &picture.AddComponent<engine::UIImage>();
  item._HeroImage->SetRaycastTarget(false);

  engine::Node& price = W::Widget(root, "Price", {0.5f, 0.0f}, {200.0f, 40.0f}, {0.0f, 184.0f});
  item._Price = &W::Label(price, "0", 30);
  W::LocalizedLabel(W::Widget(price, "Caption", {0.5f, 1.0f}, {200.0f, 26.0f}, {0.0f, 12.0f}),
                    "shop.price", 20);

  // The buy button, the select button and the in-play mark have the same size and place, so one at
  // a time should be visible. All three are left active here, and the item holds a pointer to each
  // for switching them.
  item._UnlockButton = &W::TextButton(
      W::Widget(root, "UnlockButton", {0.5f, 1.0f}, {190.0f, 60.0f}, {0.0f, -44.0f}), "shop.buy");
  item._SelectButton =
      &W::TextButton(W::Widget(root, "SelectButton", {0.5f, 1.0f}, {190.0f, 60.0f}, {0.0f, -44.0f}),
                     "shop.select");
  engine::Node& selected =
      W::Widget(root, "SelectedMark", {0.5f, 1.0f}, {190.0f, 60.0f}, {0.0f, -44.0f});
  W::Mark(selected, W::GOLD);
  W::LocalizedLabel(W::Stretched(selected, "Caption"), "shop.in_play", 28, W::DARK_INK);
  item._SelectedMark = &selected;
  item._UnlockEffectTemplate = {"UnlockEffect", buildUnlockEffect};
}

NavigateButton& navigateButton(engine::Node& window, const char* name, engine::Vec2 anchor,
                               engine::Vec2 position, const char* arrowKey) {
  engine::Node& node = W::Widget(window, name, anchor, {70.0f, 120.0f}, position);
  node.AddComponent<engine::UIImage>(W::BUTTON_NORMAL_SPRITE).SetSliced(true);
  auto& button = node.AddComponent<NavigateButton>();
  // The resting look is the node's own image, so the state lists just the highlighted, pressed and
  // disabled sprites, in that order.
  button.SetSpriteState(
      {W::BUTTON_HIGHLIGHTED_SPRITE, W::BUTTON_PRESSED_SPRITE, W::BUTTON_DISABLED_SPRITE});
  W::LocalizedLabel(W::Stretched(node, "Arrow"), arrowKey, 44, W::INK);
  return button;
}

void buildShop(engine::Node& root, HomeScene& scene) {
  ShopUI& screen = root.AddComponent<ShopUI>();
  engine::Node& window =
      W::PopupWindow(root, DrawOrder::HOME_POPUP, SHOP_WINDOW_SIZE, SHOP_WINDOW_OFFSET);
  screen._Animator = window.GetComponent<engine::Animator>();
  W::LocalizedLabel(W::Widget(window, "Title", {0.5f, 0.0f}, {500.0f, 60.0f}, {0.0f, 45.0f}),
                    "shop.title", 40);
  engine::Node& money =
      W::Widget(window, "MoneyText", {0.0f, 0.0f}, {200.0f, 50.0f}, {150.0f, 45.0f}, {0.0f, 0.5f});
  W::Label(money, "0", 32).SetAlignment(engine::TextAnchor::MIDDLE_LEFT);
  // The caption's right edge is tied to the number's left edge, 10 before it, so a longer number
  // grows to the right without touching the caption.
  W::LocalizedLabel(
      W::Widget(money, "Caption", {0.0f, 0.5f}, {100.0f, 40.0f}, {-10.0f, 0.0f}, {1.0f, 0.5f}),
      "common.coins", 28)
      .SetAlignment(engine::TextAnchor::MIDDLE_RIGHT);
  W::TextButton(
      W::Widget(window, "CloseButton", {1.0f, 0.0f}, {64.0f, 64.0f}, {-16.0f, 16.0f}, {1.0f, 0.0f}),
      "common.close_mark", 30);
  // The strip covers 120 to 940 of the 1060 wide window and the arrows 25 to 95 and 965 to 1035, a
  // gap of 25 on each side. A wider viewport has to fit between them.
  navigateButton(window, "LeftButton", {0.0f, 0.5f}, {60.0f, STRIP_Y}, "shop.left");
  navigateButton(window, "RightButton", {1.0f, 0.5f}, {-60.0f, STRIP_Y}, "shop.right");

  engine::Node& strip =
      W::Widget(window, "ScrollAreaPanel", {0.5f, 0.5f}, STRIP_VIEWPORT_SIZE, {0.0f, STRIP_Y});
  auto& scroll = strip.AddComponent<engine::ScrollView>();
  // Five slots of 270 make 1350, of which the viewport hides 1350 - 820 = 530. At 16 a frame a
  // held arrow crosses that in about 33 frames.
  const float contentWidth = SHOP_HEROES * HERO_CELL_PITCH;
  engine::Node& content = W::Widget(strip, "Content", {0.0f, 0.5f},
                                    {contentWidth, STRIP_VIEWPORT_SIZE.y}, {}, {0.0f, 0.5f});
  scroll.SetContent(content.GetComponent<engine::RectTransform>());
  // The bases are 1 by 1 markers at the centres of the slots: 135, 405, 675, 945 and 1215. As
  // children of the content they move with it when the strip scrolls.
  for (int i = 0; i < SHOP_HEROES; ++i) {
    const std::string name = fmt::format("HeroBase_{}", i);
    engine::Node& base = W::Widget(content, name.c_str(), {0.0f, 0.5f}, {1.0f, 1.0f},
                                   {HERO_CELL_PITCH * (static_cast<float>(i) + 0.5f), 0.0f});
    screen._HeroItemBasePositions.emplace_back(&base);
  }
  // The strip's normalized position spans the part of the content the viewport hides.
  screen._ScrollContentLength = contentWidth - STRIP_VIEWPORT_SIZE.x;
  screen._ScrollStep = SCROLL_PIXELS_PER_FRAME;
  // Stores the recipe for a cell; no cell is built here, so the strip holds bare markers at this
  // point.
  screen._HeroItemTemplate = {"HeroShopItem", buildHeroCell};
  screen.StaticBindUIComponents();
  root.SetActive(false);
  scene._activeShopUI = &screen;
}

void buildHomeScene(engine::Engine& engine) {
  // Comes first so that the hero data and sprites exist before any screen is made. On a later
  // visit to the home scene it returns at once if both are still there.
  HeroCatalogue::Create(engine);
  HomeScenery::Build(engine);
  HomeScene& scene = engine.CreateNode("HomeScene").AddComponent<HomeScene>();
  scene._PlayBGMOnLoad = true;
  scene._BGMList = {MusicEnum::BGM_HOME_01};
  buildHomeScreen(engine.CreateNode("HomeUI"), scene);
  buildStageSelect(engine.CreateNode("GameModeUI"), scene);
  buildRanking(engine.CreateNode("RankingUI"), scene);
  buildShop(engine.CreateNode("ShopUI"), scene);
  // These builders return their screen instead of taking the scene, so the pointer is stored here.
  scene._replayListUI = &BuildReplayList(engine.CreateNode("ReplayListUI"));
  scene._leaderboardUI = &BuildLeaderboard(engine.CreateNode("LeaderboardUI"));
  // The settings come from a template that is given its draw order, so this scene switches the new
  // node off itself and fetches the component from it.
  engine::Node& settings = engine.Instantiate(SettingsLayout::Make(DrawOrder::HOME_POPUP));
  settings.SetActive(false);
  scene._settingsUI = settings.GetComponent<SettingsUI>();
  scene._quitConfirmUI = &BuildQuitConfirm(engine.CreateNode("QuitConfirmUI"));
}

}  // namespace

void RegisterHomeScene(engine::Engine& engine) {
  // The engine gets the function, not a finished scene, so the nodes are made when the scene is
  // loaded.
  engine.RegisterScene(std::string(HomeScene::SceneName), buildHomeScene);
}
