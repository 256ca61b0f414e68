/*
 * Looks the label's key up again at each language change and sets the result; a key missing from
 * the tables therefore appears as the label itself.
 */
#include "services/localization/vek_auto_localization_text.h"

#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "services/localization/texts.h"

void VekAutoLocalizationText::Awake() {
  if (!_text) _text = GetComponent<engine::Text>();
}

void VekAutoLocalizationText::updateResource(LanguageEnum lan) {
  engine::Text* text = _text.Get();
  if (lan == LanguageEnum::UNKNOWN || text == nullptr || _textKey.empty()) return;
  text->SetText(Texts::Get(_textKey, lan));
}
