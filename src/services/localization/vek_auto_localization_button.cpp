/*
 * Finds the first config of the new language and copies its sprites onto the button. Awake fills
 * in the button only if the layout gave none, and without a button nothing is applied.
 */
#include "services/localization/vek_auto_localization_button.h"

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"

void VekAutoLocalizationButton::Awake() {
  if (!_button) _button = GetComponent<engine::Button>();
}

void VekAutoLocalizationButton::updateResource(LanguageEnum lan) {
  engine::Button* button = _button.Get();
  if (lan == LanguageEnum::UNKNOWN || button == nullptr || _localizedTextures.empty()) return;
  for (const LocalizationButtonConfig& config : _localizedTextures) {
    if (config.Language != lan) continue;
    if (!config.Resource) return;
    const ButtonSprites& sprites = *config.Resource;
    if (!sprites.NormalSprite.empty()) {
      if (engine::UIImage* image = button->TargetGraphic()) image->SetSprite(sprites.NormalSprite);
    }
    // The whole state is replaced, so an empty pressed or disabled name overwrites the previous
    // one, while an empty normal name leaves the image alone.
    button->SetSpriteState({"", sprites.PressedSprite, sprites.DisabledSprite});
    return;
  }
}
