/*
 * Turns game events into analytics SDK calls and builds the stage, hero and score names they
 * carry. The settings live in one process-wide object that is read once, when the SDK starts. The
 * report methods do not start the SDK themselves, so Init or initOnce comes first. The stage id
 * lives in the logger and links start, finish, fail and score reports.
 */
#include "services/analytics/app_logger.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/platform/analytics_sdk.h"

namespace {

AppLoggerSettings& SettingsStorage() {
  static AppLoggerSettings settings = [] {
    // The hook is registered once, when the static is first built, and empties the settings on a
    // process reset.
    engine::ProcessState::OnReset([] { settings = AppLoggerSettings{}; });
    return AppLoggerSettings{};
  }();
  return settings;
}

// A decimal with at least `digits` digits; a minus sign goes in front of the padding.
std::string PadDecimal(int value, int digits) {
  // Widened before negating, as the negative of the lowest int does not fit an int. With two
  // digits, -5 gives "-05".
  const int64_t wide = value;
  if (wide < 0) return fmt::format("-{:0{}}", -wide, digits);
  return fmt::format("{:0{}}", wide, digits);
}

// An empty key fails on length. The unsigned char parameter keeps isxdigit defined for bytes above
// 127.
bool IsAppKey(std::string_view key) {
  return key.size() == 24 &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace

void AppLogger::SetSettings(AppLoggerSettings settings) {
  SettingsStorage() = std::move(settings);
}
const AppLoggerSettings& AppLogger::Settings() {
  return SettingsStorage();
}

bool AppLogger::Init() {
  initOnce();
  return true;
}

void AppLogger::initOnce() {
  if (_inited) return;
  const AppLoggerSettings& settings = Settings();
  // A malformed key only logs a warning; the SDK still starts with it and no later call tries
  // again.
  if (!IsAppKey(settings.appKeyAndroid)) {
    engine::Log::Warning("Analytics: the application key [{}] is not 24 hexadecimal characters",
                         settings.appKeyAndroid);
  }
  engine::AnalyticsSdk::Start(settings.appKeyAndroid, settings.channel);
  _inited = true;
}

std::string AppLogger::Level(int level, int subLevel) {
  return fmt::format("level.{}.{}", PadDecimal(level, 2), PadDecimal(subLevel, 2));
}

std::string AppLogger::getRoleId(int roleId) {
  return "Hero_" + PadDecimal(roleId, 2);
}

std::string AppLogger::BestScoreName(int score) {
  // Buckets are ten points wide: 0 to 9 gives 010, 10 gives 020 and 149 gives 150, while 150 makes
  // bucket 16, past the last numbered one.
  const int64_t bucket = static_cast<int64_t>(score) / 10 + 1;
  if (bucket > 15) return "BestScore150plus";
  return "BestScore" + PadDecimal(static_cast<int>(bucket * 10), 3);
}

void AppLogger::StartLevel(std::string_view levelId) {
  _currentLevelId = levelId.empty() ? std::string(LEVEL_DEFAULT) : std::string(levelId);
  engine::AnalyticsSdk::StageStarted(_currentLevelId);
}

void AppLogger::StartLevel(int level, int subLevel) {
  StartLevel(Level(level, subLevel));
}

// Stores a non-empty id before returning it, so later score events name that stage too. Before any
// stage is named, an empty argument returns an empty string.
const std::string& AppLogger::TakeLevelId(std::string_view levelId) {
  if (!levelId.empty()) _currentLevelId = levelId;
  return _currentLevelId;
}

void AppLogger::FinishLevel(std::string_view levelId) {
  engine::AnalyticsSdk::StageFinished(TakeLevelId(levelId));
}

void AppLogger::FailLevel(std::string_view levelId) {
  engine::AnalyticsSdk::StageFailed(TakeLevelId(levelId));
}

void AppLogger::RetryByMoney() {
  engine::AnalyticsSdk::ItemUsed(ITEMS::RETRY_BY_MONEY, 1, 0);
}
void AppLogger::RetryByAds() {
  engine::AnalyticsSdk::ItemUsed(ITEMS::RETRY_BY_ADS, 1, 0);
}

void AppLogger::BuyRole(int roleId, int price) {
  engine::AnalyticsSdk::ItemBought(getRoleId(roleId), 1, price);
}

void AppLogger::UseRole(int roleId) {
  engine::AnalyticsSdk::ItemUsed(getRoleId(roleId), 1, 0);
}

void AppLogger::ScoreEvent(int score) {
  engine::AnalyticsSdk::CountedEvent("Score", {{"Level", _currentLevelId}}, score);
}

void AppLogger::BestScoreEvent(int score) {
  engine::AnalyticsSdk::Event(BestScoreName(score));
}
