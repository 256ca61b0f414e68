#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// A folder of the fuzzing process for the files a harness must read from disk; emptied by
// Reset, removed when the process ends.
class FuzzFolder {
 public:
  static const std::filesystem::path& Path() {
    static const std::filesystem::path path = [] {
      std::filesystem::path made =
          std::filesystem::temp_directory_path() / ("drellin_fuzz_" + std::to_string(getpid()));
      std::filesystem::create_directories(made);
      std::atexit([] { std::filesystem::remove_all(Path()); });
      return made;
    }();
    return path;
  }
  static void Reset() {
    std::filesystem::remove_all(Path());
    std::filesystem::create_directories(Path());
  }
  // Writes the input as `name` in the folder and returns its path.
  static std::filesystem::path Write(std::string_view name, std::string_view bytes) {
    const std::filesystem::path file = Path() / name;
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }
};
