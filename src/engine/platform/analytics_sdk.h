#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The desktop analytics SDK: every call after Start appends one JSON line to analytics.jsonl in
// the data folder it was configured with. Nothing leaves the machine. Switched off, or before
// Start, calls write nothing.
class AnalyticsSdk {
 public:
  static constexpr std::string_view FILE_NAME = "analytics.jsonl";

  // Sets the folder and the on/off switch and forgets an earlier Start. Call before Start.
  static void Configure(std::filesystem::path dataFolder, bool enabled);
  static bool Enabled();
  static bool Started();
  // The file lines go to; empty when no folder is configured.
  static std::filesystem::path FilePath();

  static void Start(std::string_view appKey, std::string_view channel);
  static void StageStarted(std::string_view stageId);
  static void StageFinished(std::string_view stageId);
  static void StageFailed(std::string_view stageId);
  static void ItemBought(std::string_view itemId, int amount, int price);
  static void ItemUsed(std::string_view itemId, int amount, int price);
  static void Event(std::string_view eventId);
  static void CountedEvent(std::string_view eventId,
                           const std::map<std::string, std::string>& attributes, int value);
};

}  // namespace engine
