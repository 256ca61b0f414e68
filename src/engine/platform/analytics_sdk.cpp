/*
 * Turns analytics calls into JSON lines appended to one local file. Each public call builds an
 * ordered JSON object through the small builders and hands it to Report, which drops it when
 * writing is off or Start has not run, and otherwise passes it to Append. The folder, the switch
 * and the started flag live in one process-wide state, so the order is Configure, then Start, then
 * the reporting calls.
 */
#include "engine/platform/analytics_sdk.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace engine {
namespace {

struct SdkState {
  std::filesystem::path folder;
  bool enabled = false;
  bool started = false;
  // A failing file (a full disk, say) is reported once, not on every line.
  bool failureReported = false;
};

// The state is built on first use, and that same step registers the reset callback, so it is
// registered once. A process reset puts back the defaults: no folder, switched off, not started.
SdkState& State() {
  static SdkState state = [] {
    ProcessState::OnReset([] { state = SdkState{}; });
    return SdkState{};
  }();
  return state;
}

int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool CanWrite() {
  return State().enabled && !State().folder.empty();
}

// Adds the time last, and ordered_json keeps insertion order, so a line reads call, its own
// fields, then time. The file is opened and closed for every line.
void Append(nlohmann::ordered_json line) {
  line["time"] = NowMilliseconds();
  std::error_code error;
  // Made before each line, so a folder removed meanwhile comes back. The error is ignored because
  // the open below then fails and is reported.
  std::filesystem::create_directories(State().folder, error);
  const std::filesystem::path path = AnalyticsSdk::FilePath();
  std::ofstream file(path, std::ios::app | std::ios::binary);
  // The line only reaches the disk on the flush, which is where a full disk shows.
  if (file) file << line.dump() << '\n' << std::flush;
  if (file) {
    // A line that gets through rearms the report, so a new failure after a recovery is logged
    // again.
    State().failureReported = false;
  } else if (!State().failureReported) {
    State().failureReported = true;
    Log::Error("Analytics: cannot append to {} ({}); the lines already there are kept",
               path.string(), std::generic_category().message(errno));
  }
}

// Every call but Start: only once the SDK runs.
void Report(nlohmann::ordered_json line) {
  // Checked before the started flag so that a switched-off or unconfigured SDK stays silent
  // instead of warning on every call.
  if (!CanWrite()) return;
  if (!State().started) {
    Log::Warning("Analytics: [{}] reported before the SDK was started; dropped",
                 line["call"].get<std::string>());
    return;
  }
  Append(std::move(line));
}

nlohmann::ordered_json Call(std::string_view name) {
  nlohmann::ordered_json line;
  line["call"] = name;
  return line;
}

nlohmann::ordered_json ItemCall(std::string_view name, std::string_view itemId, int amount,
                                int price) {
  nlohmann::ordered_json line = Call(name);
  line["id"] = itemId;
  line["amount"] = amount;
  line["price"] = price;
  return line;
}

nlohmann::ordered_json StageCall(std::string_view name, std::string_view stageId) {
  nlohmann::ordered_json line = Call(name);
  line["id"] = stageId;
  return line;
}

}  // namespace

void AnalyticsSdk::Configure(std::filesystem::path dataFolder, bool enabled) {
  // Replacing the whole state also clears the failure flag, so the first failure in a new folder
  // is logged.
  State() = SdkState{std::move(dataFolder), enabled, false};
}

bool AnalyticsSdk::Enabled() {
  return State().enabled;
}
bool AnalyticsSdk::Started() {
  return State().started;
}

std::filesystem::path AnalyticsSdk::FilePath() {
  if (State().folder.empty()) return {};
  return State().folder / FILE_NAME;
}

void AnalyticsSdk::Start(std::string_view appKey, std::string_view channel) {
  if (!CanWrite()) return;
  // Set before the append and kept if that fails, so later calls still try to write.
  State().started = true;
  nlohmann::ordered_json line = Call("start");
  line["appKey"] = appKey;
  line["channel"] = channel;
  Append(std::move(line));
}

void AnalyticsSdk::StageStarted(std::string_view stageId) {
  Report(StageCall("stage.started", stageId));
}
void AnalyticsSdk::StageFinished(std::string_view stageId) {
  Report(StageCall("stage.finished", stageId));
}
void AnalyticsSdk::StageFailed(std::string_view stageId) {
  Report(StageCall("stage.failed", stageId));
}

void AnalyticsSdk::ItemBought(std::string_view itemId, int amount, int price) {
  Report(ItemCall("item.bought", itemId, amount, price));
}
void AnalyticsSdk::ItemUsed(std::string_view itemId, int amount, int price) {
  Report(ItemCall("item.used", itemId, amount, price));
}

void AnalyticsSdk::Event(std::string_view eventId) {
  nlohmann::ordered_json line = Call("event");
  line["id"] = eventId;
  Report(std::move(line));
}

void AnalyticsSdk::CountedEvent(std::string_view eventId,
                                const std::map<std::string, std::string>& attributes, int value) {
  nlohmann::ordered_json line = Call("event.counted");
  line["id"] = eventId;
  line["attributes"] = attributes;
  line["value"] = value;
  Report(std::move(line));
}

}  // namespace engine
