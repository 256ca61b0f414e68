#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/ads_sdk.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

// A bus event or command the bot fired during a frame, to fire again in the same frame.
struct ReplayFlowAction {
  bool command = false;
  std::string name;
  bool operator==(const ReplayFlowAction&) const = default;
};

// One recorded frame: how long it lasted, the input that reached the game in it, what the bot
// fired, and now and then a check of the game's state to tell a replay that went astray.
struct ReplayFrame {
  // The frame's unscaled duration, as the clock stepped it.
  double delta = 0.0;
  // The real duration, kept only for a frame longer than the clock steps at once.
  std::optional<double> realDelta;
  std::vector<engine::InputEvent> input;
  std::vector<ReplayFlowAction> flow;
  std::optional<std::uint64_t> check;
  bool operator==(const ReplayFrame&) const = default;
};

// The state of the game a run starts from, taken between two frames.
struct ReplayStart {
  engine::FrameClock clock;
  double timeScale = 1.0;
  double fixedDeltaTime = 0.02;
  double maximumDeltaTime = 1.0 / 3.0;
  std::uint32_t seed = 0;
  std::uint64_t draws = 0;
  engine::Input::State input;
  engine::AdsSdk::State ads;
  std::int32_t advertCounter = 0;
  bool operator==(const ReplayStart&) const;
};

// What the run is: who played it, where, with which hero and account, and how it went.
struct ReplayInfo {
  // The version of the game that recorded it; another version plays it differently.
  std::string gameVersion;
  // "bot" or "player".
  std::string driver = "player";
  std::int32_t level = 0;
  std::int32_t hero = 0;
  std::vector<std::int32_t> heroes;
  std::int64_t money = 0;
  std::int32_t bestScore = 0;
  std::int32_t levelBestScore = 0;
  // Play rules of the player's settings that change how the game plays.
  std::map<std::string, std::int32_t> rules;
  // Local time the run began, "YYYY-MM-DD HH:MM", and the same as seconds since 1970.
  std::string date;
  std::int64_t time = 0;
  // Set when the run ends.
  std::int32_t score = 0;
  bool newRecord = false;
  // Recorded on purpose (the record button): kept for good.
  bool recordRun = false;
  // A bot run: its number in the session, the bot's seed and the seconds a run may last.
  std::int32_t botRun = 0;
  std::uint32_t botSeed = 0;
  float botRunSeconds = 0.0f;
  bool operator==(const ReplayInfo&) const = default;
};

// A recorded run: with the same start, frames and input the game plays it again exactly.
// Kept as text: a header line, the info and the start as JSON lines, one line per frame (a run
// of quiet frames as one line) and an end line with the frame count and a checksum of everything
// before it, so a cut or changed file is told apart from a good one.
struct ReplayTape {
  static constexpr std::string_view HEADER = "drellin-replay";
  static constexpr int FORMAT = 1;
  // Ten hours at 120 frames a second: a claim beyond it is a damaged file, not a run to hold
  // in memory.
  static constexpr std::size_t MAX_FRAMES = 4'320'000;

  ReplayInfo info;
  ReplayStart start;
  std::vector<ReplayFrame> frames;

  std::string ToText() const;
  // Absent with the reason when the text is not a whole tape of this format.
  static std::optional<ReplayTape> FromText(std::string_view text, std::string& error);
  // Only the info line (fast, for lists); absent with the reason when the file has none.
  static std::optional<ReplayInfo> ReadInfo(const std::filesystem::path& file, std::string& error);

  // Written through a temporary file and a rename.
  bool Save(const std::filesystem::path& file, std::string& error) const;
  static std::optional<ReplayTape> Load(const std::filesystem::path& file, std::string& error);
  // Why this build cannot play the tape (another version of the game), or nothing.
  std::optional<std::string> RefusalReason() const;
};
