/*
 * Lets silent voices run through time without any sound. Loading reads only a file's length, and a
 * voice counts its position against that length until it stops or wraps. Voices enter the
 * backend's list when constructed and leave it when destroyed, and AdvanceFrame moves those listed
 * by the frame's seconds. A voice keeps a reference to the backend, so the backend must outlive
 * it.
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
  explicit NullAudioVoice(NullAudioBackend& backend) : _backend(backend) {
    _backend._voices.push_back(this);
  }
  ~NullAudioVoice() override { std::erase(_backend._voices, this); }
  NullAudioVoice(const NullAudioVoice&) = delete;
  NullAudioVoice& operator=(const NullAudioVoice&) = delete;

  void Start(const std::shared_ptr<const AudioClip>& clip, bool loop, bool paused) override {
    _length = clip->Length();
    _loop = loop;
    _paused = paused;
    _position = 0.0;
    _playing = true;
  }
  void Stop() override { _playing = false; }
  void SetPaused(bool paused) override { _paused = paused; }
  void SetVolume(float) override {}
  bool IsPlaying() const override { return _playing; }

  void Advance(double seconds) {
    if (!_playing || _paused) return;
    _position += seconds;
    // A position within TIME_TOLERANCE of the end counts as the end, so rounding in summed frame
    // times does not cost an extra frame.
    if (_position + TIME_TOLERANCE < _length) return;
    if (!_loop) {
      _playing = false;
    } else if (_length > 0.0) {
      // Keeps the overshoot: with length 2.0, position 2.5 becomes 0.5. A zero length never gets
      // here, since fmod by zero gives NaN.
      _position = std::fmod(_position, _length);
    }
  }

 private:
  NullAudioBackend& _backend;
  double _length = 0.0;
  double _position = 0.0;
  bool _loop = false;
  bool _paused = false;
  bool _playing = false;
};

std::shared_ptr<const AudioClip> NullAudioBackend::LoadClip(const std::filesystem::path& file,
                                                            std::string name) {
  std::string error;
  const std::optional<double> length = ReadAudioFileLength(file, error);
  if (!length) {
    Log::Error("Cannot load the audio clip {}: {}", file.string(), error);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), *length, nullptr);
}

std::unique_ptr<AudioVoice> NullAudioBackend::CreateVoice() {
  return std::make_unique<NullAudioVoice>(*this);
}

void NullAudioBackend::AdvanceFrame(double seconds) {
  for (NullAudioVoice* voice : _voices) voice->Advance(seconds);
}

}  // namespace engine
