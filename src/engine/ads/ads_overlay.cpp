/*
 * Draws the advert banner and the full-screen advert card over the game, and takes the touches
 * that close the card. Each frame BeginFrame advances the advert SDK, handles the close button and
 * raises or lowers a touch shield; DrawOverlay then reads the SDK's state and draws what is
 * showing. The shared AdsSdk holds that state, while the overlay itself keeps only the pressed
 * touch, the shield node and the source of its texts. Layout is computed apart from drawing, in
 * CardLabels and BannerLabels.
 */
#include "engine/ads/ads_overlay.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/ads/ads_sdk.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace engine {

namespace {

constexpr Color DIM{0.0f, 0.0f, 0.0f, 0.7f};
constexpr Color CARD{0.13f, 0.17f, 0.30f, 1.0f};
constexpr Color BANNER{0.13f, 0.17f, 0.30f, 0.95f};
constexpr Color CLOSE_BUTTON{0.85f, 0.45f, 0.15f, 1.0f};
constexpr Color TITLE_INK{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color INK{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color FAINT_INK{0.7f, 0.7f, 0.75f, 1.0f};

// Catches every pointer over the screen and handles none, so nothing behind it is pressed.
class TouchShield : public Widget {};

// The atlas panel when the art has one, else a plain rectangle of the fallback colour.
void DrawPanel(RenderContext& context, std::string_view sprite, const Rect& rect, Color fallback) {
  if (context.FindSprite(sprite)) {
    context.DrawSprite(sprite, rect, INK, true);
  } else {
    context.DrawRect(rect, fallback);
  }
}

// A strip over the card's full width, with its top measured from the card's top edge, so centred
// text sits in the middle of the card.
Rect CardLine(float top, float height) {
  const Rect& card = AdsOverlay::CARD_RECT;
  return {card.x, card.y + top, card.width, height};
}

void DrawLabels(RenderContext& context, const std::vector<AdsOverlay::Label>& labels) {
  for (const AdsOverlay::Label& label : labels) {
    context.DrawText(label.text, label.fontSize, label.rect, label.anchor, label.color);
  }
}

}  // namespace

std::vector<AdsOverlay::Label> AdsOverlay::CardLabels(const AdsOverlayTexts& texts,
                                                      double closeCountdown) {
  const Rect& card = CARD_RECT;
  std::vector<Label> labels{
      {texts.adMark,
       16.0f,
       {card.x + 20.0f, card.y + 14.0f, 120.0f, 24.0f},
       TextAnchor::UPPER_LEFT,
       FAINT_INK},
      {texts.title, 64.0f, CardLine(36.0f, 84.0f), TextAnchor::MIDDLE_CENTER, TITLE_INK},
      {texts.line, 24.0f, CardLine(160.0f, 40.0f), TextAnchor::MIDDLE_CENTER, INK},
  };
  // The countdown text and the close text share the button's rectangle, and just one of them is
  // present.
  if (closeCountdown > 0.0) {
    // Rounded up, so 2.1 shows as 3 and 0.2 as 1; zero is never shown while the wait goes on.
    const int seconds = static_cast<int>(std::ceil(closeCountdown));
    // The text function may be unset, and calling an empty one would throw, so the label is left
    // blank instead.
    labels.push_back({texts.closeIn ? texts.closeIn(seconds) : std::string(), 26.0f,
                      CLOSE_BUTTON_RECT, TextAnchor::MIDDLE_CENTER, FAINT_INK});
  } else {
    labels.push_back({texts.close, 28.0f, CLOSE_BUTTON_RECT, TextAnchor::MIDDLE_CENTER, INK});
  }
  return labels;
}

std::vector<AdsOverlay::Label> AdsOverlay::BannerLabels(const AdsOverlayTexts& texts,
                                                        const Rect& strip) {
  const float half = strip.height * 0.5f;
  return {
      {texts.bannerTitle,
       24.0f,
       {strip.x, strip.y + 6.0f, strip.width, half - 6.0f},
       TextAnchor::MIDDLE_CENTER,
       TITLE_INK},
      {texts.bannerLine,
       24.0f,
       {strip.x, strip.y + half, strip.width, half - 6.0f},
       TextAnchor::MIDDLE_CENTER,
       INK},
  };
}

namespace {

void DrawCard(RenderContext& context, const AdsOverlayTexts& texts, double closeCountdown) {
  // Drawn from back to front: the dimming, the card, the button and then the labels.
  context.DrawRect({0.0f, 0.0f, REFERENCE_WIDTH, REFERENCE_HEIGHT}, DIM);
  DrawPanel(context, "panel", AdsOverlay::CARD_RECT, CARD);
  // The button's panel appears under the same condition that lets a press count in
  // HandleCloseTouches; keep the two tests in step.
  if (closeCountdown <= 0.0) {
    DrawPanel(context, "button_normal", AdsOverlay::CLOSE_BUTTON_RECT, CLOSE_BUTTON);
  }
  DrawLabels(context, AdsOverlay::CardLabels(texts, closeCountdown));
}

void DrawBanner(RenderContext& context, const AdsOverlayTexts& texts, const Rect& strip) {
  DrawPanel(context, "panel", strip, BANNER);
  DrawLabels(context, AdsOverlay::BannerLabels(texts, strip));
}

}  // namespace

AdsOverlay& AdsOverlay::Install(Engine& engine) {
  AdsOverlay& overlay = engine.GetOrAddSubsystem<AdsOverlay>();
  // Both are subsystems of the one engine and end together, so the overlay is never removed.
  Renderer::Of(engine).AddOverlay(overlay);
  return overlay;
}

void AdsOverlay::BeginFrame(Engine& engine) {
  AdsSdk& sdk = AdsSdk::Shared();
  // The SDK is advanced first, so the questions below see this frame's state.
  sdk.Tick(engine.Clock().realtime);
  const Input* input = engine.GetSubsystem<Input>();
  if (sdk.InterstitialShowing() && input != nullptr) {
    HandleCloseTouches(sdk, *input);
  } else {
    // Forgets a press when no card is up, so it cannot close a later card whose touch has the same
    // id.
    _closeTouch.reset();
  }
  // Asked again because the touches may just have closed the card; the shield then drops in the
  // same frame.
  ShieldTouches(engine, sdk.InterstitialShowing());
}

// Closing takes a press and a release of the same touch, both on the button. Sliding off before
// letting go cancels it, and a touch that began elsewhere does not count.
void AdsOverlay::HandleCloseTouches(AdsSdk& sdk, const Input& input) {
  for (const Touch& touch : input.Touches()) {
    const bool onButton = CLOSE_BUTTON_RECT.Contains(touch.position);
    if (touch.phase == TouchPhase::BEGAN) {
      // A press during the countdown is on no button: the button is not there yet.
      if (onButton && sdk.CloseCountdown() <= 0.0) _closeTouch = touch.id;
    } else if (touch.phase == TouchPhase::ENDED && _closeTouch == touch.id) {
      // Cleared wherever the release happens, so the next close needs a new press.
      _closeTouch.reset();
      if (onButton) sdk.Close();
    }
  }
}

// The shield node is made on first need and afterwards switched on and off. It is made again if
// the handle no longer yields a node.
void AdsOverlay::ShieldTouches(Engine& engine, bool shielded) {
  Node* shield = _shield.Get();
  if (!shielded) {
    if (shield != nullptr && shield->ActiveSelf()) shield->SetActive(false);
    return;
  }
  if (shield == nullptr) {
    shield = &engine.CreateNode("Advert Touch Shield");
    // The largest int, so no other canvas can be given a higher number.
    shield->AddComponent<Canvas>(std::numeric_limits<int>::max());
    shield->AddComponent<TouchShield>();
    engine.DontDestroyOnLoad(*shield);
    _shield = shield;
  }
  shield->SetActive(true);
}

void AdsOverlay::DrawOverlay(RenderContext& context) {
  const AdsSdk& sdk = AdsSdk::Shared();
  // Leaves before the texts are asked for, so the text source is not called on frames without an
  // advert.
  if (!sdk.BannerShown() && !sdk.InterstitialShowing()) return;
  const AdsOverlayTexts texts = _texts ? _texts() : AdsOverlayTexts{};
  // The banner comes first, so the card's dimming covers it when both are showing.
  if (sdk.BannerShown()) DrawBanner(context, texts, BannerRect(sdk.BannerVerticalMargin()));
  if (sdk.InterstitialShowing()) DrawCard(context, texts, sdk.CloseCountdown());
}

}  // namespace engine
