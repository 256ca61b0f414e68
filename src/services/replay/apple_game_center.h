#pragma once

#include <functional>
#include <string>
#include <string_view>

// The leaderboard facade. On a platform without a leaderboard service nobody is signed in and its
// operations do nothing, unless the game keeps a local board (the desktop does): then the player
// counts as signed in and showing the board shows the game's own screen of it. The local board
// takes whole runs from the game, so scores reported here go to a platform board only.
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
  // The game keeps a local board, which `show` opens; an empty function: none.
  static void UseLocalBoard(std::function<void()> show);
  // Keeps the callback for the platform's answer; with no service the answer never comes.
  static void Login(std::function<void(bool)> callback = {});
  static void UpdateLeaderBoard(std::string_view leaderBoard, long score);
  static void ShowLeaderBoardUI();
  // The platform's sign-in answer: passed to the stored login callback, if any.
  static void onLoginResult(bool result);

 private:
  static inline std::function<void(bool)> _loginCallback;
  static inline std::function<void()> _showLocalBoard;
};
