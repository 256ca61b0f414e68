#include "engine/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_file_length.h"
#include "engine/core/log.h"

namespace engine {

// The open mixer, one per process and shared by every audio system. Clips and voices hold it,
// so it closes only after the last of them is gone. Its channels are handed out one per voice.
class MixerDevice {
 public:
  explicit MixerDevice(std::string driver) : _driver(std::move(driver)) {}
  ~MixerDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;
  const std::string& Driver() const { return _driver; }

  int TakeChannel() {
    if (!_freeChannels.empty()) {
      const int channel = _freeChannels.back();
      _freeChannels.pop_back();
      return channel;
    }
    Mix_AllocateChannels(_channelCount + 1);
    return _channelCount++;
  }
  void ReturnChannel(int channel) { _freeChannels.push_back(channel); }

 private:
  std::string _driver;
  std::vector<int> _freeChannels;
  int _channelCount = 0;
};

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

class MixerClipData : public AudioClipData {
 public:
  MixerClipData(std::unique_ptr<Mix_Chunk, ChunkFree> chunk, std::shared_ptr<MixerDevice> device)
      : _chunk(std::move(chunk)), _device(std::move(device)) {}
  Mix_Chunk* Chunk() const { return _chunk.get(); }

 private:
  std::unique_ptr<Mix_Chunk, ChunkFree> _chunk;
  std::shared_ptr<MixerDevice> _device;
};

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_FRAMES) == 0) {
    return true;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

class MixerAudioVoice : public AudioVoice {
 public:
  explicit MixerAudioVoice(std::shared_ptr<MixerDevice> device)
      : _device(std::move(device)), _channel(_device->TakeChannel()) {}
  ~MixerAudioVoice() override {
    Mix_HaltChannel(_channel);
    _device->ReturnChannel(_channel);
  }
  MixerAudioVoice(const MixerAudioVoice&) = delete;
  MixerAudioVoice& operator=(const MixerAudioVoice&) = delete;

  void Start(const std::shared_ptr<const AudioClip>& clip, bool loop, bool paused) override {
    Mix_HaltChannel(_channel);
    const auto* data = dynamic_cast<const MixerClipData*>(clip->Data());
    if (data == nullptr) {
      Log::Warning("The audio clip {} was not loaded for the sound device", clip->Name());
      return;
    }
    _clip = clip;
    Mix_Volume(_channel, _volume);
    if (Mix_PlayChannel(_channel, data->Chunk(), loop ? -1 : 0) < 0) {
      Log::Warning("Cannot play the audio clip {}: {}", clip->Name(), Mix_GetError());
      return;
    }
    if (paused) Mix_Pause(_channel);
  }
  void Stop() override { Mix_HaltChannel(_channel); }
  void SetPaused(bool paused) override {
    if (paused) {
      Mix_Pause(_channel);
    } else {
      Mix_Resume(_channel);
    }
  }
  void SetVolume(float volume) override {
    _volume = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_Volume(_channel, _volume);
  }
  bool IsPlaying() const override { return Mix_Playing(_channel) != 0; }

 private:
  std::shared_ptr<MixerDevice> _device;
  int _channel;
  int _volume = MIX_MAX_VOLUME;
  // Keeps the samples alive while the channel may still read them.
  std::shared_ptr<const AudioClip> _clip;
};

std::weak_ptr<MixerDevice> openDevice;

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (std::shared_ptr<MixerDevice> device = openDevice.lock()) {
    return std::make_unique<MixerAudioBackend>(std::move(device));
  }
  if (!OpenMixer()) {
    Log::Warning("No sound device ({}); trying SDL's dummy audio driver", SDL_GetError());
    // Over the SDL_AUDIODRIVER variable too: the driver it names is the one that failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenMixer();
    // The next opening tries the real device again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
      Log::Error("No audio output at all ({}); the game stays silent", SDL_GetError());
      return nullptr;
    }
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  auto device = std::make_shared<MixerDevice>(driver == nullptr ? "unknown" : driver);
  openDevice = device;
  return std::make_unique<MixerAudioBackend>(std::move(device));
}

MixerAudioBackend::MixerAudioBackend(std::shared_ptr<MixerDevice> device)
    : _device(std::move(device)) {}

MixerAudioBackend::~MixerAudioBackend() = default;

const char* MixerAudioBackend::Name() const {
  return _device->Driver().c_str();
}

std::shared_ptr<const AudioClip> MixerAudioBackend::LoadClip(const std::filesystem::path& file,
                                                             std::string name) {
  // SDL_mixer takes a file cut off in its samples without a word: the game's own reader checks
  // it first, as the silent backend does.
  std::string fault;
  if (!ReadAudioFileLength(file, fault)) {
    Log::Error("Cannot load the audio clip {}: {}", file.string(), fault);
    return nullptr;
  }
  std::unique_ptr<Mix_Chunk, ChunkFree> chunk(Mix_LoadWAV(file.c_str()));
  if (!chunk) {
    Log::Error("Cannot load the audio clip {}: {}", file.string(), Mix_GetError());
    return nullptr;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  const double bytesPerSecond =
      static_cast<double>(frequency) * channels * SDL_AUDIO_BITSIZE(format) / 8.0;
  const double length = bytesPerSecond > 0.0 ? chunk->alen / bytesPerSecond : 0.0;
  return std::make_shared<const AudioClip>(
      std::move(name), length, std::make_unique<MixerClipData>(std::move(chunk), _device));
}

std::unique_ptr<AudioVoice> MixerAudioBackend::CreateVoice() {
  return std::make_unique<MixerAudioVoice>(_device);
}

}  // namespace engine
