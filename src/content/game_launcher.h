#pragma once

#include <optional>
#include <string>

#include "engine/ads/ads_overlay.h"
#include "services/quality/quality_manager.h"

namespace engine {
class Engine;
}

// What the command line decides about a launch.
struct LaunchOptions {
  bool headless = false;
  bool noAds = false;
  bool noAnalytics = false;
  // The stage to start in; without one the game starts in the first stage until the home
  // screens exist.
  std::optional<int> level;
  // The render quality chosen for this launch (`--quality`); without one the start-up's level.
  QualityLevel quality = QualityLevel::UNKNOWN;
};

// The advert stand-in's texts in the display language.
engine::AdsOverlayTexts AdvertTexts();

// The game's title in the device's language, for the window.
std::string WindowTitle();

// Sets the process up before the first scene: reads the build's settings file, opens the saved
// data in the data folder and configures the advertising and analytics stand-ins. Returns false
// with a message for the player when the game cannot start.
bool PrepareLaunch(const LaunchOptions& options, std::string& error);

// Registers every scene and starts the first: the loading scene (application start-up), then the
// game scene of the chosen stage. Returns false with a message for the player when a scene's
// data cannot be read.
bool StartGame(engine::Engine& engine, const LaunchOptions& options, std::string& error);

// Stores what is pending; called once when the frame loop has ended.
void FinishLaunch();
