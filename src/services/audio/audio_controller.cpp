/*
 * Plays effects and music on ZuAudioSource players copied from a template node. Awake readies the
 * music player and takes both volumes from the player's settings; later, PlaySound reuses an idle
 * player of the same id or makes one, while PlayMusic switches the track on the single music
 * player. The players call back into this controller for their clips and for the enable flag.
 */
#include "services/audio/audio_controller.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/audio/zu_audio_source.h"
#include "services/settings/player_settings.h"

void AudioController::Awake() {
  // A true result ends Awake before a music player is made or the volumes are read.
  if (DestroyExtraObjects(*this)) return;
  EnsureMusicPlayer();
  SetMusicVolume(static_cast<float>(PlayerSettings::MusicVolume()) / PlayerSettings::MAX_VOLUME);
  SetEffectsVolume(static_cast<float>(PlayerSettings::EffectsVolume()) /
                   PlayerSettings::MAX_VOLUME);
}

ZuAudioSource* AudioController::CreatePlayer() {
  engine::Node& node = GetNode().GetEngine().Instantiate(PredefinedAudioObject, &GetNode());
  ZuAudioSource* source = node.GetComponent<ZuAudioSource>();
  // A template without the component gets one added, so the result is never null and callers use
  // it unchecked.
  if (source == nullptr) {
    engine::Log::Warning("Audio player template [{}] has no ZuAudioSource; adding one",
                         PredefinedAudioObject.name);
    source = &node.AddComponent<ZuAudioSource>();
  }
  return source;
}

void AudioController::EnsureMusicPlayer() {
  // A player already set, by the layout or an earlier call, is kept.
  if (!BGMSource) BGMSource = CreatePlayer();
}

std::shared_ptr<const engine::AudioClip> AudioController::GetAudioClip(SoundEnum soundId) const {
  if (soundId == SoundEnum::NONE) return nullptr;
  for (const SoundConfig& config : SoundConfigs) {
    if (config.SoundId == soundId) return config.Clip;
  }
  return nullptr;
}

std::shared_ptr<const engine::AudioClip> AudioController::GetAudioClip(MusicEnum musicId) const {
  if (musicId == MusicEnum::NONE) return nullptr;
  for (const MusicConfig& config : MusicConfigs) {
    if (config.MusicId == musicId) return config.Clip;
  }
  return nullptr;
}

void AudioController::SetEnableSound(bool enable) {
  if (enable == _enableSound) return;
  // Set before Play, which reads this flag through the controller and would not start on the old
  // value. Effects already playing are not stopped here.
  _enableSound = enable;
  if (!BGMSource) return;
  if (enable) {
    BGMSource->Play();
  } else {
    BGMSource->Stop();
  }
}

ZuAudioSource* AudioController::getFreeSoundSource(SoundEnum soundId) {
  std::vector<engine::Handle<ZuAudioSource>>& players = soundSources[soundId];
  // Empty handles go first, as the loop below calls through each one unchecked.
  std::erase_if(players, [](const engine::Handle<ZuAudioSource>& player) { return !player; });
  for (const engine::Handle<ZuAudioSource>& player : players) {
    if (!player->IsPlaying()) return player.Get();
  }
  ZuAudioSource* made = CreatePlayer();
  made->SetSoundId(soundId);
  players.emplace_back(made);
  return made;
}

void AudioController::SetMusicVolume(float volume) {
  _musicVolume = std::clamp(volume, 0.0f, 1.0f);
  // The track's own level stays apart from the setting: a track at 0.5 with music volume 0.4 plays
  // at 0.2, and raising the setting to 1 brings it to 0.5.
  if (BGMSource) BGMSource->SetVolumn(_trackVolume * _musicVolume);
}

void AudioController::SetEffectsVolume(float volume) {
  _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
  for (const auto& [sound, players] : soundSources) {
    for (const engine::Handle<ZuAudioSource>& player : players) {
      if (player) player->SetVolumn(_effectsVolume);
    }
  }
}

void AudioController::PlaySound(SoundEnum sound, bool loop) {
  if (!_enableSound) return;
  ZuAudioSource* player = getFreeSoundSource(sound);
  player->SetVolumn(_effectsVolume);
  player->Play(loop ? 1 : 0);
}

void AudioController::PlayMusic(MusicEnum music, bool loop, float volumn) {
  // With sound off the request is dropped, not remembered, so turning sound on restarts the track
  // set earlier.
  if (!_enableSound) return;
  _currentBGM = music;
  EnsureMusicPlayer();
  BGMSource->SetMusicId(music);
  _trackVolume = volumn;
  BGMSource->SetVolumn(_trackVolume * _musicVolume);
  BGMSource->Play(loop ? 1 : 0);
}

void AudioController::StopMuisc() {
  if (BGMSource) BGMSource->Stop();
}

void AudioController::PauseMusic(bool pause) {
  if (BGMSource) BGMSource->Pause(pause);
}

void AudioController::Pause() {
  engine::AudioListener::SetPaused(true);
}
void AudioController::Resume() {
  engine::AudioListener::SetPaused(false);
}

void AudioController::Play(SoundEnum sound) {
  if (AudioController* audio = Instance()) audio->PlaySound(sound);
}
