#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/replay/replay_tape.h"

// A replay kept in the library: its file and what it shows.
struct KeptReplay {
  std::filesystem::path file;
  ReplayInfo info;
};

// The replays kept in a folder of the data folder: the last KEPT_RUNS runs and every run recorded
// on purpose (the record button), each as one file written through a temporary file and a rename.
// A file that cannot be read is not listed.
class ReplayLibrary {
 public:
  static constexpr std::size_t KEPT_RUNS = 20;
  static constexpr std::string_view FOLDER = "replays";
  static constexpr std::string_view EXTENSION = ".replay";
  static constexpr std::string_view RECORD_PREFIX = "record-";
  static constexpr std::string_view RUN_PREFIX = "run-";

  explicit ReplayLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return _folder; }

  // Writes the tape (a run recorded on purpose when its info says so) and lets the oldest
  // ordinary runs beyond the last KEPT_RUNS go. Absent with the reason when it cannot be written.
  std::optional<std::filesystem::path> Keep(const ReplayTape& tape, std::string& error) const;
  // Newest first.
  std::vector<KeptReplay> List() const;

 private:
  void pruneOrdinaryRuns() const;

  std::filesystem::path _folder;
};
