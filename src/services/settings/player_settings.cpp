/*
 * Keeps the player's settings in static members, loads them from the stored preferences and passes
 * volumes to the audio layer and bindings to the input. Init reads everything first and applies it
 * at the end. A setter updates the member, stores it and, for volumes and bindings, applies it.
 * While _frozen is set the setters change nothing, neither in memory nor in the store.
 */
#include "services/settings/player_settings.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "services/audio/audio_controller.h"

namespace {

using Device = engine::KeyBindings::Device;

// Registers the reset hook during static initialisation, with no call needed from elsewhere.
const bool stateResets =
    (engine::ProcessState::OnReset([] { PlayerSettings::ResetState(); }), true);

// The stored whole number of a setting, or the default (with a warning) for one that is not a
// number from low to high.
int readInt(std::string_view key, int low, int high, int fallback) {
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Shared();
  // A setting never stored is normal and gets its default without a warning.
  if (!prefs.HasKey(key)) return fallback;
  // The key exists here, so INT_MIN coming back is taken to mean that the value is no number, and
  // the warning then shows its raw text.
  const int stored = prefs.GetInt(key, INT_MIN);
  if (stored >= low && stored <= high) return stored;
  const std::string shown =
      stored == INT_MIN ? "\"" + prefs.GetString(key) + "\"" : std::to_string(stored);
  engine::Log::Warning(
      "Setting \"{}\" holds {}, not a number from {} to {}; the default {} is used", key, shown,
      low, high, fallback);
  return fallback;
}

// Only 0 and 1 are accepted: a stored 2 gives a warning and the fallback, not true.
bool readSwitch(std::string_view key, bool fallback) {
  return readInt(key, 0, 1, fallback ? 1 : 0) == 1;
}

// The caller fills bindings with the defaults first, since a missing key leaves them untouched.
void readBindings(engine::KeyBindings& bindings, Device device, std::string_view key) {
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Shared();
  if (!prefs.HasKey(key)) return;
  std::string error;
  const std::string stored = prefs.GetString(key);
  if (!bindings.ReadText(device, stored, error)) {
    engine::Log::Warning("Setting \"{}\" holds \"{}\": {}; the default bindings are used", key,
                         stored, error);
  }
}

}  // namespace

// Only reads the store: a damaged value stays there until a setter overwrites it.
void PlayerSettings::Init() {
  _musicVolume = readInt(KEY_MUSIC_VOLUME, 0, MAX_VOLUME, MAX_VOLUME);
  _effectsVolume = readInt(KEY_EFFECTS_VOLUME, 0, MAX_VOLUME, MAX_VOLUME);
  _fullscreen = readSwitch(KEY_FULLSCREEN, false);
  _screenShake = readSwitch(KEY_SCREEN_SHAKE, true);
  _pauseOnFocusLoss = readSwitch(KEY_PAUSE_ON_FOCUS_LOSS, true);
  _forgivingJumps = readSwitch(KEY_FORGIVING_JUMPS, false);
  _bindings = engine::KeyBindings::Defaults();
  readBindings(_bindings, Device::KEYBOARD, KEY_KEYBOARD_BINDINGS);
  readBindings(_bindings, Device::CONTROLLER, KEY_CONTROLLER_BINDINGS);
  applyVolumes();
  applyBindings();
}

void PlayerSettings::SetMusicVolume(int percent) {
  if (_frozen) return;
  // The clamped value is what gets stored, so readInt finds it in range at the next start.
  _musicVolume = std::clamp(percent, 0, MAX_VOLUME);
  storeInt(KEY_MUSIC_VOLUME, _musicVolume);
  applyVolumes();
}

void PlayerSettings::SetEffectsVolume(int percent) {
  if (_frozen) return;
  _effectsVolume = std::clamp(percent, 0, MAX_VOLUME);
  storeInt(KEY_EFFECTS_VOLUME, _effectsVolume);
  applyVolumes();
}

// Only records the choice; nothing here switches the window.
void PlayerSettings::SetFullscreen(bool on) {
  if (_frozen) return;
  _fullscreen = on;
  storeInt(KEY_FULLSCREEN, on ? 1 : 0);
}

void PlayerSettings::SetScreenShake(bool on) {
  if (_frozen) return;
  _screenShake = on;
  storeInt(KEY_SCREEN_SHAKE, on ? 1 : 0);
}

// PlayRules::FromSettings copies this switch and the one for forgiving jumps, so rules already
// taken do not follow a later change.
void PlayerSettings::SetPauseOnFocusLoss(bool on) {
  if (_frozen) return;
  _pauseOnFocusLoss = on;
  storeInt(KEY_PAUSE_ON_FOCUS_LOSS, on ? 1 : 0);
}

void PlayerSettings::SetForgivingJumps(bool on) {
  if (_frozen) return;
  _forgivingJumps = on;
  storeInt(KEY_FORGIVING_JUMPS, on ? 1 : 0);
}

bool PlayerSettings::Rebind(Device device, engine::GameAction action, std::string_view name) {
  // The frozen test comes first, so that a frozen call never reaches the bindings. False covers
  // both a frozen state and a refused binding, and neither is stored.
  if (_frozen || !_bindings.Rebind(device, action, name)) return false;
  storeBindings();
  applyBindings();
  return true;
}

void PlayerSettings::ResetBindings() {
  if (_frozen) return;
  _bindings = engine::KeyBindings::Defaults();
  // The defaults are written out as text, not left as missing keys.
  storeBindings();
  applyBindings();
}

void PlayerSettings::applyVolumes() {
  if (AudioController* audio = AudioController::Instance()) {
    // The cast comes before the division, because whole-number division would turn every volume
    // below full into 0. Half of MAX_VOLUME gives 0.5. Without an audio controller the values just
    // wait in the members for a later call.
    audio->SetMusicVolume(static_cast<float>(_musicVolume) / MAX_VOLUME);
    audio->SetEffectsVolume(static_cast<float>(_effectsVolume) / MAX_VOLUME);
  }
}

void PlayerSettings::applyBindings() {
  // Input belongs to an engine, so without a current one the bindings are kept here until the next
  // call, such as from Init.
  if (engine::Engine* current = engine::Engine::CurrentOrNull()) {
    engine::Input::Of(*current).SetBindings(_bindings);
  }
}

void PlayerSettings::storeInt(std::string_view key, int value) {
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Shared();
  prefs.SetInt(key, value);
  prefs.Save();
}

// Writes both devices even when one changed, with a single save at the end.
void PlayerSettings::storeBindings() {
  engine::PlayerPrefs& prefs = engine::PlayerPrefs::Shared();
  prefs.SetString(KEY_KEYBOARD_BINDINGS, _bindings.ToText(Device::KEYBOARD));
  prefs.SetString(KEY_CONTROLLER_BINDINGS, _bindings.ToText(Device::CONTROLLER));
  prefs.Save();
}

// Changes memory only. The values repeat the defaults Init falls back to, so the two places have
// to stay in step.
void PlayerSettings::ResetState() {
  _musicVolume = MAX_VOLUME;
  _effectsVolume = MAX_VOLUME;
  _fullscreen = false;
  _screenShake = true;
  _pauseOnFocusLoss = true;
  _forgivingJumps = false;
  _bindings = engine::KeyBindings::Defaults();
  // Left set, this would make the setters ignore every change after the reset.
  _frozen = false;
}
