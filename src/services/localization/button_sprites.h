#pragma once

#include <string>

// The sprites a localized button shows per state, by atlas name; an empty name is no sprite.
struct ButtonSprites {
  std::string NormalSprite;
  std::string PressedSprite;
  std::string DisabledSprite;
};
