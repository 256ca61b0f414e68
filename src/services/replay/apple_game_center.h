#pragma once

#include <functional>
#include <string>
#include <string_view>

// The leaderboard facade. On a platform without a leaderboard service (the desktop) nobody is
// signed in and its operations do nothing.
class AppleGameCenter {
 public:
  static constexpr std::string_view LEADER_BOARD_BEST_SCORE = "drellin.best.record";
  static constexpr std::string_view LEADER_BOARD_HISTORY = "drellin.history";
  static constexpr std::string_view LEADER_BOARD_KILLED = "drellin.killed";
  static constexpr std::string_view LEADER_BOARD_SHADOW_KILLED = "drellin.shadow.killed";
  static constexpr std::string_view LEADER_BOARD_LEVEL = "drellin.level.{0}.best";
  // LEADER_BOARD_LEVEL for one stage.
  static std::string LeaderBoardLevel(int stageId);

  static bool IsLoggedIn();
  // Keeps the callback for the platform's answer; with no service the answer never comes.
  static void Login(std::function<void(bool)> callback = {});
  static void UpdateLeaderBoard(std::string_view leaderBoard, long score);
  static void ShowLeaderBoardUI();
  // The platform's sign-in answer: passed to the stored login callback, if any.
  static void onLoginResult(bool result);

 private:
  static inline std::function<void(bool)> _loginCallback;
};
