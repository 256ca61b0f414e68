#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/subsystem.h"

namespace engine {

class AudioPlayer;

// The engine's sound output: loads clips, gives players their voices and holds the global
// pause. Made on first use through Engine::GetOrAddSubsystem<AudioSystem>().
class AudioSystem : public Subsystem {
 public:
  // Which output audio systems made from now on use. The silent one is the default, so that
  // tests and headless runs never need a sound card; the game picks the device when it shows
  // a window.
  static void UseNullBackend();
  static void UseSoundDevice();

  AudioSystem();
  ~AudioSystem() override;

  // Without a sound device and without SDL's dummy driver the system falls back to silence.
  // The device opens in the background: these two wait for it.
  bool IsSilent() const { return _backend->IsSilent(); }
  const char* BackendName() const { return _backend->Name(); }

  // A clip by its asset name below the asset root ("sounds/UI_DEFAULT_CLICK_01.wav"), loaded
  // once and shared. Null, with an error in the log naming the file, when it cannot be read.
  std::shared_ptr<const AudioClip> LoadClip(std::string_view name);

  // Pauses every player, including those started while paused; each player's own pause stays.
  void SetPaused(bool paused);
  bool Paused() const { return _paused; }

  void BeginFrame(Engine& engine) override;

 private:
  friend class AudioPlayer;
  std::unique_ptr<AudioVoice> Register(AudioPlayer& player);
  void Forget(AudioPlayer& player);

  std::unique_ptr<AudioBackend> _backend;
  bool _paused = false;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
  std::vector<AudioPlayer*> _players;
};

}  // namespace engine
