/*
 * Drives the home menu, the stage choice, the ranking, the shop and the question before quitting
 * through the real home scene, with an empty scene standing in for a run. A test fires an event or
 * presses a button, lets frames pass for animations, and then compares the screen with the
 * account, the stored settings or the recorded events. The scene owns handles to its pop-ups,
 * which hold a screen only once it has been opened, so opening comes before any access. Account
 * data written directly shows on an open screen only after a refresh, which is why several tests
 * hide and show it again.
 */
#include <gtest/gtest.h>

#include "app/game_app_commands.h"
#include "app/home_scene.h"
#include "bus/vek_control_center.h"
#include "content/home_scene_builder.h"
#include "engine/ads/ads_sdk.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "play/data_config.h"
#include "screens/game_mode_ui.h"
#include "screens/hero_shop_item.h"
#include "screens/home_ui.h"
#include "screens/navigate_button.h"
#include "screens/quit_confirm_ui.h"
#include "screens/ranking_ui.h"
#include "screens/shop_ui.h"
#include "screens_fixture.h"
#include "services/settings/game_configs.h"
#include "ui/toggle_button.h"

namespace {

using ItemState = HeroShopItem::HeroItemState;

// A missing component counts as not shown, so expecting false accepts both a hidden control and
// one that was never built.
bool Shown(const engine::Component* component) {
  return component != nullptr && component->GetNode().ActiveInHierarchy();
}

// The Home scene as the game builds it, entered the way the game enters it.
class HomeSceneTest : public ScreensFixture {
 protected:
  // The "Game" scene is registered empty: starting a run can then be recognised by the active
  // scene's name without building a stage.
  void SetUp() override {
    ScreensFixture::SetUp();
    RegisterHomeScene(*engine);
    engine->RegisterScene("Game", [](engine::Engine&) {});
    VekControlCenter::Instance().ExecuteCommand(GameAppCommands::COMMAND_GO_HOME);
    Frames(2);
    ASSERT_EQ(engine->ActiveSceneName(), "Home");
    scene = dynamic_cast<HomeScene*>(app->ActiveScene());
    ASSERT_NE(scene, nullptr);
  }

