/*
 * Keeps replays as files in one folder, named by a prefix, the UTC time of the run and a count
 * when that name is taken. Keep finds a free name, saves the tape and then prunes ordinary runs,
 * judging their age by file name alone. List opens the files instead, but reads just their
 * descriptions.
 */
#include "services/replay/replay_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace {

bool isReplay(const std::filesystem::path& file) {
  return file.extension() == ReplayLibrary::EXTENSION;
}

// Zero padding fixes the length at 15 characters, which orderOf counts on: 0 seconds gives
// 19700101-000000.
std::string stamp(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", utc.tm_year + 1900, utc.tm_mon + 1,
                     utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// "run-<stamp>" or "run-<stamp>-<count>": the stamp, then the count (1 without one).
std::pair<std::string, int> orderOf(const std::string& stem) {
  const std::size_t stampEnd = ReplayLibrary::RUN_PREFIX.size() + 15;
  int count = 1;
  // In run-19700101-000000-12 the stamp ends at 19 and the count is read from 20. It is compared
  // as a number because as text 12 would sort before 2.
  if (stem.size() > stampEnd + 1) count = std::atoi(stem.c_str() + stampEnd + 1);
  return {stem.substr(0, stampEnd), count};
}

}  // namespace

std::optional<std::filesystem::path> ReplayLibrary::Keep(const ReplayTape& tape,
                                                         std::string& error) const {
  std::error_code failure;
  std::filesystem::create_directories(_folder, failure);
  if (failure) {
    error = fmt::format("{} cannot be made: {}", _folder.string(), failure.message());
    return std::nullopt;
  }
  const std::string_view prefix = tape.info.recordRun ? RECORD_PREFIX : RUN_PREFIX;
  const std::string base = fmt::format("{}{}", prefix, stamp(tape.info.time));
  std::filesystem::path file = _folder / (base + std::string(EXTENSION));
  for (int count = 2; std::filesystem::exists(file); ++count) {
    file = _folder / fmt::format("{}-{}{}", base, count, EXTENSION);
  }
  if (!tape.Save(file, error)) return std::nullopt;
  // Pruning waits for a successful save, so a failed one costs no older run.
  if (!tape.info.recordRun) pruneOrdinaryRuns();
  return file;
}

void ReplayLibrary::pruneOrdinaryRuns() const {
  std::vector<std::filesystem::path> runs;
  std::error_code failure;
  // With an error code passed, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(_folder, failure)) {
    const std::filesystem::path& file = entry.path();
    if (isReplay(file) && file.filename().string().starts_with(RUN_PREFIX)) runs.push_back(file);
  }
  if (runs.size() <= KEPT_RUNS) return;
  // Names carry the time and then a count, so they order the runs.
  std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
    return orderOf(a.stem().string()) < orderOf(b.stem().string());
  });
  // With 23 runs, indexes 0 to 2 go. Adding on the left avoids an unsigned subtraction.
  for (std::size_t index = 0; index + KEPT_RUNS < runs.size(); ++index) {
    std::filesystem::remove(runs[index], failure);
  }
}

std::vector<KeptReplay> ReplayLibrary::List() const {
  std::vector<KeptReplay> kept;
  std::error_code failure;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, failure)) {
    if (!entry.is_regular_file(failure) || !isReplay(entry.path())) continue;
    std::string error;
    if (auto info = ReplayTape::ReadInfo(entry.path(), error)) {
      kept.push_back({entry.path(), std::move(*info)});
    } else {
      engine::Log::Warning("Replay {} is not listed: {}", entry.path().string(), error);
    }
  }
  std::sort(kept.begin(), kept.end(), [](const KeptReplay& a, const KeptReplay& b) {
    // Runs of the same second fall back to the path, which keeps the order definite.
    return a.info.time != b.info.time ? a.info.time > b.info.time : a.file > b.file;
  });
  return kept;
}
