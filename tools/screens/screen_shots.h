#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screen_session.h"

// One screen of the game and the way a player gets there, step by step on a new account.
struct ScreenShot {
  std::string name;
  // Where the launch starts: a stage, or the home screen.
  std::optional<int> level;
  bool adverts = false;
  // Plays up to the moment the picture is taken; false with the reason when the screen never
  // came up.
  std::function<bool(ScreenSession&, std::string& error)> reach;
};

// Every screen, the home screen first: its pop-ups, a run with shadows and the boss, the run's
// pop-ups, the advert and the result.
std::vector<ScreenShot> AllScreenShots();
