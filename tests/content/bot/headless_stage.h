#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

// A stage started in `engine` as `drellin --headless --level N --seed S` starts it: an empty data
// folder of its own (removed again at the end), English texts, no adverts or analytics, silent
// audio, the shared random generator seeded. The engine must outlive it.
class HeadlessStage {
 public:
  HeadlessStage(engine::Engine& engine, std::string_view folderTag, std::int32_t level,
                std::uint32_t seed);
  ~HeadlessStage();
  HeadlessStage(const HeadlessStage&) = delete;
  HeadlessStage& operator=(const HeadlessStage&) = delete;

  bool Ready() const { return _ready; }
  const std::string& Error() const { return _error; }

 private:
  std::filesystem::path _dataFolder;
  std::string _error;
  bool _ready = false;
};
