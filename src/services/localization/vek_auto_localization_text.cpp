#include "services/localization/vek_auto_localization_text.h"

#include "engine/core/node.h"
#include "engine/ui/text.h"

void VekAutoLocalizationText::Awake() {
  if (!_text) _text = GetComponent<engine::Text>();
}

void VekAutoLocalizationText::updateResource(LanguageEnum lan) {
  engine::Text* text = _text.Get();
  if (lan == LanguageEnum::UNKNOWN || text == nullptr) return;
  for (const LocalizationTextConfig& config : _localizedTexts) {
    if (config.Language != lan) continue;
    if (!config.Resource.empty()) text->SetText(config.Resource);
    return;
  }
}
