/*
 * Runs the hero shop on a list of cells that are taken from the layout or built from a template.
 * UpdateData joins each cell's hero id with its catalogue record and the inventory, then scrolls
 * to the selected cell. The cells call back into onSelectHero and onBuyHero, which change the
 * account's inventory. The money label follows the inventory's change event rather than the
 * purchase code. A purchase is saved at once, a selection when the shop is hidden.
 */
#include "screens/shop_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/game_application.h"
#include "bus/component_extension.h"
#include "bus/event_names.h"
#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "play/data_config.h"
#include "screens/hero_shop_item.h"
#include "screens/navigate_button.h"
#include "services/adverts/ads_manager.h"
#include "services/analytics/app_logger.h"
#include "services/audio/audio_controller.h"

namespace {

// Null when there is no application; callers then show hero 0, no money and nothing owned.
InventoryData* inventory() {
  GameApplication* app = GameApplication::Instance();
  return app != nullptr ? &app->CurrentAccount().Inventory() : nullptr;
}

HeroData heroRecord(std::int32_t heroId) {
  const DataConfig* config = DataConfig::Instance();
  if (config == nullptr) {
    engine::Log::Warning("Shop: there is no hero catalogue");
    return {};
  }
  return config->GetHeroData(heroId);
}

}  // namespace

void ShopUI::StaticBindUIComponents() {
  UIBase::StaticBindUIComponents();
  _UIType = UI_TYPE;
  using CE = ComponentExtension;
  _CloseButton = CE::FindChildComponentByName<engine::Button>(*this, "CloseButton");
  _MoneyText = CE::FindChildComponentByName<engine::Text>(*this, "MoneyText");
  _NavLeftButton = CE::FindChildComponentByName<NavigateButton>(*this, "LeftButton");
  _NavRightButton = CE::FindChildComponentByName<NavigateButton>(*this, "RightButton");
  _ScrollArea = CE::FindChildComponentByName<engine::ScrollView>(*this, "ScrollAreaPanel");

  _HeroItems.clear();
  for (HeroShopItem* item : GetNode().GetComponentsInChildren<HeroShopItem>(true)) {
    _HeroItems.emplace_back(item);
  }
  // Cells already placed in the layout win; the template is used only when there are none.
  if (!_HeroItems.empty()) return;
  engine::Engine& engine = GetNode().GetEngine();
  for (std::size_t i = 0; i < _HeroItemBasePositions.size(); ++i) {
    engine::Node* base = _HeroItemBasePositions[i].Get();
    // A missing base skips its cell without shifting the others: if base 1 is absent, the cells
    // made are for heroes 0 and 2, not 0 and 1.
    if (base == nullptr || !_HeroItemTemplate.build) continue;
    engine::Node& cell = engine.Instantiate(_HeroItemTemplate, base);
    // Puts the cell exactly on its base, through the anchored position for a UI node and the local
    // position for a plain one.
    if (auto* layout = cell.GetComponent<engine::RectTransform>()) {
      layout->SetAnchoredPosition({0.0f, 0.0f});
    } else {
      cell.SetLocalPosition({});
    }
    cell.SetName(fmt::format(fmt::runtime(HERO_ITEM_NAME_FORMAT), i));
    HeroShopItem* item = cell.GetComponent<HeroShopItem>();
    if (item == nullptr) {
      engine::Log::Warning("Shop: the hero cell template carries no HeroShopItem");
      continue;
    }
    // The index is the hero id, so the order of the base positions decides which hero stands
    // where; UpdateData looks up price and ownership by it.
    item->Hero = static_cast<std::int32_t>(i);
    _HeroItems.emplace_back(item);
  }
}

void ShopUI::BindUIComponents() {
  UIBase::BindUIComponents();
  bindCloseButton(_CloseButton.Get(), SoundEnum::UI_DEFAULT_CLICK_01);
  if (NavigateButton* left = _NavLeftButton.Get()) {
    left->onPressed.AddListener([this](bool pressed) { onNavLeft(pressed); });
  }
  if (NavigateButton* right = _NavRightButton.Get()) {
    right->onPressed.AddListener([this](bool pressed) { onNavRight(pressed); });
  }
  listenToItems();
}

// Hands both actions of each cell to this screen. The buy callback returns a result, which tells
// the cell whether the purchase went through.
void ShopUI::listenToItems() {
  for (const engine::Handle<HeroShopItem>& handle : _HeroItems) {
    if (HeroShopItem* item = handle.Get()) {
      item->AddListener([this](HeroShopItem& cell) { onSelectHero(cell); },
                        [this](HeroShopItem& cell) { return onBuyHero(cell); });
    }
  }
}

void ShopUI::UpdateData() {
  UIBase::UpdateData();
  const InventoryData* owned = inventory();
  SelectedHeroId = owned != nullptr ? owned->HeroInBattle : 0;
  listenToItems();
  for (const engine::Handle<HeroShopItem>& handle : _HeroItems) {
    HeroShopItem* item = handle.Get();
    if (item == nullptr) continue;
    const HeroData hero = heroRecord(item->Hero);
    const bool possessed = owned != nullptr && owned->IsHeroPossessed(item->Hero);
    const bool selected = item->Hero == SelectedHeroId;
    item->UpdateData(item->Hero, hero.Price, hero.Image, hero.AnimatorController, possessed,
                     selected);
    // Asks the cell for the state it settled on instead of reusing the flag passed in. This has to
    // be done before showSelectedHero, which scrolls to the remembered cell.
    if (item->State() == HeroShopItem::HeroItemState::SELECTED) _currentSelectedHeroItem = item;
  }
  showMoney();
  showSelectedHero();
}

