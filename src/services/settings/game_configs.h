#pragma once

#include <string_view>

#include "bus/event_names.h"
#include "data/language_enum.h"

// The player's settings that outlive a launch, sound on/off and the display language, kept in
// the stored preferences. Each change is stored at once, told to the audio layer or the localised
// components, and announced on the bus.
class GameConfigs {
 public:
  static constexpr std::string_view KEY_SOUND_ON = "CONFIG.SOUND.ON";
  static constexpr std::string_view KEY_PREFERED_LANGUAGE = "CONFIG.PREFERED.LANGUAGE";

  // Reads the stored settings; a language not chosen yet is detected from the system language.
  static void Init();

  static bool EnableSound() { return _sound; }
  // Stores a change; tells the audio layer and fires "Event.GameConfig.Enable.Sound" every time.
  static void SetEnableSound(bool enable);

  static LanguageEnum Language() { return _language; }
  // Stores and announces a chosen language; UNKNOWN only clears the current one.
  static void SetLanguage(LanguageEnum language);
  // Forgets the chosen language and detects it again.
  static void ResetLanguage();

  // Start values, as at process start; for a fresh launch in tests.
  static void ResetState();

 private:
  static void initLanguage();

  static inline bool _sound = true;
  static inline LanguageEnum _language = LanguageEnum::UNKNOWN;
};

using GameConfigEvents = GameConfigsEvents;
