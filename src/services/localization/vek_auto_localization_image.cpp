/*
 * Sets the image's sprite from the first config matching the new language. The search stops at
 * that match even if its sprite is empty, so a later duplicate is never tried.
 */
#include "services/localization/vek_auto_localization_image.h"

#include "engine/core/node.h"
#include "engine/ui/ui_image.h"

void VekAutoLocalizationImage::Awake() {
  if (!_image) _image = GetComponent<engine::UIImage>();
}

void VekAutoLocalizationImage::updateResource(LanguageEnum lan) {
  engine::UIImage* image = _image.Get();
  if (lan == LanguageEnum::UNKNOWN || image == nullptr || _localizedTextures.empty()) return;
  for (const LocalizationSpriteConfig& config : _localizedTextures) {
    if (config.Language != lan) continue;
    if (!config.Resource.empty()) image->SetSprite(config.Resource);
    return;
  }
}
