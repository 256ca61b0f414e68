#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class UIImage;
}

// The full-screen moments of a run, on a canvas in front of the world and behind the heads-up
// display: a veil of colour that fades out (white on a hit, dark when the boss comes) and a card
// that rises in, holds and fades (the boss's). Both run in real time, so they play out while
// game time stands (a death, a freeze-frame), and both hide themselves when done.
class ScreenFlash : public engine::Component {
 public:
  // Screen data: the veil covers the whole screen, the card sits where it is shown.
  engine::Handle<engine::UIImage> _Veil;
  engine::Handle<engine::UIImage> _Card;

  // The veil at the colour's alpha at once, fading to nothing over `seconds`.
  void Flash(engine::Color color, float seconds);
  // The card fades in, holds and fades out over `seconds` in all.
  void ShowCard(float seconds);
  bool IsShowing() const { return _veilLeft > 0.0f || _cardLeft > 0.0f; }
  // Moves both on by dt seconds.
  void Advance(float dt);

  void Start() override;
  void Update() override;

 private:
  engine::Color _veilColor;
  float _veilTime = 0.0f;
  float _veilLeft = 0.0f;
  float _cardTime = 0.0f;
  float _cardLeft = 0.0f;
};
