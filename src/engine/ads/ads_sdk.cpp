/*
 * Simulates an advert SDK as a small state machine driven by Tick, which supplies the only clock.
 * An interstitial goes from loading to ready to showing, and each step is refused unless the one
 * before it is done. Banners are just a remembered instance name and margin.
 */
#include "engine/ads/ads_sdk.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace engine {

AdsSdk& AdsSdk::Shared() {
  static AdsSdk& shared = []() -> AdsSdk& {
    static AdsSdk instance;
    // Registered once, on the first call; the reset assigns in place, so references already handed
    // out stay valid.
    ProcessState::OnReset([] { instance.Reset(); });
    return instance;
  }();
  return shared;
}

void AdsSdk::Initialize(const std::string& bannerUnitId, const std::string& interstitialUnitId) {
  ++_initializeCount;
  Log::Debug("Ads SDK initialised (banner unit {}, interstitial unit {})", bannerUnitId,
             interstitialUnitId);
}

void AdsSdk::SetEnabled(bool enabled) {
  _enabled = enabled;
  // A card already showing is left up and can still be closed.
  if (!enabled) {
    _loading = false;
    _interstitialReady = false;
    _bannerInstance.clear();
  }
}

void AdsSdk::ShowBanner(const std::string& instanceName, float verticalMargin) {
  if (!_enabled) return;
  _bannerInstance = instanceName;
  _bannerVerticalMargin = verticalMargin;
}

void AdsSdk::RemoveBanner(const std::string& instanceName) {
  // Removing a name that a later ShowBanner has replaced leaves the newer banner up.
  if (_bannerInstance == instanceName) _bannerInstance.clear();
}

void AdsSdk::LoadInterstitial() {
  if (!_enabled || _interstitialReady || _loading) return;
  _loading = true;
  _loadStartedAt = _now;
}

void AdsSdk::ShowInterstitial() {
  // A ready advert is kept, not spent, while another card still shows.
  if (!_interstitialReady || _showing) return;
  _interstitialReady = false;
  _showing = true;
  _shownAt = _now;
}

double AdsSdk::CloseCountdown() const {
  if (!_showing) return 0.0;
  return std::max(0.0, CLOSE_COUNTDOWN_SECONDS - (_now - _shownAt));
}

bool AdsSdk::Close() {
  if (!_showing || CloseCountdown() > 0.0) return false;
  _showing = false;
  return true;
}

void AdsSdk::Tick(double realtime) {
  // Set first, so the checks below measure against this frame's time.
  _now = realtime;
  if (_loading && _now - _loadStartedAt >= LOAD_SECONDS) {
    _loading = false;
    _interstitialReady = true;
  }
  if (_showing && _autoClose && CloseCountdown() <= 0.0) _showing = false;
}

void AdsSdk::Reset() {
  *this = AdsSdk();
}

AdsSdk::State AdsSdk::SaveState() const {
  // Positional, so the order must match State's members; _initializeCount is not carried.
  return {_enabled,           _autoClose,
          _bannerInstance,    _bannerVerticalMargin,
          _loading,           _loadStartedAt,
          _interstitialReady, _showing,
          _shownAt,           _now};
}

void AdsSdk::RestoreState(const State& state) {
  _enabled = state.enabled;
  _autoClose = state.autoClose;
  _bannerInstance = state.bannerInstance;
  _bannerVerticalMargin = state.bannerVerticalMargin;
  _loading = state.loading;
  _loadStartedAt = state.loadStartedAt;
  _interstitialReady = state.interstitialReady;
  _showing = state.showing;
  _shownAt = state.shownAt;
  _now = state.now;
}

}  // namespace engine
