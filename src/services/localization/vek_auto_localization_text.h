#pragma once

#include <vector>

#include "engine/core/object.h"
#include "services/localization/localization_resource_config.h"
#include "services/localization/vek_auto_localization.h"

namespace engine {
class Text;
}

// Gives a label the text of the display language, as VekAutoLocalizationImage does for
// pictures: the first config of the language decides, an empty text keeps the label's own.
class VekAutoLocalizationText : public VekAutoLocalization {
 public:
  // Set in the layout; unset: the label on this node.
  engine::Handle<engine::Text> _text;
  std::vector<LocalizationTextConfig> _localizedTexts;

  void Awake() override;

 protected:
  void updateResource(LanguageEnum lan) override;
};
