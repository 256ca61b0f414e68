#pragma once

#include <map>
#include <memory>
#include <vector>

#include "bus/singleton_component.h"
#include "engine/core/object.h"
#include "engine/core/scene_template.h"
#include "services/audio/sound_enum.h"

namespace engine {
class AudioClip;
}
class ZuAudioSource;

struct SoundConfig {
  SoundEnum SoundId = SoundEnum::NONE;
  std::shared_ptr<const engine::AudioClip> Clip;
};

struct MusicConfig {
  MusicEnum MusicId = MusicEnum::NONE;
  std::shared_ptr<const engine::AudioClip> Clip;
};

// All sound goes through here: effects by id on pooled players (one pool per id, grown on
// demand, never shrunk) and one music player. The global enable flag silences new sounds and
// stops or restarts the music. The music and effects volumes (0..1, the player's settings) scale
// every player at once, those playing included.
class AudioController : public SingletonComponent<AudioController> {
 public:
  // Set in the layout: a node with a ZuAudioSource, copied for every new player.
  engine::Template PredefinedAudioObject;
  std::vector<MusicConfig> MusicConfigs;
  std::vector<SoundConfig> SoundConfigs;
  engine::Handle<ZuAudioSource> BGMSource;

  void Awake() override;
  void Init() {}

  std::shared_ptr<const engine::AudioClip> GetAudioClip(SoundEnum soundId) const;
  std::shared_ptr<const engine::AudioClip> GetAudioClip(MusicEnum musicId) const;

  bool EnableSound() const { return _enableSound; }
  void SetEnableSound(bool enable);
  void OnSoundOnUpdate(bool enable) { SetEnableSound(enable); }

  float MusicVolume() const { return _musicVolume; }
  float EffectsVolume() const { return _effectsVolume; }
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);

  void PlaySound(SoundEnum sound, bool loop = false);
  // Plays a sound once through the scene's audio controller; nothing without one.
  static void Play(SoundEnum sound);
  void PlayMusic(MusicEnum music, bool loop = true, float volumn = 1.0f);
  void StopMuisc();
  void PauseMusic(bool pause);
  // The whole sound output.
  void Pause();
  void Resume();

  MusicEnum CurrentBGM() const { return _currentBGM; }
  // Effect players by id, in creation order.
  const std::map<SoundEnum, std::vector<engine::Handle<ZuAudioSource>>>& SoundSources() const {
    return soundSources;
  }

 private:
  ZuAudioSource* CreatePlayer();
  void EnsureMusicPlayer();
  ZuAudioSource* getFreeSoundSource(SoundEnum soundId);

  MusicEnum _currentBGM = MusicEnum::NONE;
  std::map<SoundEnum, std::vector<engine::Handle<ZuAudioSource>>> soundSources;
  bool _enableSound = true;
  float _musicVolume = 1.0f;
  float _effectsVolume = 1.0f;
  // The volume the current track was asked to play at, before the music volume.
  float _trackVolume = 1.0f;
};
