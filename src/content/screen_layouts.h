#pragma once

#include <string_view>

#include "engine/core/scene_template.h"

// The templates of the in-game screens: the heads-up display, the pause pop-up and the retry
// pop-up. Building one is its authoring: each builder lays the screen out on the 1136 x 640
// reference screen, names the controls as the screen looks them up, hands the screen its
// controls and runs the screen's StaticBindUIComponents. Captions are in the player's language at
// the time of building.
struct ScreenLayouts {
  static constexpr std::string_view GAME_PLAY_NAME = "GamePlayUI";
  static constexpr std::string_view PAUSE_NAME = "PauseGameUI";
  static constexpr std::string_view RETRY_NAME = "RetryUI";
  static constexpr std::string_view POPUP_CONTROLLER = "animation/screen_popup.json";

  // A GamePlayUI: score, boss and shadow kills, the play toggle, the recording mark and the
  // pause panel (go home, replay, record toggle) that slides in while the run is paused.
  static engine::Template GamePlay();
  // A PauseGameUI: money, resume, go home, replay.
  static engine::Template Pause();
  // A RetryUI: money, a retry for the price in coins, a retry for an advert, no retry.
  static engine::Template Retry();
};
