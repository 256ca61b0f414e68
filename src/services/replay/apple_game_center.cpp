/*
 * Answers sign-in and board requests from the game's local board if one is set; otherwise only the
 * sign-in check asks the platform service.
 */
#include "services/replay/apple_game_center.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/process_state.h"
#include "engine/platform/leaderboard_service.h"

std::string AppleGameCenter::LeaderBoardLevel(int stageId) {
  // The pattern is filled at run time, so stage 3 gives "drellin.level.3.best".
  return fmt::format(fmt::runtime(LEADER_BOARD_LEVEL), stageId);
}

bool AppleGameCenter::IsLoggedIn() {
  return _showLocalBoard != nullptr || engine::LeaderboardService::LocalPlayerAuthenticated();
}

void AppleGameCenter::UseLocalBoard(std::function<void()> show) {
  // The static initialiser runs once, so replacing the board repeatedly does not pile up reset
  // hooks.
  static const bool resetWithTheProcess = [] {
    engine::ProcessState::OnReset([] { _showLocalBoard = nullptr; });
    return true;
  }();
  (void)resetWithTheProcess;
  _showLocalBoard = std::move(show);
}

void AppleGameCenter::Login(std::function<void(bool)> callback) {
  _loginCallback = std::move(callback);
}

void AppleGameCenter::UpdateLeaderBoard(std::string_view, long) {}

void AppleGameCenter::ShowLeaderBoardUI() {
  if (_showLocalBoard) _showLocalBoard();
}

void AppleGameCenter::onLoginResult(bool result) {
  if (_loginCallback) _loginCallback(result);
}