// Turns the cell's place into a scroll position from 0 to 1. With content 2800 wide and a view of
// 800, 2000 is hidden; a cell whose middle lies at 1100 gives (1100 - 400) / 2000 = 0.35. A middle
// at 100 would give -0.15 and is held at 0.
void ShopUI::showSelectedHero() {
  engine::ScrollView* strip = _ScrollArea.Get();
  const HeroShopItem* item = _currentSelectedHeroItem.Get();
  if (strip == nullptr || strip->Content() == nullptr || item == nullptr) return;
  const engine::Rect view = engine::RectTransform::CanvasRectOf(strip->GetNode());
  const engine::Rect content = engine::RectTransform::CanvasRectOf(strip->Content()->GetNode());
  const engine::Rect cell = engine::RectTransform::CanvasRectOf(item->GetNode());
  const float hidden = content.width - view.width;
  // Content that fits in the view has nothing to scroll, and a width of 0 here would be divided by
  // below.
  if (hidden <= 0.0f) return;
  // Measured from the content's own left edge, so the current scroll offset, which moves cell and
  // content alike, cancels out.
  const float middle = cell.x + cell.width * 0.5f - content.x;
  strip->SetHorizontalNormalizedPosition(
      std::clamp((middle - view.width * 0.5f) / hidden, 0.0f, 1.0f));
}

void ShopUI::showMoney() {
  const InventoryData* owned = inventory();
  if (engine::Text* money = _MoneyText.Get()) {
    money->SetText(fmt::format("{}", owned != nullptr ? owned->Money : 0));
  }
}

void ShopUI::onShowReady() {
  UIBase::onShowReady();
  AdsManager::ShowBanner();
}

void ShopUI::onHideReady() {
  UIBase::onHideReady();
  AdsManager::RemoveBanner();
  // This is where a changed selection reaches storage, since onSelectHero alters only the
  // inventory in memory.
  if (GameApplication* app = GameApplication::Instance()) app->CurrentAccount().SaveInventory(true);
}

void ShopUI::addEventsToList() const {
  UIBase::addEventsToList();
  // Has to name the event that OnEvent handles; the two change together.
  addInterestedEvent(InventoryDataEvents::EVENT_MONEY_CHANGE);
}

bool ShopUI::OnEvent(const IVekEvent& eventData) {
  if (eventData.Name() == InventoryDataEvents::EVENT_MONEY_CHANGE) {
    // onBuyHero does not refresh the label itself, so while the shop is open the shown balance
    // depends on this event.
    showMoney();
    return true;
  }
  return UIBase::OnEvent(eventData);
}

void ShopUI::onNavLeft(bool pressed) {
  // Reacts to the press and ignores the release. The step becomes a share of the strip: 280 units
  // of 2800 would move it by 0.1, here to the left.
  if (pressed) moveScrollRect(-_ScrollStep / _ScrollContentLength);
}

void ShopUI::onNavRight(bool pressed) {
  if (pressed) moveScrollRect(_ScrollStep / _ScrollContentLength);
}

void ShopUI::moveScrollRect(float v) {
  engine::ScrollView* strip = _ScrollArea.Get();
  if (strip == nullptr) return;
  strip->SetHorizontalNormalizedPosition(strip->HorizontalNormalizedPosition() + v);
}

void ShopUI::onSelectHero(HeroShopItem& item) {
  // Choosing the current cell again must not unselect it, so only a different previous cell is
  // reset.
  if (HeroShopItem* previous = _currentSelectedHeroItem.Get(); previous != &item) {
    if (previous != nullptr) previous->Unselect();
  }
  // The remembered cell, the inventory and SelectedHeroId are updated together; the next selection
  // relies on the remembered cell to know which one to reset.
  _currentSelectedHeroItem = &item;
  if (InventoryData* owned = inventory()) owned->SelectHero(item.Hero);
  SelectedHeroId = item.Hero;
}

// Returns true only when the hero was bought. No application, a hero already owned or too little
// money gives false with nothing charged; money equal to the price is enough. Buying does not
// select the hero.
bool ShopUI::onBuyHero(HeroShopItem& item) {
  GameApplication* app = GameApplication::Instance();
  if (app == nullptr) return false;
  // The price is read from the catalogue again, not taken from what the cell displays.
  const HeroData hero = heroRecord(item.Hero);
  InventoryData& owned = app->CurrentAccount().Inventory();
  // A hero is paid for once, whatever a cell still offers.
  if (owned.IsHeroPossessed(item.Hero) || owned.Money < hero.Price) return false;
  // Comes after the checks, so a refused purchase makes no unlock sound.
  AudioController::Play(SoundEnum::UI_SHOP_UNLOCK_11);
  owned.ConsumeMoney(hero.Price);
  owned.PossessHero(item.Hero);
  // Saved after both the charge and the ownership are in place, so the stored account holds the
  // two together.
  app->CurrentAccount().SaveInventory(true);
  if (AppLogger* logger = AppLogger::Instance()) {
    logger->BuyRole(item.Hero, static_cast<int>(hero.Price));
  }
  return true;
}
