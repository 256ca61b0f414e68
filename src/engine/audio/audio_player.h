#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;
class AudioVoice;

// Plays one clip at a time on its node. Settings can be changed at any time; the loop flag takes
// effect when the clip next starts. Disabling the player stops it.
class AudioPlayer : public Component {
 public:
  AudioPlayer();
  ~AudioPlayer() override;

  const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
  // A different clip stops the one playing.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  float Volume() const { return _volume; }
  // Clamped to 0..1.
  void SetVolume(float volume);
  bool Mute() const { return _mute; }
  void SetMute(bool mute);

  // Starts the clip from its beginning, un-paused (but held by a global pause). Without a clip
  // it only stops; a disabled player warns and plays nothing.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // True from Play until the clip ends or Stop; a paused clip is still playing.
  bool IsPlaying() const;
  bool IsPaused() const { return _paused; }

  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  void ApplyPause();
  void ApplyVolume();
  void Release();

  std::shared_ptr<const AudioClip> _clip;
  bool _loop = false;
  float _volume = 1.0f;
  bool _mute = false;
  bool _paused = false;
  AudioSystem* _system = nullptr;
  std::unique_ptr<AudioVoice> _voice;
};

}  // namespace engine
