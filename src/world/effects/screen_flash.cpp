#include "world/effects/screen_flash.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace {

// The card's share of its time spent coming in and going out; it holds in between.
constexpr float CARD_IN = 0.15f;
constexpr float CARD_OUT = 0.25f;
// How far (reference pixels) the card rises as it comes in.
constexpr float CARD_RISE = 40.0f;

void showImage(const engine::Handle<engine::UIImage>& image, float alpha) {
  engine::UIImage* shown = image.Get();
  if (shown == nullptr) return;
  shown->SetAlpha(alpha);
  const bool visible = alpha > 0.0f;
  if (shown->GetNode().ActiveSelf() != visible) shown->GetNode().SetActive(visible);
}

}  // namespace

void ScreenFlash::Start() {
  showImage(_Veil, 0.0f);
  showImage(_Card, 0.0f);
}

void ScreenFlash::Update() {
  Advance(engine::Time::unscaledDeltaTime());
}

void ScreenFlash::Flash(engine::Color color, float seconds) {
  if (seconds <= 0.0f) return;
  _veilColor = color;
  _veilTime = seconds;
  _veilLeft = seconds;
  if (engine::UIImage* veil = _Veil.Get()) veil->SetColor(color);
  showImage(_Veil, color.a);
}

void ScreenFlash::ShowCard(float seconds) {
  if (seconds <= 0.0f) return;
  _cardTime = seconds;
  _cardLeft = seconds;
  Advance(0.0f);
}

void ScreenFlash::Advance(float dt) {
  dt = std::max(0.0f, dt);
  if (_veilLeft > 0.0f) {
    _veilLeft = std::max(0.0f, _veilLeft - dt);
    // Eased out: bright at first, quickly thinner.
    const float part = _veilLeft / _veilTime;
    showImage(_Veil, _veilColor.a * part * part);
  }
  if (_cardLeft > 0.0f) {
    _cardLeft = std::max(0.0f, _cardLeft - dt);
    const float played = 1.0f - _cardLeft / _cardTime;
    float alpha = 1.0f;
    float rise = 0.0f;
    if (played < CARD_IN) {
      alpha = played / CARD_IN;
      rise = (1.0f - alpha) * CARD_RISE;
    } else if (played > 1.0f - CARD_OUT) {
      alpha = (1.0f - played) / CARD_OUT;
    }
    if (_cardLeft <= 0.0f) alpha = 0.0f;
    showImage(_Card, alpha);
    if (engine::UIImage* card = _Card.Get()) {
      if (auto* rect = card->GetNode().GetComponent<engine::RectTransform>()) {
        // Reference y grows downwards: the card comes up from below its place.
        rect->SetAnchoredPosition({0.0f, rise});
      }
    }
  }
}
