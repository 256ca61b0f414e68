/*
 * Keeps time for clips without output: LoadClip reads a length, Start puts the voice in the
 * backend's list, and AdvanceFrame moves the listed voices on. Stop and a clip's end only clear a
 * flag; the voice leaves the list on the next frame's pass. Voices hold a reference to their
 * backend, so it must outlive them.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_file_length.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

class NullAudioVoice : public AudioVoice {
 public:
  explicit NullAudioVoice(NullAudioBackend& backend) : _backend(backend) {}
  ~NullAudioVoice() override {
    // The list holds raw pointers, so a voice still in it must take itself out.
    if (_sounding) std::erase(_backend._sounding, this);
  }
  NullAudioVoice(const NullAudioVoice&) = delete;
  NullAudioVoice& operator=(const NullAudioVoice&) = delete;

  void Start(const std::shared_ptr<const AudioClip>& clip, bool loop, bool paused) override {
    _length = clip->Length();
    _loop = loop;
    _paused = paused;
    _position = 0.0;
    _playing = true;
    // A voice restarted before the next frame is still listed; adding it again would advance it
    // twice per frame.
    if (!_sounding) {
      _sounding = true;
      _backend._sounding.push_back(this);
    }
  }
  void Stop() override { _playing = false; }
  void SetPaused(bool paused) override { _paused = paused; }
  void SetVolume(float) override {}
  bool IsPlaying() const override { return _playing; }

  // Moves a started voice on by a frame; false once it has stopped (it then leaves the list).
  bool Advance(double seconds) {
    if (!_playing) {
      _sounding = false;
      return false;
    }
    if (_paused) return true;
    _position += seconds;
    if (_position + TIME_TOLERANCE >= _length) {
      // A loop keeps the overshoot: at length 0.5, position 0.53 becomes 0.03. A zero length skips
      // fmod, which would give NaN, and plays until stopped.
      if (!_loop) {
        _playing = false;
      } else if (_length > 0.0) {
        _position = std::fmod(_position, _length);
      }
    }
    return true;
  }

 private:
  NullAudioBackend& _backend;
  double _length = 0.0;
  double _position = 0.0;
  bool _loop = false;
  bool _paused = false;
  bool _playing = false;
  // In the backend's list of voices to advance.
  bool _sounding = false;
};

std::shared_ptr<const AudioClip> NullAudioBackend::LoadClip(const std::filesystem::path& file,
                                                            std::string name) {
  std::string error;
  const std::optional<double> length = ReadAudioFileLength(file, error);
  if (!length) {
    Log::Error("Cannot load the audio clip {}: {}", file.string(), error);
    return nullptr;
  }
  // No sample data: voices here read only the length.
  return std::make_shared<const AudioClip>(std::move(name), *length, nullptr);
}

std::unique_ptr<AudioVoice> NullAudioBackend::CreateVoice() {
  return std::make_unique<NullAudioVoice>(*this);
}

void NullAudioBackend::AdvanceFrame(double seconds) {
  std::erase_if(_sounding, [seconds](NullAudioVoice* voice) { return !voice->Advance(seconds); });
}

}  // namespace engine
