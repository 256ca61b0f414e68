#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/language_enum.h"
#include "services/localization/button_sprites.h"

// What a localized control shows in one language.
template <typename R>
struct LocalizationResourceConfig {
  LanguageEnum Language = LanguageEnum::UNKNOWN;
  R Resource{};

  LocalizationResourceConfig() = default;
  LocalizationResourceConfig(LanguageEnum language, R resource)
      : Language(language), Resource(std::move(resource)) {}
};

// A button's sprites for one language; absent until the layout gives them.
using LocalizationButtonConfig = LocalizationResourceConfig<std::optional<ButtonSprites>>;
// An image's sprite (atlas name) for one language; empty until the layout gives one.
using LocalizationSpriteConfig = LocalizationResourceConfig<std::string>;
