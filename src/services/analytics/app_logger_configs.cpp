/*
 * Keeps a process-wide key pair and builds names that carry a score. The keys are empty until
 * SetKeys runs and again after a process reset, whose hook is registered on first access.
 */
#include "services/analytics/app_logger_configs.h"
#include "engine/core/process_state.h"

#include <fmt/format.h>

#include <utility>

namespace {

struct KeyPair {
  std::string ios;
  std::string android;
};

KeyPair& Keys() {
  static KeyPair keys = [] {
    engine::ProcessState::OnReset([] { keys = KeyPair{}; });
    return KeyPair{};
  }();
  return keys;
}

}  // namespace

void AppLoggerConfigs::SetKeys(std::string keyIos, std::string keyAndroid) {
  Keys() = KeyPair{std::move(keyIos), std::move(keyAndroid)};
}

const std::string& AppLoggerConfigs::Key() {
  return Keys().android;
}

std::string AppLoggerConfigs::Events::ScoreEvent(int score) {
  // Integer division drops the remainder: 1250 gives "SCORE/12" and 99 gives "SCORE/0".
  return fmt::format("SCORE/{}", score / 100);
}

std::string AppLoggerConfigs::Items::FirstBlood(int score) {
  return fmt::format("{}/{}", FIRST_BLOOD, score / 100);
}
