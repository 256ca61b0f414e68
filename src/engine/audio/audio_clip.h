#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// What a backend keeps of a clip's sound (decoded samples, or nothing for the silent backend).
class AudioClipData {
 public:
  virtual ~AudioClipData() = default;
};

// A sound loaded from the assets (WAV or OGG), shared by every player that plays it.
// Made by AudioSystem::LoadClip.
class AudioClip {
 public:
  AudioClip(std::string name, double lengthSeconds, std::unique_ptr<AudioClipData> data)
      : _name(std::move(name)), _length(lengthSeconds), _data(std::move(data)) {}

  // The asset name it was loaded by, such as "sounds/UI_DEFAULT_CLICK_01.wav".
  const std::string& Name() const { return _name; }
  double Length() const { return _length; }
  const AudioClipData* Data() const { return _data.get(); }

 private:
  std::string _name;
  double _length;
  std::unique_ptr<AudioClipData> _data;
};

}  // namespace engine
