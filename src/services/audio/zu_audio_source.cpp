/*
 * Wraps the engine's AudioPlayer on the same node, adding an id, a loop flag and the controller's
 * enable check. The id setters only store a clip; Play hands it to the player, so a new id is
 * heard from the next Play on.
 */
#include "services/audio/zu_audio_source.h"

#include "engine/audio/audio_player.h"
#include "engine/core/node.h"
#include "services/audio/audio_controller.h"

engine::AudioPlayer* ZuAudioSource::Player() {
  // The player is found or added on first use and then cached; an emptied handle is filled again
  // the same way.
  if (!_audioSource) {
    _audioSource = GetComponent<engine::AudioPlayer>();
    if (!_audioSource) _audioSource = &GetNode().AddComponent<engine::AudioPlayer>();
  }
  return _audioSource.Get();
}

void ZuAudioSource::SetSoundId(SoundEnum soundId) {
  // Repeating the current id skips the lookup, so later changes to the clip table are not picked
  // up for it.
  if (soundId == _soundId) return;
  _soundId = soundId;
  AudioController* controller = AudioController::Instance();
  _audioClip = controller != nullptr ? controller->GetAudioClip(soundId) : nullptr;
}

void ZuAudioSource::SetMusicId(MusicEnum musicId) {
  if (musicId == _musicId) return;
  _musicId = musicId;
  AudioController* controller = AudioController::Instance();
  _audioClip = controller != nullptr ? controller->GetAudioClip(musicId) : nullptr;
}

void ZuAudioSource::SetLoop(bool loop) {
  _loop = loop;
  if (engine::AudioPlayer* player = Player()) player->SetLoop(loop);
}

bool ZuAudioSource::IsPlaying() const {
  // Reads the handle directly, so asking never adds a component.
  return _audioSource && _audioSource->IsPlaying();
}

void ZuAudioSource::Play(int loop) {
  engine::AudioPlayer* player = Player();
  if (player == nullptr) return;
  if (loop == 0) _loop = false;
  if (loop > 0) _loop = true;
  player->SetLoop(_loop);
  player->SetClip(_audioClip);
  AudioController* controller = AudioController::Instance();
  // Loop and clip are set even with sound off; only the start is held back.
  if (controller != nullptr && controller->EnableSound()) player->Play();
}

void ZuAudioSource::Stop() {
  if (IsPlaying()) _audioSource->Stop();
}

void ZuAudioSource::Pause(bool pause) {
  engine::AudioPlayer* player = Player();
  if (player == nullptr) return;
  if (pause) {
    player->Pause();
  } else {
    player->UnPause();
  }
}

void ZuAudioSource::Mute(bool mute) {
  if (engine::AudioPlayer* player = Player()) player->SetMute(mute);
}

void ZuAudioSource::SetVolumn(float volume) {
  if (engine::AudioPlayer* player = Player()) player->SetVolume(volume);
}
