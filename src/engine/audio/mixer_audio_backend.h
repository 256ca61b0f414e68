#pragma once

#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class MixerDevice;
class MixerAudioVoice;
struct MixerOpening;

// Plays through SDL_mixer. The sound device opens on a worker thread (probing a sound card can
// take a good part of a second), so the game goes on at once: clips load from their headers,
// and what voices start meanwhile plays once the device is open. Without a device SDL's dummy
// driver is tried; when neither opens the game plays silent, with one error in the log. Every
// voice owns one mixer channel for its life, so a channel never plays another player's clip;
// backends made while one is open share its device. An Ogg clip is music, streamed from its file
// by the mixer's one music stream: a voice that starts one takes the stream over from the voice
// that played music before.
class MixerAudioBackend : public AudioBackend {
 public:
  // Starts opening the device (or joins the one open) and returns at once. The drivers are
  // tried in turn: "" is SDL's own choice, which the SDL_AUDIODRIVER variable may name.
  static std::unique_ptr<MixerAudioBackend> Open(std::vector<std::string> drivers = {"", "dummy"});
  explicit MixerAudioBackend(std::shared_ptr<MixerOpening> opening);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  // The driver's name; waits for the device. "silent" when none opened.
  const char* Name() const override;
  // Waits for the device: true when none opened.
  bool IsSilent() const override;
  std::shared_ptr<const AudioClip> LoadClip(const std::filesystem::path& file,
                                            std::string name) override;
  std::unique_ptr<AudioVoice> CreateVoice() override;
  // Once the device is open, hands it to the voices made before.
  void AdvanceFrame(double seconds) override;

 private:
  friend class MixerAudioVoice;
  // The open device, or null while it is opening or when none opened; `wait` waits for it.
  const std::shared_ptr<MixerDevice>& Device(bool wait) const;
  bool StillOpening() const;

  std::shared_ptr<MixerOpening> _opening;
  std::vector<MixerAudioVoice*> _voices;
};

}  // namespace engine
