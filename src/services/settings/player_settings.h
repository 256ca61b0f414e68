#pragma once

#include <string_view>

#include "engine/input/key_bindings.h"

// The player's settings of the settings screen, beside the sound switch and language of
// GameConfigs: music and effects volume, fullscreen, screen shake, pausing when the window loses
// the focus, the forgiving-jumps assist and the key and controller bindings. Kept in the stored
// preferences; each change is stored at once and applied (volumes to the audio controller,
// bindings to the engine's input). A stored value that is not one of the setting's (out of
// range, of the wrong kind, a table of bindings that clashes) gives way to the default with a
// warning naming it. While frozen (a replay plays), changes are not taken.
class PlayerSettings {
 public:
  static constexpr std::string_view KEY_MUSIC_VOLUME = "CONFIG.MUSIC.VOLUME";
  static constexpr std::string_view KEY_EFFECTS_VOLUME = "CONFIG.EFFECTS.VOLUME";
  static constexpr std::string_view KEY_FULLSCREEN = "CONFIG.FULLSCREEN";
  static constexpr std::string_view KEY_SCREEN_SHAKE = "CONFIG.SCREEN.SHAKE";
  static constexpr std::string_view KEY_PAUSE_ON_FOCUS_LOSS = "CONFIG.PAUSE.ON.FOCUS.LOSS";
  static constexpr std::string_view KEY_FORGIVING_JUMPS = "CONFIG.FORGIVING.JUMPS";
  static constexpr std::string_view KEY_KEYBOARD_BINDINGS = "CONFIG.KEYS";
  static constexpr std::string_view KEY_CONTROLLER_BINDINGS = "CONFIG.BUTTONS";
  // Volumes are whole percents.
  static constexpr int MAX_VOLUME = 100;

  // Reads the stored settings and applies them.
  static void Init();

  static int MusicVolume() { return _musicVolume; }
  static int EffectsVolume() { return _effectsVolume; }
  static bool Fullscreen() { return _fullscreen; }
  static bool ScreenShake() { return _screenShake; }
  // 1 with screen shake on, 0 with it off: what every camera shake is scaled by.
  static float ShakeScale() { return _screenShake ? 1.0f : 0.0f; }
  static bool PauseOnFocusLoss() { return _pauseOnFocusLoss; }
  static bool ForgivingJumps() { return _forgivingJumps; }
  static const engine::KeyBindings& Bindings() { return _bindings; }

  // Clamped to 0..MAX_VOLUME.
  static void SetMusicVolume(int percent);
  static void SetEffectsVolume(int percent);
  static void SetFullscreen(bool on);
  static void SetScreenShake(bool on);
  static void SetPauseOnFocusLoss(bool on);
  static void SetForgivingJumps(bool on);
  // Binds the key or button to the action (KeyBindings::Rebind); false when it cannot be bound.
  static bool Rebind(engine::KeyBindings::Device device, engine::GameAction action,
                     std::string_view name);
  // Every binding back to the defaults.
  static void ResetBindings();

  static void SetFrozen(bool frozen) { _frozen = frozen; }
  static bool Frozen() { return _frozen; }

  // Start values, as at process start; for a fresh launch in tests.
  static void ResetState();

 private:
  static void applyVolumes();
  static void applyBindings();
  static void storeInt(std::string_view key, int value);
  static void storeBindings();

  static inline int _musicVolume = MAX_VOLUME;
  static inline int _effectsVolume = MAX_VOLUME;
  static inline bool _fullscreen = false;
  static inline bool _screenShake = true;
  static inline bool _pauseOnFocusLoss = true;
  static inline bool _forgivingJumps = false;
  static inline engine::KeyBindings _bindings = engine::KeyBindings::Defaults();
  static inline bool _frozen = false;
};
