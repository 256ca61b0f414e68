#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "engine/render/image.h"

namespace engine {
class Engine;
}

// One launch of the game as the player starts it, headless and drawn offscreen on the simulated
// clock, with a data folder of its own (a new account) and the device in one language.
class ScreenSession {
 public:
  struct Options {
    std::string language = "en";
    // Start straight in this stage; without one, on the home screen.
    std::optional<int> level;
    bool adverts = false;
    std::filesystem::path dataFolder;
  };

  explicit ScreenSession(Options options);
  ~ScreenSession();
  ScreenSession(const ScreenSession&) = delete;
  ScreenSession& operator=(const ScreenSession&) = delete;

  // Empty once the first scene is up; otherwise what went wrong.
  const std::string& Error() const { return _error; }
  engine::Engine& Engine() { return *_engine; }

  void Frames(int count);
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
  // Frames until the condition holds, at most `seconds` of them; whether it came to hold.
  bool Until(const std::function<bool()>& condition, float seconds);
  void Fire(std::string_view event);
  // A key pressed for one frame and let go.
  void Tap(engine::Key key);
  // The last frame drawn.
  engine::Image Capture() const;

 private:
  Options _options;
  std::string _error;
  std::unique_ptr<engine::Engine> _engine;
  bool _launched = false;
};