  // Casts the screen behind a handle to its real type. Call it only after the screen has been
  // opened: the EXPECT records a failure but does not stop the dereference after it.
  template <typename T>
  T& Screen(const engine::Handle<UIBase>& handle) {
    T* screen = dynamic_cast<T*>(handle.Get());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // Fires a home screen event and lets the pop-up's show animation run out.
  template <typename T>
  T& Open(std::string_view event, const engine::Handle<UIBase>& handle) {
    // The handle is a reference to the scene's own field and is read only after the event, because
    // it is the handling of the event that fills it.
    VekControlCenter::Instance().FireEvent(event);
    Seconds(0.5f);
    T& screen = Screen<T>(handle);
    EXPECT_TRUE(screen.GetNode().ActiveInHierarchy());
    return screen;
  }
  // Hides and shows again, so the screen refreshes.
  static void Reshow(UIBase& screen) {
    // No frames pass between the two calls or after them, so callers can check the refreshed
    // screen at once.
    screen.Hide(false);
    screen.Show(false);
  }

  HomeScene* scene = nullptr;
};

TEST_F(HomeSceneTest, SoundToggleFiresItsEventAndTheSceneStoresTheSetting) {
  HomeUI& home = Screen<HomeUI>(scene->_activeHomeUI);
  ASSERT_TRUE(home._SoundButton);
  EXPECT_TRUE(home._SoundButton->IsOn());
  // Recording starts after the switch's first state has been read, so the counts below belong to
  // the one change made here.
  EventRecorder events(
      {std::string(UIEvents::EVENT_SOUND_TOGGLE), std::string(GameConfigsEvents::ENABLE_SOUND)});
  // One change has to travel the whole way: the switch fires the home screen's event, the scene
  // stores the setting, and the settings announce it in turn.
  home._SoundButton->SetIsOn(false);
  ASSERT_EQ(events.Count(UIEvents::EVENT_SOUND_TOGGLE), 1);
  EXPECT_FALSE(std::any_cast<bool>(events.LastBody(UIEvents::EVENT_SOUND_TOGGLE)));
  EXPECT_FALSE(GameConfigs::EnableSound());
  EXPECT_EQ(events.Count(GameConfigsEvents::ENABLE_SOUND), 1);
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(engine::PlayerPrefs::Shared().GetInt(GameConfigs::KEY_SOUND_ON, -1), 0);

  // The switch shows the stored setting whenever the menu refreshes.
  home._SoundButton->SetIsOnWithoutNotify(true);
  // The switch was turned on without an event, so it now disagrees with the stored setting. Only
  // reading the setting again can turn it off.
  Reshow(home);
  EXPECT_FALSE(home._SoundButton->IsOn());
}

TEST_F(HomeSceneTest, MenuShowsTheVersionAndHidesWhatThisPlatformLacks) {
  HomeUI& home = Screen<HomeUI>(scene->_activeHomeUI);
  EXPECT_EQ(home._VersionText->GetText().rfind("version:", 0), 0u);
  // The prefix alone would pass with no version behind it, so the text must also be longer than
  // the prefix.
  EXPECT_GT(home._VersionText->GetText().size(), std::string("version:").size());
  EXPECT_FALSE(Shown(home._GameCenterButton.Get()));
  EXPECT_FALSE(Shown(home._MessageButton.Get()));
  EXPECT_TRUE(Shown(home._PlayButton.Get()));
}

TEST_F(HomeSceneTest, MenuButtonsOpenTheirPopups) {
  HomeUI& home = Screen<HomeUI>(scene->_activeHomeUI);
  // The three pop-ups are opened in a row with no closing between them, and all must be active at
  // the end: opening one does not hide another.
  home._PlayButton->OnClick().Invoke();
  home._ShopButton->OnClick().Invoke();
  home._RankingButton->OnClick().Invoke();
  Seconds(0.5f);
  EXPECT_TRUE(Screen<GameModeUI>(scene->_gameModeUI).GetNode().ActiveInHierarchy());
  EXPECT_TRUE(Screen<ShopUI>(scene->_activeShopUI).GetNode().ActiveInHierarchy());
  EXPECT_TRUE(Screen<RankingUI>(scene->_activeRankingUI).GetNode().ActiveInHierarchy());
}

// The back key on the home screen asks before the game ends.
class QuitQuestionTest : public HomeSceneTest {
 protected:
  // Press and release take a frame each, so two calls in a row count as two separate presses.
  void PressBack() {
    engine::Input& input = engine::Input::Of(*engine);
    input.PressKey(engine::Key::ESCAPE);
    Frames(1);
    input.ReleaseKey(engine::Key::ESCAPE);
    Frames(1);
  }
  QuitConfirmUI& Question() { return Screen<QuitConfirmUI>(scene->_quitConfirmUI); }
  // The text of the label at path, from the question's window down.
  static std::string TextAt(const QuitConfirmUI& screen,
                            std::initializer_list<std::string_view> path) {
    // Follows the names one child at a time. Once a node is missing the rest of the path is
    // skipped and the result is empty, so a changed layout fails the comparison instead of
    // crashing. The path {"YesButton", "Caption"} reads Window/YesButton/Caption.
    const engine::Node* node = screen.GetNode().FindChild("Window");
    for (std::string_view name : path) node = node != nullptr ? node->FindChild(name) : nullptr;
    const auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
    return text != nullptr ? text->GetText() : std::string();
  }
};

TEST_F(QuitQuestionTest, TheBackKeyAsksAndASecondBackKeyQuits) {
  PressBack();
  // The first press only asks. The same is checked again after the wait, so the question running
  // on its own does not end the game either.
  EXPECT_FALSE(engine->QuitRequested());
  EXPECT_TRUE(scene->AskingToQuit());
  Seconds(0.5f);
  QuitConfirmUI& question = Question();
  EXPECT_TRUE(question.GetNode().ActiveInHierarchy());
  EXPECT_EQ(TextAt(question, {"Title"}), "Quit the game?");
  EXPECT_FALSE(engine->QuitRequested());

  PressBack();
  EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(QuitQuestionTest, NoGoesBackToTheMenuAndYesQuits) {
  PressBack();
  Seconds(0.5f);
  QuitConfirmUI& question = Question();
  Tap(*question._NoButton);
  Seconds(0.5f);
  // Answering no must leave the scene's own flag cleared as well as the window hidden, since a
  // second back press would otherwise count as confirming.
  EXPECT_FALSE(engine->QuitRequested());
  EXPECT_FALSE(question.GetNode().ActiveInHierarchy());
  EXPECT_FALSE(scene->AskingToQuit());

  // Asked again, and this time the answer is yes; the question stands in front of an open shop.
  Open<ShopUI>(UIEvents::EVENT_SHOP, scene->_activeShopUI);
  PressBack();
  Seconds(0.5f);
  EXPECT_FALSE(engine->QuitRequested());
  // What the account holds and no save point has written yet is saved on the way out.
  const std::int64_t money = Account().Inventory().Money;
  // Changes the money in memory only; nothing here saves it, so finding it in the stored inventory
  // below proves that quitting wrote it.
  Account().Inventory().AddMoney(9);
  // The reference taken before the first answer is still used: the window was hidden, not
  // destroyed, and the same one is shown again.
  Tap(*question._YesButton);
  EXPECT_TRUE(engine->QuitRequested());
  EXPECT_EQ(StoredInventory().Money, money + 9);
}

TEST_F(QuitQuestionTest, TheQuestionFollowsTheDisplayLanguage) {
  PressBack();
  Seconds(0.5f);
  QuitConfirmUI& question = Question();
  EXPECT_EQ(TextAt(question, {"YesButton", "Caption"}), "Yes");
  EXPECT_EQ(TextAt(question, {"NoButton", "Caption"}), "No");
  // The language changes while the question is open, and it is not shown again: the labels have to
  // follow at once.
  GameConfigs::SetLanguage(LanguageEnum::CHINESE);
  EXPECT_EQ(TextAt(question, {"Title"}), "退出游戏?");
  EXPECT_EQ(TextAt(question, {"YesButton", "Caption"}), "是");
  EXPECT_EQ(TextAt(question, {"NoButton", "Caption"}), "否");
}

TEST_F(HomeSceneTest, HardStagesOpenAtTheirThresholds) {
  auto& stages = Open<GameModeUI>(UIEvents::EVENT_GAME_MODE, scene->_gameModeUI);
  // Looks a stage up by its id, since the ids (0, 1, 3, 100 and so on) are not positions in the
  // list. It returns a copy taken at that moment, so the checks ask again after each refresh.
  auto item = [&stages](std::int32_t id) {
    for (const GameModeUI::StageItem& entry : stages._Stages) {
      if (entry.StageId == id) return entry;
    }
    ADD_FAILURE() << "no stage " << id;
    return GameModeUI::StageItem{};
  };
  // A stage is locked when its button cannot be pressed; the texts and the cover are checked
  // separately.
  auto locked = [&item](std::int32_t id) {
    const GameModeUI::StageItem entry = item(id);
    return !entry.StageButton->Interactable();
  };

  // A fresh account: every hard stage locked, showing the score it needs and in which stage.
  EXPECT_EQ(item(0).ScoreText->GetText(), "0");
  EXPECT_FALSE(locked(0));
  // Each pair is a hard stage's id and the text on its lock. The stage number in the text is not
  // an id: "Stage 1" is id 0 and "Stage 2" is id 2, as the scores set further down show.
  for (auto [id, needed] : {std::pair{1, "30 in Stage 1"}, std::pair{3, "40 in Stage 2"},
                            std::pair{5, "50 in Stage 3"}}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(locked(id));
    EXPECT_TRUE(Shown(item(id).UnlockText.Get()));
    EXPECT_EQ(item(id).UnlockText->GetText(), needed);
    EXPECT_FALSE(Shown(item(id).ScoreText.Get()));
    // A locked stage's cover is tinted dark grey; once the stage opens, the tint must go back to
    // the default colour.
    EXPECT_EQ(item(id).Cover->GetColor(), (engine::Color{58 / 255.0f, 58 / 255.0f, 58 / 255.0f}));
  }
  // The screen is shown again after each change of language, so this checks the wording at a
  // refresh, not a live update.
  GameConfigs::SetLanguage(LanguageEnum::CHINESE);
  Reshow(stages);
  EXPECT_EQ(item(3).UnlockText->GetText(), "第二关 40 分");
  GameConfigs::SetLanguage(LanguageEnum::ENGLISH);
  Reshow(stages);
  EXPECT_FALSE(locked(100));
  EXPECT_FALSE(Shown(item(100).UnlockText.Get()));

  // An equal score opens; one short keeps it shut.
  Account().UpdateLevelData(0, {0, 30});
  // Stage 3 needs 40 in the stage with id 2, so 39 keeps it shut, while the 30 given to id 0 just
  // meets what stage 1 needs.
  Account().UpdateLevelData(2, {2, 39});
  // Gives stage 1 a score of its own, so that once open it can be seen to show 7 and not the 30
  // that opened it.
  Account().UpdateLevelData(1, {1, 7});
  Reshow(stages);
  EXPECT_FALSE(locked(1));
  EXPECT_TRUE(Shown(item(1).ScoreText.Get()));
  EXPECT_EQ(item(1).ScoreText->GetText(), "7");
  EXPECT_FALSE(Shown(item(1).UnlockText.Get()));
  EXPECT_EQ(item(1).Cover->GetColor(), engine::Color{});
  EXPECT_TRUE(locked(3));
  EXPECT_EQ(item(0).ScoreText->GetText(), "30");
}

TEST_F(HomeSceneTest, ChoosingAStageSelectsItAndStartsTheGame) {
  auto& stages = Open<GameModeUI>(UIEvents::EVENT_GAME_MODE, scene->_gameModeUI);
  EventRecorder events({std::string(UIEvents::EVENT_PLAY_GAME)});
  const auto stage = std::find_if(stages._Stages.begin(), stages._Stages.end(),
                                  [](const auto& entry) { return entry.StageId == 4; });
  // Stops here if the stage is missing, because the iterator is dereferenced next.
  ASSERT_NE(stage, stages._Stages.end());
  stage->StageButton->OnClick().Invoke();
  // The choice is in place before any frame has passed, so the scene entered afterwards can
  // already read it.
  EXPECT_EQ(app->SelectLevel, 4);
  ASSERT_EQ(events.Count(UIEvents::EVENT_PLAY_GAME), 1);
  EXPECT_EQ(std::any_cast<std::int32_t>(events.LastBody(UIEvents::EVENT_PLAY_GAME)), 4);
  Frames(3);
  EXPECT_EQ(engine->ActiveSceneName(), "Game");
}

TEST_F(HomeSceneTest, RankingShowsTheLifetimeCountersWithABannerWhileOpen) {
  HistoryData& history = Account().History();
  // Larger than 32 bits can hold (4294967295 at most), so a counter cut down anywhere on its way
  // to the label would show another number.
  history.Coin = 5'000'000'000;
  // The remaining counters all differ, so two labels showing each other's value would be noticed.
  history.ShadowKiller = 2;
  history.Boss = 3;
  history.Shadow = 4;
  history.Killed = 5;
  auto& ranking = Open<RankingUI>(UIEvents::EVENT_RANKING, scene->_activeRankingUI);
  EXPECT_EQ(ranking._CoinText->GetText(), "5000000000");
  EXPECT_EQ(ranking._ShadowKillerText->GetText(), "2");
  EXPECT_EQ(ranking._BossText->GetText(), "3");
  EXPECT_EQ(ranking._ShadowText->GetText(), "4");
  EXPECT_EQ(ranking._KilledText->GetText(), "5");
  EXPECT_TRUE(engine::AdsSdk::Shared().BannerShown());
  // The banner belongs to the open screen: closing has to take it away together with the window.
  ranking._CloseButton->OnClick().Invoke();
  Seconds(0.5f);
  EXPECT_FALSE(ranking.GetNode().ActiveInHierarchy());
  EXPECT_FALSE(engine::AdsSdk::Shared().BannerShown());
}

// The shop with the player owning the heroes given, hero 0 in play, and the money given.
class ShopTest : public HomeSceneTest {
 protected:
  // Sets the account up before the shop is opened, since the cells take their state from it.
  // Saving first makes the stored inventory equal to the one in memory, so a later difference
  // between the two comes from the test's own steps. `owned` has to include hero 0, which is put
  // in play.
  ShopUI& OpenShop(std::int64_t money, std::vector<std::int32_t> owned = {0}) {
    InventoryData& inventory = Account().Inventory();
    inventory.HerosPossessed = std::move(owned);
    inventory.HeroInBattle = 0;
    inventory.Money = money;
    Account().SaveInventory(true);
    return Open<ShopUI>(UIEvents::EVENT_SHOP, scene->_activeShopUI);
  }
  // Finds a cell by its hero's id and not by its position. It returns a reference and has nothing
  // to return when there is none, so it throws, which GoogleTest reports as a failed test.
  static HeroShopItem& Cell(ShopUI& shop, std::int32_t hero) {
    for (const auto& cell : shop._HeroItems) {
      if (cell->Hero == hero) return *cell;
    }
    throw std::runtime_error("no cell");
  }
  // Prices are read from the game's data, so the tests work out their sums relative to them and
  // hold when a price changes.
  static std::int64_t Price(std::int32_t hero) {
    return DataConfig::Instance()->GetHeroData(hero).Price;
  }
};

// With heroes 0 and 2 owned and 0 in play, one shop shows all three states at once; each state
// must show its own control and hide the others.
TEST_F(ShopTest, CellsShowLockedOwnedAndInPlay) {
  ShopUI& shop = OpenShop(0, {0, 2});
  ASSERT_EQ(shop._HeroItems.size(), 5u);
  HeroShopItem& inPlay = Cell(shop, 0);
  EXPECT_EQ(inPlay.State(), ItemState::SELECTED);
  EXPECT_TRUE(Shown(inPlay._SelectedMark->GetComponent<engine::UIImage>()));
  EXPECT_FALSE(Shown(inPlay._SelectButton.Get()));
  EXPECT_FALSE(Shown(inPlay._UnlockButton.Get()));
  HeroShopItem& owned = Cell(shop, 2);
  EXPECT_EQ(owned.State(), ItemState::UNLOCKED);
  EXPECT_TRUE(Shown(owned._SelectButton.Get()));
  EXPECT_FALSE(Shown(owned._UnlockButton.Get()));
  EXPECT_FALSE(owned._SelectedMark->ActiveInHierarchy());
  HeroShopItem& locked = Cell(shop, 1);
  EXPECT_EQ(locked.State(), ItemState::LOCKED);
  EXPECT_TRUE(Shown(locked._UnlockButton.Get()));
  EXPECT_EQ(locked._Price->GetText(), std::to_string(Price(1)));
  EXPECT_EQ(shop._MoneyText->GetText(), "0");
}

TEST_F(ShopTest, BuyingNeedsTheWholePriceAndSelectsTheHeroAfterTheEffect) {
  const std::int64_t price = Price(1);
  ASSERT_GT(price, 0);
  // One coin short of the price, the closest case that must still be refused.
  ShopUI& shop = OpenShop(price - 1);
  HeroShopItem& cell = Cell(shop, 1);
  // The recorder is made after the shop has been set up and opened, so only the purchases count.
  EventRecorder events({std::string(InventoryDataEvents::EVENT_MONEY_CHANGE),
                        std::string(InventoryDataEvents::EVENT_HERO_POSSESSED),
                        std::string(InventoryDataEvents::EVENT_HERO_SELECTED)});

  cell._UnlockButton->OnClick().Invoke();
  EXPECT_EQ(Account().Inventory().Money, price - 1);
  EXPECT_FALSE(Account().Inventory().IsHeroPossessed(1));
  EXPECT_EQ(events.Count(InventoryDataEvents::EVENT_MONEY_CHANGE), 0);
  EXPECT_EQ(cell.State(), ItemState::LOCKED);
  // Lets the shake of the refused purchase run out before the next press.
  Seconds(1.0f);

  // Written directly, which fires no event: the single money change expected below is the purchase
  // itself.
  Account().Inventory().Money = price;
  cell._UnlockButton->OnClick().Invoke();
  EXPECT_EQ(Account().Inventory().Money, 0);
  EXPECT_TRUE(Account().Inventory().IsHeroPossessed(1));
  EXPECT_EQ(events.Count(InventoryDataEvents::EVENT_MONEY_CHANGE), 1);
  EXPECT_EQ(events.Count(InventoryDataEvents::EVENT_HERO_POSSESSED), 1);
  EXPECT_EQ(shop._MoneyText->GetText(), "0");
  // Buying is saved at once, unlike selecting, which waits until the shop closes.
  EXPECT_TRUE(StoredInventory().IsHeroPossessed(1));
  EXPECT_EQ(StoredInventory().Money, 0);
  // The unlock effect plays; the hero is selected when it has played.
  EXPECT_NE(cell.GetNode().FindChild("UnlockEffect"), nullptr);
  // Money and ownership change immediately, but the old hero stays in play until the effect has
  // ended.
  EXPECT_EQ(Account().Inventory().HeroInBattle, 0);
  Seconds(HeroShopItem::UNLOCK_EFFECT_SECONDS);
  EXPECT_EQ(cell.State(), ItemState::SELECTED);
  EXPECT_EQ(Account().Inventory().HeroInBattle, 1);
  EXPECT_EQ(events.Count(InventoryDataEvents::EVENT_HERO_SELECTED), 1);
  // The cell of the hero that was in play has to give up its mark too, without the shop being
  // shown again.
  EXPECT_EQ(Cell(shop, 0).State(), ItemState::UNLOCKED);
  EXPECT_TRUE(Shown(Cell(shop, 0)._SelectButton.Get()));
  EXPECT_EQ(cell.GetNode().FindChild("UnlockEffect"), nullptr);
}

TEST_F(ShopTest, AHeroIsPaidForOnceHoweverOftenBuyIsPressedDuringTheUnlockEffect) {
  const std::int64_t price = Price(1);
  // Enough for three purchases, so a second charge would go through and be seen, not be refused
  // for lack of money.
  ShopUI& shop = OpenShop(price * 3);
  HeroShopItem& cell = Cell(shop, 1);
  EventRecorder events({std::string(InventoryDataEvents::EVENT_MONEY_CHANGE),
                        std::string(InventoryDataEvents::EVENT_HERO_POSSESSED)});
  Tap(*cell._UnlockButton);
  ASSERT_EQ(Account().Inventory().Money, price * 2) << "the first press buys";
  EXPECT_FALSE(Shown(cell._UnlockButton.Get())) << "nothing left to buy while the effect plays";
  // Each round presses in two ways: Tap on the button, which is now hidden, and Invoke, which
  // calls its handlers directly. The second shows that hiding the button is not the only thing
  // that keeps the hero from being sold twice.
  for (int press = 0; press < 4; ++press) {
    Tap(*cell._UnlockButton);
    cell._UnlockButton->OnClick().Invoke();
    Seconds(0.2f);
  }
  // Waits a full effect length after the last press, so anything those presses had started would
  // have finished and shown up in the sums below.
  Seconds(HeroShopItem::UNLOCK_EFFECT_SECONDS);
  EXPECT_EQ(Account().Inventory().Money, price * 2);
  EXPECT_EQ(StoredInventory().Money, price * 2);
  EXPECT_EQ(events.Count(InventoryDataEvents::EVENT_MONEY_CHANGE), 1);
  EXPECT_EQ(events.Count(InventoryDataEvents::EVENT_HERO_POSSESSED), 1);
  EXPECT_EQ(cell.State(), ItemState::SELECTED);
  EXPECT_EQ(Account().Inventory().HeroInBattle, 1);
}

TEST_F(ShopTest, AnOwnedHeroIsNeverSoldAgain) {
  const std::int64_t price = Price(2);
  // Twice the price, so an unchanged sum cannot be put down to a lack of money.
  ShopUI& shop = OpenShop(price * 2);
  HeroShopItem& cell = Cell(shop, 2);
  ASSERT_EQ(cell.State(), ItemState::LOCKED);
  // Owned by now (bought before the cell was refreshed): the cell still offers it.
  Account().Inventory().PossessHero(2);
  // The cell still shows the hero as locked, so the button works and only the inventory knows
  // better. The purchase must be decided by the inventory, not by the cell's state.
  cell._UnlockButton->OnClick().Invoke();
  Seconds(HeroShopItem::UNLOCK_EFFECT_SECONDS + 0.1f);
  EXPECT_EQ(Account().Inventory().Money, price * 2);

  // The refresh brings the cell in line with the inventory: owned but not in play.
  Reshow(shop);
  EXPECT_EQ(cell.State(), ItemState::UNLOCKED);
  EXPECT_FALSE(Shown(cell._UnlockButton.Get()));
  // Called directly, past the hidden button, to show that the cell itself refuses too.
  cell.UnlockItem();
  EXPECT_EQ(Account().Inventory().Money, price * 2);
}

TEST_F(ShopTest, ARefusedPurchaseShakesTheCellAndChargesNothing) {
  ShopUI& shop = OpenShop(0);
  HeroShopItem& cell = Cell(shop, 3);
  const engine::Vec3 rest = cell.GetNode().LocalPosition();
  cell._UnlockButton->OnClick().Invoke();
  // A few frames in, the cell is in the middle of its shake and away from its place.
  Frames(5);
  EXPECT_NE(cell.GetNode().LocalPosition(), rest);
  Seconds(0.6f);
  // Compared exactly: the shake has to put back the position it started from, since small errors
  // would add up over repeated refusals.
  EXPECT_EQ(cell.GetNode().LocalPosition(), rest);
  EXPECT_EQ(Account().Inventory().Money, 0);
  EXPECT_EQ(cell.State(), ItemState::LOCKED);
}

TEST_F(ShopTest, SelectingAnOwnedHeroPutsItInPlayAndClosingSavesIt) {
  ShopUI& shop = OpenShop(0, {0, 4});
  Cell(shop, 4)._SelectButton->OnClick().Invoke();
  EXPECT_EQ(Account().Inventory().HeroInBattle, 4);
  EXPECT_EQ(shop.SelectedHeroId, 4);
  EXPECT_EQ(Cell(shop, 4).State(), ItemState::SELECTED);
  EXPECT_EQ(Cell(shop, 0).State(), ItemState::UNLOCKED);
  // The stored inventory still has hero 0 from OpenShop, so the 4 found after closing can only
  // have been written by the close.
  EXPECT_EQ(StoredInventory().HeroInBattle, 0) << "selecting alone saves nothing";

  shop._CloseButton->OnClick().Invoke();
  Seconds(0.5f);
  EXPECT_FALSE(shop.GetNode().ActiveInHierarchy());
  EXPECT_EQ(StoredInventory().HeroInBattle, 4);
  EXPECT_FALSE(engine::AdsSdk::Shared().BannerShown());
}

TEST_F(ShopTest, AHeldArrowScrollsEveryFrameWithinTheStripsEnds) {
  ShopUI& shop = OpenShop(0);
  engine::ScrollView& strip = *shop._ScrollArea;
  NavigateButton& right = *shop._NavRightButton;
  // Hero 0 is in play, so the strip opens at its start and the steps below can be counted from 0.
  ASSERT_EQ(strip.HorizontalNormalizedPosition(), 0.0f);
  // The arrow moves the strip by a length, while the position runs from 0 to 1; dividing by the
  // content's length gives the share covered in one step.
  const float step = shop._ScrollStep / shop._ScrollContentLength;

  right.DeliverPointerDown({});
  EXPECT_NEAR(strip.HorizontalNormalizedPosition(), step, 1e-4f);
  Frames(3);
  // Pressing scrolls one step at once and each frame held adds another: 1 + 3 = 4 steps.
  EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 4 * step, 1e-4f);
  right.DeliverPointerUp({});
  Frames(3);
  // Three more frames after the release change nothing, so scrolling ends with the press.
  EXPECT_NEAR(strip.HorizontalNormalizedPosition(), 4 * step, 1e-4f);

  right.DeliverPointerDown({});
  Seconds(3.0f);
  // Exactly 1, although the arrow is held well past the end: the position is clamped, and the way
  // back has to stop at exactly 0 in the same manner.
  EXPECT_EQ(strip.HorizontalNormalizedPosition(), 1.0f);
  right.DeliverPointerUp({});
  NavigateButton& left = *shop._NavLeftButton;
  left.DeliverPointerDown({});
  Seconds(3.0f);
  left.DeliverPointerUp({});
  EXPECT_EQ(strip.HorizontalNormalizedPosition(), 0.0f);
}

}  // namespace
