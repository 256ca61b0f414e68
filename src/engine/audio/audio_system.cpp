/*
 * Picks a backend at construction, shares loaded clips by name and lists the players that
 * registered for a voice. SetPaused walks that list, and BeginFrame passes frame time to the
 * backend. The list holds raw pointers, so a player must call Forget before it dies.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/audio/mixer_audio_backend.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/asset_paths.h"
#include "engine/core/engine.h"
#include "engine/core/process_state.h"

namespace engine {
namespace {

bool useSoundDevice = false;
// The comma expression registers the reset during static initialisation; the stored value is just
// true.
const bool soundDeviceResets = (ProcessState::OnReset([] { useSoundDevice = false; }), true);

}  // namespace

void AudioSystem::UseNullBackend() {
  useSoundDevice = false;
}
void AudioSystem::UseSoundDevice() {
  useSoundDevice = true;
}

AudioSystem::AudioSystem() {
  if (useSoundDevice) {
    _backend = MixerAudioBackend::Open();
  } else {
    _backend = std::make_unique<NullAudioBackend>();
  }
}

AudioSystem::~AudioSystem() = default;

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view name) {
  if (auto found = _clips.find(name); found != _clips.end()) return found->second;
  std::shared_ptr<const AudioClip> clip =
      _backend->LoadClip(AssetPaths::Resolve(name), std::string(name));
  // A failed load is not stored, so the next request for that name tries again.
  if (clip) _clips.emplace(std::string(name), clip);
  return clip;
}

void AudioSystem::SetPaused(bool paused) {
  if (paused == _paused) return;
  // Set before the loop, because ApplyPause reads it back through Paused().
  _paused = paused;
  for (AudioPlayer* player : _players) player->ApplyPause();
}

void AudioSystem::BeginFrame(Engine& engine) {
  _backend->AdvanceFrame(engine.Clock().unscaledDeltaTime);
}

std::unique_ptr<AudioVoice> AudioSystem::Register(AudioPlayer& player) {
  _players.push_back(&player);
  return _backend->CreateVoice();
}

void AudioSystem::Forget(AudioPlayer& player) {
  std::erase(_players, &player);
}

}  // namespace engine
