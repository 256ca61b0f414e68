#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_template.h"

namespace engine {
class Animator;
class Button;
class Node;
class RuntimeAnimatorController;
class Text;
class UIImage;
}  // namespace engine

// One hero's cell in the shop: locked (price and an unlock button), owned (a select button) or
// selected (the hero in play, marked). Buying and selecting go through the callbacks the shop
// gives the cell.
class HeroShopItem : public engine::Component {
 public:
  enum class HeroItemState : std::int32_t { LOCKED = 0, UNLOCKED = 1, SELECTED = 2 };
  using SelectedAction = std::function<void(HeroShopItem&)>;
  // True when the hero was bought.
  using BuyAction = std::function<bool(HeroShopItem&)>;

  static constexpr std::string_view ANI_STATE_SELECTED = "Selected";
  static constexpr std::string_view ANI_STATE_UNSELECTED = "Unselected";
  // How long the unlock effect plays before the bought hero is selected.
  static constexpr float UNLOCK_EFFECT_SECONDS = 2.3f;

  std::int32_t Hero = 0;
  // Set in the cell's layout.
  engine::Handle<engine::Text> _Price;
  engine::Handle<engine::Button> _UnlockButton;
  engine::Handle<engine::Button> _SelectButton;
  engine::Handle<engine::UIImage> _HeroImage;
  engine::Handle<engine::Animator> _HeroAnimator;
  engine::Template _UnlockEffectTemplate;
  engine::Handle<engine::UIImage> _CellImage;
  std::string _CellLockedSprite;
  std::string _CellUnlockedSprite;
  engine::Handle<engine::Node> _SelectedMark;

  // Wires the unlock button to UnlockItem and the select button to SelectItem.
  void Awake() override;

  // Shows a hero: its price, picture and animation, and the state its ownership gives. The
  // cell's Hero stays as it is.
  void UpdateData(std::int32_t heroId, std::int64_t price, const std::string& heroImage,
                  std::shared_ptr<const engine::RuntimeAnimatorController> heroAnimator, bool owned,
                  bool selected);
  // Replaces the callbacks given before.
  void AddListener(SelectedAction onHeroSelectedAction, BuyAction buyItemAction);

  HeroItemState State() const { return _state; }
  void SetState(HeroItemState state);

  // Buys the hero through the shop; a refused purchase shakes the cell, a done one hides the
  // unlock button, plays the unlock effect and selects the hero when it has played. A cell not
  // locked, or bought already, sells nothing.
  void UnlockItem();
  void SelectItem();
  // A selected cell becomes merely owned; other states stay.
  void Unselect();

 private:
  void updateState(HeroItemState state);
  void playHeroState(std::string_view stateName);

  HeroItemState _state = HeroItemState::LOCKED;
  // Bought, and the unlock effect still playing before the hero is selected.
  bool _unlocking = false;
  SelectedAction _onSelectedAction;
  BuyAction _onBuyItem;
};
