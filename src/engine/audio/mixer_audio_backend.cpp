#include "engine/audio/mixer_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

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

  // The mixer streams one piece of music at a time: the voice that started it last holds it.
  const void* MusicHolder() const { return _musicHolder; }
  void HoldMusic(const void* voice) { _musicHolder = voice; }

 private:
  const void* _musicHolder = nullptr;
  std::string _driver;
  std::vector<int> _freeChannels;
  int _channelCount = 0;
};

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;

// What the worker that opens the device hands back. It writes no log itself: the main thread
// tells what went wrong when it takes the result.
struct OpenedMixer {
  std::shared_ptr<MixerDevice> device;
  std::string warning;
  std::string error;
};

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_FRAMES) == 0) {
    return true;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// On the worker thread: each driver in turn until one opens ("" is SDL's own choice, which the
// SDL_AUDIODRIVER variable may name).
OpenedMixer OpenDevice(const std::vector<std::string>& drivers) {
  OpenedMixer opened;
  for (std::size_t i = 0; i < drivers.size(); ++i) {
    const std::string& driver = drivers[i];
    // Over the SDL_AUDIODRIVER variable too: the driver it names may be the one that failed.
    if (!driver.empty()) {
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    }
    const bool open = OpenMixer();
    if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (open) {
      const char* name = SDL_GetCurrentAudioDriver();
      opened.device = std::make_shared<MixerDevice>(name == nullptr ? "unknown" : name);
      return opened;
    }
    if (i + 1 < drivers.size()) {
      opened.warning = fmt::format("No sound device ({}); trying SDL's {} audio driver",
                                   SDL_GetError(), drivers[i + 1]);
    }
  }
  opened.error = fmt::format("No audio output at all ({}); the game stays silent", SDL_GetError());
  return opened;
}

// The worker's body. SDL frees a thread's own data (its error text) only for threads it made.
OpenedMixer OpenDeviceAndLetGo(const std::vector<std::string>& drivers) {
  OpenedMixer opened = OpenDevice(drivers);
  SDL_TLSCleanup();
  return opened;
}

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct MusicFree {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

// A clip's file, read when it first plays. An Ogg file is music: the mixer streams it from the
// file as it plays. Anything else is an effect, its samples read whole in the device's format.
class MixerClipData : public AudioClipData {
 public:
  explicit MixerClipData(std::filesystem::path file)
      : _file(std::move(file)), _streamed(_file.extension() == ".ogg") {}

  bool Streamed() const { return _streamed; }
  // Null, with an error in the log the first time, when the mixer cannot read the file.
  Mix_Chunk* Chunk(const std::shared_ptr<MixerDevice>& device) const {
    if (Open(device)) _chunk.reset(Mix_LoadWAV(_file.c_str()));
    return Opened(_chunk.get());
  }
  Mix_Music* Music(const std::shared_ptr<MixerDevice>& device) const {
    if (Open(device)) _music.reset(Mix_LoadMUS(_file.c_str()));
    return Opened(_music.get());
  }

 private:
  // True the first time only.
  bool Open(const std::shared_ptr<MixerDevice>& device) const {
    if (_read) return false;
    _read = true;
    _device = device;
    return true;
  }
  template <typename Sound>
  Sound* Opened(Sound* sound) const {
    if (sound == nullptr && !_told) {
      _told = true;
      Log::Error("Cannot load the audio clip {}: {}", _file.string(), Mix_GetError());
    }
    return sound;
  }

  std::filesystem::path _file;
  bool _streamed;
  mutable bool _read = false;
  mutable bool _told = false;
  // Declared before the sound, so the sound is freed while the mixer is still open.
  mutable std::shared_ptr<MixerDevice> _device;
  mutable std::unique_ptr<Mix_Chunk, ChunkFree> _chunk;
  mutable std::unique_ptr<Mix_Music, MusicFree> _music;
};

std::weak_ptr<MixerOpening> sharedOpening;

}  // namespace

// The device being opened by its worker, shared by the backends made meanwhile.
struct MixerOpening {
  std::future<OpenedMixer> pending;
  std::optional<OpenedMixer> opened;

  const std::shared_ptr<MixerDevice>& Take(bool wait) {
    static const std::shared_ptr<MixerDevice> none;
    if (!opened) {
      if (!wait && pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return none;
      }
      opened = pending.get();
      if (!opened->warning.empty()) Log::Warning("{}", opened->warning);
      if (!opened->error.empty()) Log::Error("{}", opened->error);
    }
    return opened->device;
  }
};

class MixerAudioVoice : public AudioVoice {
 public:
  explicit MixerAudioVoice(MixerAudioBackend& backend) : _backend(backend) {
    if (const std::shared_ptr<MixerDevice>& device = backend.Device(false)) {
      Attach(device);
    } else if (backend.StillOpening()) {
      _backend._voices.push_back(this);
    }
  }
  ~MixerAudioVoice() override {
    if (_device) {
      Halt();
      _device->ReturnChannel(_channel);
    }
    std::erase(_backend._voices, this);
  }
  MixerAudioVoice(const MixerAudioVoice&) = delete;
  MixerAudioVoice& operator=(const MixerAudioVoice&) = delete;

  void Start(const std::shared_ptr<const AudioClip>& clip, bool loop, bool paused) override {
    _clip = clip;
    _loop = loop;
    _paused = paused;
    _started = true;
    if (_device) Play();
  }
  void Stop() override {
    _started = false;
    if (_device) Halt();
  }
  void SetPaused(bool paused) override {
    _paused = paused;
    if (!_device) return;
    if (HoldsMusic()) {
      if (paused) {
        Mix_PauseMusic();
      } else {
        Mix_ResumeMusic();
      }
    } else if (paused) {
      Mix_Pause(_channel);
    } else {
      Mix_Resume(_channel);
    }
  }
  void SetVolume(float volume) override {
    _volume = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (!_device) return;
    Mix_Volume(_channel, _volume);
    if (HoldsMusic()) Mix_VolumeMusic(_volume);
  }
  // Before the device opens, a clip started counts as playing: it will play once it is open.
  bool IsPlaying() const override {
    if (!_device) return _started && _backend.StillOpening();
    return HoldsMusic() ? Mix_PlayingMusic() != 0 : Mix_Playing(_channel) != 0;
  }

  // The device has opened: the voice takes its channel and starts the clip asked for meanwhile.
  void Attach(const std::shared_ptr<MixerDevice>& device) {
    _device = device;
    _channel = _device->TakeChannel();
    Mix_Volume(_channel, _volume);
    if (_started) Play();
  }

 private:
  bool HoldsMusic() const { return _device->MusicHolder() == this; }
  void Halt() {
    Mix_HaltChannel(_channel);
    if (!HoldsMusic()) return;
    Mix_HaltMusic();
    _device->HoldMusic(nullptr);
  }
  void Play() {
    Halt();
    const auto* data = dynamic_cast<const MixerClipData*>(_clip->Data());
    if (data == nullptr) {
      Log::Warning("The audio clip {} was not loaded for the sound device", _clip->Name());
      return;
    }
    if (data->Streamed()) {
      PlayMusic(*data);
      return;
    }
    Mix_Chunk* chunk = data->Chunk(_device);
    if (chunk == nullptr) return;
    if (Mix_PlayChannel(_channel, chunk, _loop ? -1 : 0) < 0) {
      Log::Warning("Cannot play the audio clip {}: {}", _clip->Name(), Mix_GetError());
      return;
    }
    if (_paused) Mix_Pause(_channel);
  }
  // Takes the mixer's music stream over from whichever voice held it.
  void PlayMusic(const MixerClipData& data) {
    Mix_Music* music = data.Music(_device);
    if (music == nullptr) return;
    _device->HoldMusic(this);
    Mix_VolumeMusic(_volume);
    if (Mix_PlayMusic(music, _loop ? -1 : 1) < 0) {
      Log::Warning("Cannot play the audio clip {}: {}", _clip->Name(), Mix_GetError());
      _device->HoldMusic(nullptr);
      return;
    }
    if (_paused) Mix_PauseMusic();
  }

  MixerAudioBackend& _backend;
  std::shared_ptr<MixerDevice> _device;
  int _channel = -1;
  int _volume = MIX_MAX_VOLUME;
  bool _loop = false;
  bool _paused = false;
  bool _started = false;
  // Keeps the samples alive while the channel may still read them.
  std::shared_ptr<const AudioClip> _clip;
};

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::vector<std::string> drivers) {
  std::shared_ptr<MixerOpening> opening = sharedOpening.lock();
  if (!opening) {
    opening = std::make_shared<MixerOpening>();
    opening->pending = std::async(std::launch::async, OpenDeviceAndLetGo, std::move(drivers));
    sharedOpening = opening;
  }
  return std::make_unique<MixerAudioBackend>(std::move(opening));
}

