/*
 * Creates a temporary asset root for a test and writes sound files into it. The constructor points
 * the global asset root at the new folder, the write methods return names relative to it, and the
 * destructor restores the old root and deletes everything.
 */
#include "test_sound_folder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/core/asset_paths.h"

namespace audio_test {
namespace {

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<std::uint8_t>& bytes, const char* text) {
  for (const char* c = text; *c != '\0'; ++c) bytes.push_back(static_cast<std::uint8_t>(*c));
}

}  // namespace

TestSoundFolder::TestSoundFolder() : _previousRoot(engine::AssetPaths::Root()) {
  static std::atomic<int> counter{0};
  // The process id keeps test processes running at the same time apart, and the counter keeps
  // folders within one process apart.
  _root = std::filesystem::temp_directory_path() /
          ("drellin-audio-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(_root / "sounds");
  engine::AssetPaths::SetRoot(_root);
}

TestSoundFolder::~TestSoundFolder() {
  engine::AssetPaths::SetRoot(_previousRoot);
  std::filesystem::remove_all(_root);
}

std::string TestSoundFolder::WriteWave(const std::string& name, double seconds, int sampleRate,
                                       int channels) {
  // Adding 0.5 rounds to the nearest frame. 0.25 s of 44100 Hz stereo is 11025 frames of 4 bytes,
  // 44100 data bytes.
  const auto frames = static_cast<std::uint32_t>(seconds * sampleRate + 0.5);
  const std::uint32_t blockAlign = 2u * static_cast<std::uint32_t>(channels);
  const std::uint32_t dataSize = frames * blockAlign;
  std::vector<std::uint8_t> bytes;
  PutText(bytes, "RIFF");
  // 36 is what follows this field before the samples: 4 for WAVE, 24 for the format chunk, 8 for
  // the data header.
  PutLittleEndian(bytes, 36 + dataSize, 4);
  PutText(bytes, "WAVE");
  PutText(bytes, "fmt ");
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, 1, 2);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(channels), 2);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
  PutLittleEndian(bytes, blockAlign, 2);
  PutLittleEndian(bytes, 16, 2);
  PutText(bytes, "data");
  PutLittleEndian(bytes, dataSize, 4);
  bytes.resize(bytes.size() + dataSize, 0);
  return WriteBytes(name, bytes);
}

std::string TestSoundFolder::WriteBytes(const std::string& name,
                                        const std::vector<std::uint8_t>& bytes) {
  const std::string assetName = "sounds/" + name;
  // The stream closes on return, so the file is complete before the caller loads it.
  std::ofstream file(_root / assetName, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return assetName;
}

}  // namespace audio_test
