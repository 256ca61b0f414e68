#pragma once

#include <filesystem>
#include <string>

#include "data/language_enum.h"

// The settings a build ships with (assets/settings.json): keys and identifiers that differ per
// build and are never written into the code.
struct BuildSettings {
  // The game's title: the Chinese title, "|", the English title.
  std::string displayTitle;
  // 27 characters: 16 digits, a slash, 10 digits.
  std::string valueStoreKey;
  std::string valueStoreDefaultKey;
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string analyticsAppKeyAndroid;
  std::string analyticsAppKeyIos;
  std::string analyticsChannel;

  // The settings in use; empty until Load succeeds.
  static const BuildSettings& Current();
  static void SetCurrent(BuildSettings settings);
  // Reads and checks a settings file. On failure returns false and fills `error` with the file
  // name and what is wrong; the current settings are left as they were.
  static bool Load(const std::filesystem::path& file, std::string& error);
  // Checks one file's text; `source` names it in errors.
  static bool Parse(const std::string& text, const std::string& source, BuildSettings& out,
                    std::string& error);
  static bool IsValidValueStoreKey(const std::string& key);
  static bool IsValidDisplayTitle(const std::string& title);

  // The part of the display title in a language: Chinese for Chinese, else English.
  std::string DisplayTitle(LanguageEnum language) const;
};
