#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/subsystem.h"
#include "engine/render/rect.h"
#include "engine/render/reference_canvas.h"
#include "engine/render/render_context.h"

namespace engine {

class AdsSdk;
class Engine;
class Input;
class Node;

// What the advert stand-in writes, in the player's language; the game supplies it.
struct AdsOverlayTexts {
  std::string adMark;
  std::string title;
  std::string line;
  // The close button's caption while it counts down the seconds left.
  std::function<std::string(int seconds)> closeIn;
  std::string close;
  std::string bannerTitle;
  std::string bannerLine;
};

// Shows the desktop advert stand-in: each frame it advances AdsSdk::Shared() to the engine's real
// time and draws, on the reference canvas in front of the game's UI, the banner strip at the
// bottom centre and the interstitial card over a dimmed screen. The card's close button takes a
// touch (or click) only once the countdown is over, and while the card shows no touch reaches the
// game's widgets behind it.
class AdsOverlay : public Subsystem, public IOverlayDrawer {
 public:
  // In front of the game's canvases (order 0) and any debug overlay.
  static constexpr int OVERLAY_ORDER = 1'000'000;
  static constexpr Rect CARD_RECT{(REFERENCE_WIDTH - 560.0f) * 0.5f,
                                  (REFERENCE_HEIGHT - 360.0f) * 0.5f, 560.0f, 360.0f};
  static constexpr Rect CLOSE_BUTTON_RECT{(REFERENCE_WIDTH - 240.0f) * 0.5f,
                                          CARD_RECT.y + CARD_RECT.height - 96.0f, 240.0f, 72.0f};
  static constexpr float BANNER_WIDTH = 640.0f;
  static constexpr float BANNER_HEIGHT = 100.0f;

  // The banner strip, centred at the bottom and raised by the vertical margin.
  static constexpr Rect BannerRect(float verticalMargin) {
    return {(REFERENCE_WIDTH - BANNER_WIDTH) * 0.5f,
            REFERENCE_HEIGHT - BANNER_HEIGHT - verticalMargin, BANNER_WIDTH, BANNER_HEIGHT};
  }

  // A text the overlay writes, where and how.
  struct Label {
    std::string text;
    float fontSize;
    Rect rect;
    TextAnchor anchor;
    Color color;
  };
  // The card's texts, the close button's caption as it is while `closeCountdown` seconds remain.
  static std::vector<Label> CardLabels(const AdsOverlayTexts& texts, double closeCountdown);
  static std::vector<Label> BannerLabels(const AdsOverlayTexts& texts, const Rect& strip);

  // The engine's advert overlay, made and handed to its renderer on the first call.
  static AdsOverlay& Install(Engine& engine);
  // Asked for the texts each time the card or banner is drawn; without it they are unlabelled.
  void SetTexts(std::function<AdsOverlayTexts()> texts) { _texts = std::move(texts); }

  // After Input (-1000) has sampled the touches and before the UI (-900) hears them.
  int Order() const override { return -950; }
  void BeginFrame(Engine& engine) override;
  int OverlayOrder() const override { return OVERLAY_ORDER; }
  void DrawOverlay(RenderContext& context) override;

 private:
  void HandleCloseTouches(AdsSdk& sdk, const Input& input);
  // A full-screen canvas in front of all others catches the touches while the card shows.
  void ShieldTouches(Engine& engine, bool shielded);

  // The touch that went down on the working close button, until it is lifted.
  std::optional<int> _closeTouch;
  std::function<AdsOverlayTexts()> _texts;
  Handle<Node> _shield;
};

}  // namespace engine
