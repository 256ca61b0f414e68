#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/ads/ads_sdk.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "play/game_counter.h"
#include "services/adverts/ads_manager.h"
#include "services/audio/audio_controller.h"
#include "services/audio/zu_audio_source.h"

// Writes down the events it hears, with the click sound's state at that moment.
class EventRecorder : public IVekEventObserver {
 public:
  struct Heard {
    std::string name;
    std::any body;
    bool clickPlaying;
  };
  bool OnEvent(const IVekEvent& eventData) override {
    heard.push_back({eventData.Name(), eventData.Body(), ClickPlaying()});
    return true;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Heard& entry : heard) names.push_back(entry.name);
    return names;
  }
  // Whether a player of the default click is playing.
  static bool ClickPlaying() {
    const AudioController* audio = AudioController::Instance();
    if (audio == nullptr) return false;
    auto found = audio->SoundSources().find(SoundEnum::UI_DEFAULT_CLICK_01);
    if (found == audio->SoundSources().end()) return false;
    for (const auto& player : found->second) {
      if (player && player->IsPlaying()) return true;
    }
    return false;
  }
  std::vector<Heard> heard;
};

// A headless engine with an audio controller, and helpers to step frames and hear events.
class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest() {
    engine::AudioSystem::UseNullBackend();
    engine::Node& audioNode = engine.CreateNode("Audio");
    audioNode.SetActive(false);
    auto& audio = audioNode.AddComponent<AudioController>();
    audio.PredefinedAudioObject = {
        "player", [](engine::Node& player) { player.AddComponent<ZuAudioSource>(); }};
    audio.SoundConfigs = {{SoundEnum::UI_DEFAULT_CLICK_01,
                           std::make_shared<engine::AudioClip>("click", 0.2, nullptr)}};
    audioNode.SetActive(true);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(1.0 / 60.0);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  void Listen(std::string_view eventName) {
    VekControlCenter::Instance().RegisterEventObserver(eventName, &recorder);
  }
  // A run counter whose account holds the given money; the retry costs RETRY_PRICE.
  GameCounter& StartRun(std::int64_t money) {
    account.Inventory().Money = money;
    GameCounterLinks links;
    links.CurrentAccount = [this] { return &account; };
    links.RetryPrice = [] { return RETRY_PRICE; };
    GameCounter::SetLinks(std::move(links));
    return engine.CreateNode("GameCounter").AddComponent<GameCounter>();
  }
  // An interstitial loaded and ready, so a retry by advert is possible.
  void LoadAdvert() {
    AdsManager::Init();
    AdsManager::LoadInterstitial();
    engine::AdsSdk::Shared().Tick(engine::AdsSdk::LOAD_SECONDS + 1.0);
  }

  static constexpr std::int32_t RETRY_PRICE = 20;
  engine::Engine engine;
  GameData account;
  EventRecorder recorder;
  engine::LogCapture log;
};
