/*
 * Keeps a player's settings and passes them to a voice, which the first Play with a clip obtains
 * from the audio system. Until then the setters only store values. The player stays registered
 * until Release, so a global pause reaches it even while stopped.
 */
#include "engine/audio/audio_player.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer() {
  Release();
}

void AudioPlayer::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioPlayer::SetMute(bool mute) {
  _mute = mute;
  ApplyVolume();
}

void AudioPlayer::Play() {
  if (!Enabled() || !GetNode().ActiveInHierarchy()) {
    Log::Warning("Cannot play the disabled audio player on {}", GetNode().Name());
    return;
  }
  // Also clears the player's own pause, so only the global one can hold the new start.
  Stop();
  if (!_clip) return;
  if (!_voice) {
    _system = &GetNode().GetEngine().GetOrAddSubsystem<AudioSystem>();
    _voice = _system->Register(*this);
  }
  ApplyVolume();
  _voice->Start(_clip, _loop, _system->Paused());
}

void AudioPlayer::Stop() {
  _paused = false;
  if (_voice) _voice->Stop();
}

void AudioPlayer::Pause() {
  _paused = true;
  ApplyPause();
}

void AudioPlayer::UnPause() {
  _paused = false;
  ApplyPause();
}

bool AudioPlayer::IsPlaying() const {
  return _voice && _voice->IsPlaying();
}

void AudioPlayer::OnDisable() {
  Stop();
}

void AudioPlayer::OnDestroy() {
  Release();
}

void AudioPlayer::ApplyPause() {
  // With both pauses set, lifting one leaves true || false, so the voice stays held.
  if (_voice) _voice->SetPaused(_paused || _system->Paused());
}

void AudioPlayer::ApplyVolume() {
  if (_voice) _voice->SetVolume(_mute ? 0.0f : _volume);
}

// Reached from both OnDestroy and the destructor; the cleared pointer makes a second call
// harmless.
void AudioPlayer::Release() {
  _voice.reset();
  if (_system != nullptr) _system->Forget(*this);
  _system = nullptr;
}

}  // namespace engine
