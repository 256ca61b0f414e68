#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "data/language_enum.h"
#include "engine/device/system_language.h"

// What the screens and layouts read their texts through: the localisation manager's tables in
// the player's display language (GameConfigs), or in the device's own language where a text
// follows the device.
class Texts {
 public:
  // The string tables' language for a display language; an unknown one reads English.
  static engine::SystemLanguage TableLanguage(LanguageEnum language);

  // The text of the key in the display language.
  static std::string Get(std::string_view key);
  static std::string Get(std::string_view key, LanguageEnum language);
  // The text of the key in the device's system language.
  static std::string ForDevice(std::string_view key);

  // The text of the key with its {0}, {1}, ... filled in. A text whose placeholders do not fit
  // the values is reported once and the key is shown.
  template <typename... Args>
  static std::string Format(std::string_view key, Args&&... args) {
    return fill(key, Get(key), fmt::make_format_args(args...));
  }

 private:
  static std::string fill(std::string_view key, const std::string& text, fmt::format_args args);
};
