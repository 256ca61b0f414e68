#pragma once

#include <string>

namespace engine {

// The desktop stand-in for an advertising SDK. No network: a "loaded" interstitial is a house
// advert for the game, ready after a short real-time load. Showing it covers the screen with a card
// whose close button works after a countdown (headless, it closes by itself then) and uses it up.
// The banner is a strip at the bottom centre while shown. When disabled (`--no-ads`) nothing ever
// loads, so every path without adverts can be played too.
class AdsSdk {
 public:
  static constexpr double LOAD_SECONDS = 1.5;
  static constexpr double CLOSE_COUNTDOWN_SECONDS = 3.0;

  static AdsSdk& Shared();

  void Initialize(const std::string& bannerUnitId, const std::string& interstitialUnitId);
  bool Initialized() const { return _initializeCount > 0; }
  int InitializeCount() const { return _initializeCount; }
  void SetEnabled(bool enabled);
  bool Enabled() const { return _enabled; }

  // Banner at the bottom centre with a vertical margin, under an instance name.
  void ShowBanner(const std::string& instanceName, float verticalMargin);
  void RemoveBanner(const std::string& instanceName);
  bool BannerShown() const { return !_bannerInstance.empty(); }
  // Reference pixels between the banner and the bottom edge.
  float BannerVerticalMargin() const { return _bannerVerticalMargin; }

  void LoadInterstitial();
  bool IsInterstitialReady() const { return _interstitialReady; }
  // Shows the loaded interstitial; without one, nothing happens.
  void ShowInterstitial();
  bool InterstitialShowing() const { return _showing; }
  // Seconds until the close button works; 0 once it does.
  double CloseCountdown() const;
  // The player pressed close; ignored while the countdown runs.
  bool Close();
  // Closes the card by itself when the countdown ends (headless runs have nobody to press it).
  void SetAutoClose(bool autoClose) { _autoClose = autoClose; }

  // Advances loading and the countdown to the given real time in seconds.
  void Tick(double realtime);
  // Drops every state; for a fresh start.
  void Reset();

  // What a recorded run starts from: what is loading, ready or showing, and since when.
  struct State {
    bool enabled = true;
    bool autoClose = false;
    std::string bannerInstance;
    float bannerVerticalMargin = 0.0f;
    bool loading = false;
    double loadStartedAt = -1.0;
    bool interstitialReady = false;
    bool showing = false;
    double shownAt = 0.0;
    double now = 0.0;
    bool operator==(const State&) const = default;
  };
  State SaveState() const;
  void RestoreState(const State& state);

 private:
  int _initializeCount = 0;
  bool _enabled = true;
  bool _autoClose = false;
  std::string _bannerInstance;
  float _bannerVerticalMargin = 0.0f;
  bool _loading = false;
  double _loadStartedAt = -1.0;
  bool _interstitialReady = false;
  bool _showing = false;
  double _shownAt = 0.0;
  double _now = 0.0;
};

}  // namespace engine
