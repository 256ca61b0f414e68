#include "services/replay/apple_game_center.h"

#include <fmt/format.h>

#include <utility>

#include "engine/platform/leaderboard_service.h"

std::string AppleGameCenter::LeaderBoardLevel(int stageId) {
  return fmt::format(fmt::runtime(LEADER_BOARD_LEVEL), stageId);
}

bool AppleGameCenter::IsLoggedIn() {
  return engine::LeaderboardService::LocalPlayerAuthenticated();
}

void AppleGameCenter::Login(std::function<void(bool)> callback) {
  _loginCallback = std::move(callback);
}

void AppleGameCenter::UpdateLeaderBoard(std::string_view, long) {}

void AppleGameCenter::ShowLeaderBoardUI() {}

void AppleGameCenter::onLoginResult(bool result) {
  if (_loginCallback) _loginCallback(result);
}
