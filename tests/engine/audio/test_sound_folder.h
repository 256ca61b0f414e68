#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace audio_test {

// A temporary asset root holding sound files made by the test; the old root comes back after.
class TestSoundFolder {
 public:
  TestSoundFolder();
  ~TestSoundFolder();
  TestSoundFolder(const TestSoundFolder&) = delete;
  TestSoundFolder& operator=(const TestSoundFolder&) = delete;

  // A 16-bit PCM WAV of silence; returns its asset name.
  std::string WriteWave(const std::string& name, double seconds, int sampleRate = 22050,
                        int channels = 1);
  std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes);
  const std::filesystem::path& Root() const { return _root; }

 private:
  std::filesystem::path _root;
  std::filesystem::path _previousRoot;
};

}  // namespace audio_test
