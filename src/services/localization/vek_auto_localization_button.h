#pragma once

#include <vector>

#include "engine/core/object.h"
#include "services/localization/localization_resource_config.h"
#include "services/localization/vek_auto_localization.h"

namespace engine {
class Button;
}

// Gives a button the sprites of the display language: the normal sprite on its image, the
// pressed and disabled sprites as its sprite-swap set (with no highlighted sprite).
class VekAutoLocalizationButton : public VekAutoLocalization {
 public:
  // Set in the layout; unset: the button on this node.
  engine::Handle<engine::Button> _button;
  std::vector<LocalizationButtonConfig> _localizedTextures{{LanguageEnum::ENGLISH, std::nullopt},
                                                           {LanguageEnum::CHINESE, std::nullopt}};

  void Awake() override;

 protected:
  // The first config of the language decides; one without sprites changes nothing.
  void updateResource(LanguageEnum lan) override;
};
