#pragma once

#include <string>

#include "engine/core/object.h"
#include "services/localization/vek_auto_localization.h"

namespace engine {
class Text;
}

// Gives a label the text of its key in the display language, as VekAutoLocalizationImage does
// for pictures (our labels are drawn text rather than pictures, so they follow the language the
// way pictures do).
class VekAutoLocalizationText : public VekAutoLocalization {
 public:
  // Set in the layout; unset: the label on this node.
  engine::Handle<engine::Text> _text;
  // The key of the label's text in the string tables.
  std::string _textKey;

  void Awake() override;

 protected:
  void updateResource(LanguageEnum lan) override;
};
