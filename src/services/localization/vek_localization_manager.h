#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "bus/singleton.h"
#include "engine/device/system_language.h"
#include "services/localization/vek_localization_config.h"

// The game's string tables: every text the player reads, by key, in each supported language. The
// texts come from one flat JSON map per language in the assets' texts folder (en.json, zh.json),
// read when the tables are first used; every file must hold the same keys.
class VekLocalizationManager : public ISingleton {
 public:
  using StringResource = VekLocalizationConfig::StringResource;

  // The language of a device whose own language is not supported.
  engine::SystemLanguage _DefaultLanguage = engine::SystemLanguage::ENGLISH;
  // In the order of every resource's values.
  std::vector<engine::SystemLanguage> _SupportLanguages{engine::SystemLanguage::ENGLISH,
                                                        engine::SystemLanguage::CHINESE_SIMPLIFIED};
  std::vector<StringResource> _Strings;

  static VekLocalizationManager& Shared();
  // Reads the assets' texts folder. A failure leaves the tables empty and is kept in LoadError():
  // the launch refuses to start with it, anything else shows keys.
  bool Init() override;
  const std::string& LoadError() const { return _loadError; }

  // The file of a supported language's texts, e.g. "en.json".
  static std::string FileNameOf(engine::SystemLanguage language);

  // Reads the texts of every supported language from the folder. On failure returns false with
  // the file and what is wrong in `error`, and keeps the tables as they were.
  bool Load(const std::filesystem::path& folder, std::string& error);
  // Replaces the string tables.
  void SetStrings(std::vector<StringResource> strings);

  bool HasString(std::string_view key) const;
  // The text of the key in the language, or in the default language where the language is not
  // supported. An unknown key gives the key itself and is reported once.
  std::string GetString(std::string_view key, engine::SystemLanguage language) const;

 private:
  std::size_t languageIndex(engine::SystemLanguage language) const;
  void reindex();

  std::string _loadError;
  std::unordered_map<std::string, std::size_t> _stringIndex;
  mutable std::set<std::string, std::less<>> _reportedKeys;
};
