#pragma once

#include <vector>

#include "engine/core/object.h"
#include "services/localization/localization_resource_config.h"
#include "services/localization/vek_auto_localization.h"

namespace engine {
class UIImage;
}

// Gives an image the sprite of the display language.
class VekAutoLocalizationImage : public VekAutoLocalization {
 public:
  // Set in the layout; unset: the image on this node.
  engine::Handle<engine::UIImage> _image;
  std::vector<LocalizationSpriteConfig> _localizedTextures{{LanguageEnum::ENGLISH, ""},
                                                           {LanguageEnum::CHINESE, ""}};

  void Awake() override;

 protected:
  // The first config of the language decides; one without a sprite keeps the image's own.
  void updateResource(LanguageEnum lan) override;
};
