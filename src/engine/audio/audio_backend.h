#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

// One player's output line in a backend. The player keeps the settings and tells the voice.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;
  // Starts the clip from its beginning, paused when `paused`.
  virtual void Start(const std::shared_ptr<const AudioClip>& clip, bool loop, bool paused) = 0;
  virtual void Stop() = 0;
  virtual void SetPaused(bool paused) = 0;
  // 0 to 1, mute already applied.
  virtual void SetVolume(float volume) = 0;
  // True from Start until the clip ends (never for a loop) or Stop; pausing keeps it true.
  virtual bool IsPlaying() const = 0;
};

// Where sound goes: the sound device through SDL_mixer, or nowhere.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  // True when nothing is heard (no sound device at all).
  virtual bool IsSilent() const = 0;
  // Null with an error in the log (file and reason) when the file cannot be read.
  virtual std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file,
                                                    std::string name) = 0;
  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
  // Once a frame with the frame's unscaled duration.
  virtual void AdvanceFrame(double) {}
};

}  // namespace engine
