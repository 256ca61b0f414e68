/*
 * Writes one random caption to the label at start; with no captions or no label, nothing is
 * changed.
 */
#include "world/scenery/random_text.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"

void RandomText::Start() {
  if (_Texts.empty()) return;
  auto* label = GetComponent<engine::Text>();
  if (label == nullptr) return;
  const int last = static_cast<int>(_Texts.size()) - 1;
  label->SetText(_Texts[static_cast<std::size_t>(engine::Random::Shared().Range(0, last))]);
}
