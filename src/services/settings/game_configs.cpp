/*
 * Keeps the sound switch and the language in static members, backed by the stored preferences and
 * announced on the bus. Init fills both from the store, and the setters write changes back.
 * ResetState touches only the members, so the store keeps its values and a following Init reads
 * them again.
 */
#include "services/settings/game_configs.h"

#include "bus/vek_control_center.h"
#include "engine/core/process_state.h"
#include "engine/device/device.h"
#include "engine/prefs/player_prefs.h"
#include "services/audio/audio_controller.h"

namespace {

// The comma expression exists to register the reset hook while static variables are initialised;
// the value itself is just true.
const bool stateResets = (engine::ProcessState::OnReset([] { GameConfigs::ResetState(); }), true);

bool IsKnownLanguage(int value) {
  return value == static_cast<int>(LanguageEnum::CHINESE) ||
         value == static_cast<int>(LanguageEnum::ENGLISH);
}

}  // namespace

void GameConfigs::Init() {
  // A missing key counts as on. Going through the setter passes the loaded value to the audio
  // layer and the bus even when it equals the start value.
  SetEnableSound(engine::PlayerPrefs::Shared().GetInt(KEY_SOUND_ON, 1) > 0);
  initLanguage();
}

void GameConfigs::SetEnableSound(bool enable) {
  if (enable != _sound) {
    _sound = enable;
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Shared();
    prefs.SetInt(KEY_SOUND_ON, enable ? 1 : 0);
    prefs.Save();
  }
  if (AudioController* audio = AudioController::Instance()) audio->SetEnableSound(_sound);
  VekControlCenter::Instance().FireEvent(GameConfigEvents::ENABLE_SOUND, _sound);
}

void GameConfigs::SetLanguage(LanguageEnum language) {
  if (language == _language) return;
  _language = language;
  // The stored choice stays, so the next Init brings it back.
  if (language == LanguageEnum::UNKNOWN) return;
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Shared();
  prefs.SetInt(KEY_PREFERED_LANGUAGE, static_cast<int>(language));
  prefs.Save();
  VekControlCenter::Instance().FireEvent(GameConfigEvents::PREFERED_LANGUAGE_CHANGE, language);
}

void GameConfigs::ResetLanguage() {
  _language = LanguageEnum::UNKNOWN;
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Shared();
  // The key must go before initLanguage runs, or the old choice would be read back.
  prefs.DeleteKey(KEY_PREFERED_LANGUAGE);
  prefs.Save();
  initLanguage();
}

void GameConfigs::initLanguage() {
  const int stored = engine::PlayerPrefs::Shared().GetInt(KEY_PREFERED_LANGUAGE, 0);
  // A stored value that names no language (a damaged store) counts as none chosen.
  if (IsKnownLanguage(stored)) {
    _language = static_cast<LanguageEnum>(stored);
  } else {
    // The detected language is not stored, so with nothing in the store each Init detects it anew.
    _language = engine::Device::Language() == engine::SystemLanguage::CHINESE_SIMPLIFIED
                    ? LanguageEnum::CHINESE
                    : LanguageEnum::ENGLISH;
  }
  VekControlCenter::Instance().FireEvent(GameConfigEvents::PREFERED_LANGUAGE_CHANGE, _language);
}

void GameConfigs::ResetState() {
  _sound = true;
  _language = LanguageEnum::UNKNOWN;
}
