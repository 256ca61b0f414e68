/*
 * Shows one hero's cell and carries its clicks to the two callbacks given by AddListener.
 * UpdateData turns ownership into a state, and SetState applies that state to the controls. A
 * purchase takes two steps: UnlockItem makes the cell look open at once but leaves the state
 * LOCKED, and a delayed SelectItem completes it.
 */
#include "screens/hero_shop_item.h"

#include <fmt/format.h>

#include "bus/component_extension.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "services/audio/audio_controller.h"

namespace {

// The refused purchase's shake, in reference pixels.
engine::ShakeSettings RefusedShake() {
  engine::ShakeSettings shake;
  shake.duration = 0.5f;
  shake.strength = {10.0f, 10.0f, 10.0f};
  shake.vibrato = 10;
  shake.randomness = 90.0f;
  shake.snapping = false;
  return shake;
}

void setShown(engine::Component* component, bool shown) {
  if (component != nullptr) component->GetNode().SetActive(shown);
}

}  // namespace

void HeroShopItem::Awake() {
  if (engine::Button* unlock = _UnlockButton.Get()) {
    unlock->OnClick().AddListener([this] { UnlockItem(); });
  }
  if (engine::Button* select = _SelectButton.Get()) {
    select->OnClick().AddListener([this] { SelectItem(); });
  }
}

void HeroShopItem::UpdateData(std::int32_t, std::int64_t price, const std::string& heroImage,
                              std::shared_ptr<const engine::RuntimeAnimatorController> heroAnimator,
                              bool owned, bool selected) {
  if (engine::Text* label = _Price.Get()) label->SetText(fmt::format("{}", price));
  if (engine::UIImage* image = _HeroImage.Get()) image->SetSprite(heroImage);
  if (engine::Animator* animator = _HeroAnimator.Get()) {
    // The same controller is left in place, so refreshing an unchanged hero does not set it again.
    if (animator->Controller() != heroAnimator) animator->SetController(std::move(heroAnimator));
  }
  // Ownership is tested first: a hero that is not owned shows as locked even when selected is
  // true.
  if (!owned) {
    SetState(HeroItemState::LOCKED);
  } else {
    SetState(selected ? HeroItemState::SELECTED : HeroItemState::UNLOCKED);
  }
}

void HeroShopItem::AddListener(SelectedAction onHeroSelectedAction, BuyAction buyItemAction) {
  _onSelectedAction = std::move(onHeroSelectedAction);
  _onBuyItem = std::move(buyItemAction);
}

void HeroShopItem::SetState(HeroItemState state) {
  updateState(state);
  _state = state;
}

void HeroShopItem::updateState(HeroItemState state) {
  bool selected = false;
  bool locked = false;
  switch (state) {
    case HeroItemState::SELECTED:
      selected = true;
      break;
    case HeroItemState::UNLOCKED:
      break;
    case HeroItemState::LOCKED:
      locked = true;
      break;
    default:
      // A value outside the enum leaves the controls as they are.
      return;
  }
  if (engine::UIImage* cell = _CellImage.Get()) {
    cell->SetSprite(locked ? _CellLockedSprite : _CellUnlockedSprite);
  }
  // A locked hero plays the unselected animation too.
  playHeroState(selected ? ANI_STATE_SELECTED : ANI_STATE_UNSELECTED);
  setShown(_UnlockButton.Get(), locked);
  // Shown for UNLOCKED alone. LOCKED has the unlock button and SELECTED has the mark, so a state
  // shows just one of the three.
  setShown(_SelectButton.Get(), !locked && !selected);
  if (engine::Node* mark = _SelectedMark.Get()) mark->SetActive(selected);
}

void HeroShopItem::playHeroState(std::string_view stateName) {
  engine::Animator* animator = _HeroAnimator.Get();
  // Until the animator is initialized this does nothing, so a state can be set on the cell earlier
  // than that.
  if (animator == nullptr || !animator->IsInitialized()) return;
  // A hero whose animation has no shop states just keeps playing its own.
  if (animator->Controller()->FindState(stateName) == nullptr) return;
  animator->Play(stateName);
}

void HeroShopItem::UnlockItem() {
  // Only a locked hero is for sale, and only until it has been bought: the unlock effect plays
  // for a while before the cell shows the hero as owned.
  if (_state != HeroItemState::LOCKED || _unlocking) return;
  // A cell with no buy callback counts as refused and shakes.
  const bool bought = _onBuyItem && _onBuyItem(*this);
  if (!bought) {
    engine::Tweens::ShakePosition(GetNode(), RefusedShake());
    return;
  }
  // The state is still LOCKED during the effect, so this flag alone stops a second click from
  // buying again.
  _unlocking = true;
  setShown(_UnlockButton.Get(), false);
  if (engine::UIImage* cell = _CellImage.Get()) cell->SetSprite(_CellUnlockedSprite);
  // Without an effect template the cell still waits the full 2.3 seconds before it is selected.
  if (_UnlockEffectTemplate.build) {
    engine::Engine& engine = GetNode().GetEngine();
    engine::Node& effect = engine.Instantiate(_UnlockEffectTemplate, &GetNode());
    effect.SetLocalScale({1.0f, 1.0f, 1.0f});
    // The effect's lifetime equals the delay of the selection below, so it goes as the hero is
    // selected.
    engine.Destroy(effect, UNLOCK_EFFECT_SECONDS);
  }
  ComponentExtension::StartDelayedCall(
      *this, [this] { SelectItem(); }, UNLOCK_EFFECT_SECONDS);
}

void HeroShopItem::SelectItem() {
  _unlocking = false;
  AudioController::Play(SoundEnum::UI_SHOP_SELECT_HERO_12);
  // Set before the callback, which therefore sees this cell as SELECTED. Other cells are not
  // touched here.
  SetState(HeroItemState::SELECTED);
  if (_onSelectedAction) _onSelectedAction(*this);
}

void HeroShopItem::Unselect() {
  // Without the test, a locked cell told to unselect would become owned.
  if (_state == HeroItemState::SELECTED) SetState(HeroItemState::UNLOCKED);
}
