#pragma once

#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

class MixerDevice;

// Plays through SDL_mixer. Every voice owns one mixer channel for its life, so a channel never
// plays another player's clip; backends made while one is open share its device.
class MixerAudioBackend : public AudioBackend {
 public:
  // Opens the sound device; without one, SDL's dummy driver. Null, with a warning in the log,
  // when neither opens.
  static std::unique_ptr<MixerAudioBackend> Open();
  explicit MixerAudioBackend(std::shared_ptr<MixerDevice> device);
  ~MixerAudioBackend() override;

  const char* Name() const override;
  std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file,
                                            std::string name) override;
  std::unique_ptr<AudioVoice> CreateVoice() override;

 private:
  std::shared_ptr<MixerDevice> _device;
};

}  // namespace engine