MixerAudioBackend::MixerAudioBackend(std::shared_ptr<MixerOpening> opening)
    : _opening(std::move(opening)) {}

MixerAudioBackend::~MixerAudioBackend() = default;

const std::shared_ptr<MixerDevice>& MixerAudioBackend::Device(bool wait) const {
  return _opening->Take(wait);
}

bool MixerAudioBackend::StillOpening() const {
  return !_opening->opened;
}

const char* MixerAudioBackend::Name() const {
  const std::shared_ptr<MixerDevice>& device = Device(true);
  return device ? device->Driver().c_str() : "silent";
}

bool MixerAudioBackend::IsSilent() const {
  return Device(true) == nullptr;
}

std::shared_ptr<const AudioClip> MixerAudioBackend::LoadClip(const std::filesystem::path& file,
                                                             std::string name) {
  // SDL_mixer takes a file cut off in its samples without a word: the game's own reader checks
  // it, as the silent backend does, and gives the length without decoding anything.
  std::string fault;
  const std::optional<double> length = ReadAudioFileLength(file, fault);
  if (!length) {
    Log::Error("Cannot load the audio clip {}: {}", file.string(), fault);
    return nullptr;
  }
  return std::make_shared<const AudioClip>(std::move(name), *length,
                                           std::make_unique<MixerClipData>(file));
}

std::unique_ptr<AudioVoice> MixerAudioBackend::CreateVoice() {
  return std::make_unique<MixerAudioVoice>(*this);
}

void MixerAudioBackend::AdvanceFrame(double) {
  // Takes the device as soon as it is open (or tells why none opened), voices waiting or not.
  const std::shared_ptr<MixerDevice>& device = Device(false);
  if (StillOpening() || _voices.empty()) return;
  std::vector<MixerAudioVoice*> waiting = std::move(_voices);
  _voices.clear();
  if (device) {
    for (MixerAudioVoice* voice : waiting) voice->Attach(device);
  }
}

}  // namespace engine
