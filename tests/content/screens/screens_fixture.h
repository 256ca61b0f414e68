#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "bus/vek_event_observer.h"
#include "data/game_data.h"
#include "engine/core/engine.h"

// Notes every event of the names it was made for, with its body.
class EventRecorder : public IVekEventObserver {
 public:
  explicit EventRecorder(std::vector<std::string> names);
  ~EventRecorder() override;
  bool OnEvent(const IVekEvent& eventData) override;
  int Count(std::string_view name) const;
  // The body of the last event of that name; empty when none came.
  std::any LastBody(std::string_view name) const;

 private:
  std::vector<std::string> _names;
  std::vector<std::pair<std::string, std::any>> _events;
};

// A process as the game starts it, headless: build settings, an empty data folder, no sound
// card, adverts that load only when the test moves the advert clock, and the application
// object after its start-up.
class ScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Frames(int count);
  // A finger's tap on the middle of a control: down and up, taken by the screens over the next
  // two frames. A hidden or covered control never hears it.
  void Tap(const engine::Component& control);
  // Real seconds, frame by frame.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f) + 1); }
  // Lets the advert started loading at start-up (or since) finish loading.
  void LoadAdverts();
  GameData& Account() { return app->CurrentAccount(); }
  // The stored inventory, as the next launch would read it.
  InventoryData StoredInventory() const;

  std::filesystem::path dataFolder;
  engine::Engine* engine = nullptr;
  GameApplication* app = nullptr;

 private:
  std::unique_ptr<engine::Engine> _engine;
  double _advertClock = 0.0;
};
