#pragma once

#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioVoice;

// Plays nothing, but a started clip counts as playing for its length of frame time (standing
// still while paused), so that code which waits for sounds to end behaves as with a device.
class NullAudioBackend : public AudioBackend {
 public:
  const char* Name() const override { return "silent"; }
  bool IsSilent() const override { return true; }
  std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file,
                                            std::string name) override;
  std::unique_ptr<AudioVoice> CreateVoice() override;
  void AdvanceFrame(double seconds) override;

 private:
  friend class NullAudioVoice;
  // The voices started and not yet found stopped: only they move on with the frames.
  std::vector<NullAudioVoice*> _sounding;
};

}  // namespace engine
