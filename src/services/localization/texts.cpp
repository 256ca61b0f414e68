/*
 * Looks texts up by key in the shared localization manager, taking the language from the player's
 * setting, from the caller or from the device. A text that cannot be formatted gives its key, as a
 * missing key does, so the caller has something to draw in both cases.
 */
#include "services/localization/texts.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/device/device.h"
#include "services/localization/vek_localization_manager.h"
#include "services/settings/game_configs.h"

namespace {

std::set<std::string, std::less<>>& reportedFormats() {
  // The reset hook is registered inside the initialiser, so it is added once, on first use; after
  // a process reset a bad text is reported again.
  static std::set<std::string, std::less<>> reported = [] {
    engine::ProcessState::OnReset([] { reported.clear(); });
    return std::set<std::string, std::less<>>{};
  }();
  return reported;
}

}  // namespace

engine::SystemLanguage Texts::TableLanguage(LanguageEnum language) {
  return language == LanguageEnum::CHINESE ? engine::SystemLanguage::CHINESE_SIMPLIFIED
                                           : engine::SystemLanguage::ENGLISH;
}

std::string Texts::Get(std::string_view key) {
  return Get(key, GameConfigs::Language());
}

std::string Texts::Get(std::string_view key, LanguageEnum language) {
  return VekLocalizationManager::Shared().GetString(key, TableLanguage(language));
}

std::string Texts::ForDevice(std::string_view key) {
  return VekLocalizationManager::Shared().GetString(key, engine::Device::Language());
}

std::string Texts::fill(std::string_view key, const std::string& text, fmt::format_args args) {
  try {
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& error) {
    // The insertion succeeds only the first time a key fails, so a label refreshed often logs one
    // warning.
    if (reportedFormats().emplace(key).second) {
      engine::Log::Warning("The text of \"{0}\" does not fit its values ({1}): the key is shown",
                           key, error.what());
    }
    return std::string(key);
  }
}
