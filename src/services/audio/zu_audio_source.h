#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "services/audio/sound_enum.h"

namespace engine {
class AudioClip;
class AudioPlayer;
}  // namespace engine

// One pooled player of the audio controller: an effect player (a sound id) or the music player
// (a music id). Starting respects the controller's global enable flag.
class ZuAudioSource : public engine::Component {
 public:
  const std::shared_ptr<const engine::AudioClip>& TheAudioClip() const { return _audioClip; }
  SoundEnum SoundId() const { return _soundId; }
  // A new id loads its clip from the controller's table.
  void SetSoundId(SoundEnum soundId);
  MusicEnum MusicId() const { return _musicId; }
  void SetMusicId(MusicEnum musicId);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);

  bool IsSound() const { return _soundId != SoundEnum::NONE && _musicId == MusicEnum::NONE; }
  bool IsMusic() const { return _musicId != MusicEnum::NONE && _soundId == SoundEnum::NONE; }
  bool IsPlaying() const;

  // loop 0 turns looping off, a positive value on, a negative value keeps it.
  void Play(int loop = -1);
  void Stop();
  void Pause(bool pause);
  void Mute(bool mute);
  void SetVolumn(float volume);

 private:
  engine::AudioPlayer* Player();

  std::shared_ptr<const engine::AudioClip> _audioClip;
  SoundEnum _soundId = SoundEnum::NONE;
  MusicEnum _musicId = MusicEnum::NONE;
  engine::Handle<engine::AudioPlayer> _audioSource;
  bool _loop = false;
};
