#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_template.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Node;
class ScrollView;
class Text;
}  // namespace engine
class HeroShopItem;
class NavigateButton;

// The hero shop pop-up: a horizontally scrolling strip of hero cells, each locked, owned or in
// play. Buying spends money and makes the hero owned, selecting makes it the hero in play; the
// choice is saved when the shop closes. A banner advert shows while it is open.
class ShopUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_SHOP";
  static constexpr std::string_view HERO_ITEM_NAME_FORMAT = "Hero_{0}";

  // Found by StaticBindUIComponents.
  engine::Handle<engine::Button> _CloseButton;
  engine::Handle<engine::Text> _MoneyText;
  engine::Handle<NavigateButton> _NavLeftButton;
  engine::Handle<NavigateButton> _NavRightButton;
  engine::Handle<engine::ScrollView> _ScrollArea;
  // Scroll amount per step, in content units, and the strip's length in the same units.
  float _ScrollStep = 0.05f;
  float _ScrollContentLength = 2800.0f;
  // Set in the layout: the cell template and one anchor node per cell.
  engine::Template _HeroItemTemplate;
  std::vector<engine::Handle<engine::Node>> _HeroItemBasePositions;
  // Found (or made) by StaticBindUIComponents.
  std::vector<engine::Handle<HeroShopItem>> _HeroItems;

  std::int32_t SelectedHeroId = 0;

  // Finds the controls and the cells; without cells, makes one per base position: cell i shows
  // hero i and is named "Hero_i".
  void StaticBindUIComponents() override;
  void BindUIComponents() override;
  // Shows each cell's hero from the catalogue and the inventory, and the money, and scrolls the
  // strip to the cell of the hero in play.
  void UpdateData() override;
  // Refreshes the money on "Event.Inventory.Money.Change".
  bool OnEvent(const IVekEvent& eventData) override;

  // Moves the strip by v of its length, held within its ends.
  void moveScrollRect(float v);
  void onNavLeft(bool pressed);
  void onNavRight(bool pressed);
  // Makes the cell's hero the one in play (saved when the shop closes).
  void onSelectHero(HeroShopItem& item);
  // Buys the cell's hero when the money suffices: charges it, owns the hero and saves.
  bool onBuyHero(HeroShopItem& item);

  HeroShopItem* CurrentSelectedHeroItem() const { return _currentSelectedHeroItem.Get(); }

 protected:
  void onShowReady() override;
  void onHideReady() override;
  void addEventsToList() const override;

 private:
  void listenToItems();
  void showMoney();
  // Scrolls the strip so that the selected cell stands as near its middle as the ends allow.
  void showSelectedHero();

  engine::Handle<HeroShopItem> _currentSelectedHeroItem;
};
