/*
 * Turns menu keys into a focus on one control, simulated taps and a visible frame. Each Update
 * handles the keys first, then looks for real touches, and places the frame last, so the frame
 * reflects what happened in that same update. Moving, pressing and placing each ask Targets again
 * and check the stored focus against it, because a control may have been hidden, disabled or
 * covered since. _keysInUse decides only whether the frame may show; the focus survives a touch,
 * and the next key goes on from it.
 */
#include "ui/menu_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "actors/game_pad.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/reference_canvas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"

namespace {

// In front of every screen of the game, behind nothing but the advert's card.
constexpr int FRAME_ORDER = 50;
constexpr float FRAME_WIDTH = 4.0f;
constexpr engine::Color FRAME_COLOR{1.0f, 0.82f, 0.25f, 1.0f};
// Added to the distance of a control more aside than ahead.
constexpr float OUT_OF_LINE = 10000.0f;

// The result is in canvas coordinates with y growing downwards, which is why MENU_UP moves by -1.
engine::Vec2 centreOf(const engine::Selectable& control) {
  return engine::RectTransform::CanvasRectOf(control.GetNode()).Center();
}

// Enabled, interactable and on the screen (a panel waiting off the screen is no menu).
bool usable(const engine::Selectable& control) {
  if (!control.Enabled() || !control.Interactable() || !control.GetNode().ActiveInHierarchy()) {
    return false;
  }
  const engine::Vec2 centre = centreOf(control);
  // Only the centre is tested, because press taps there: a control partly off the screen still
  // counts while its middle is on it.
  return centre.x >= 0.0f && centre.y >= 0.0f && centre.x <= engine::REFERENCE_WIDTH &&
         centre.y <= engine::REFERENCE_HEIGHT;
}

// Whether any active widget of the canvas takes pointers: a screen a player sees and uses.
bool takesPointers(const engine::Canvas& canvas) {
  for (const engine::Widget* widget : canvas.GetNode().GetComponentsInChildren<engine::Widget>()) {
    // A canvas whose widgets all ignore pointers is mere display and must not hide the menu behind
    // it from the keys.
    if (widget->RaycastTarget() && widget->Enabled()) return true;
  }
  return false;
}

// The anchors stretch the strip along one side of the frame and size gives its thickness: "Top"
// runs from {0, 0} to {1, 0} with size {0, 4}, so it follows the frame's width and stays 4 units
// high.
engine::RectTransform& edge(engine::Node& frame, const char* name, engine::Vec2 anchorMin,
                            engine::Vec2 anchorMax, engine::Vec2 size) {
  engine::Node& node = frame.CreateChild(name);
  auto& rect = node.AddComponent<engine::RectTransform>(anchorMin, engine::Vec2{0.5f, 0.5f}, size);
  rect.SetAnchors(anchorMin, anchorMax);
  auto& image = node.AddComponent<engine::UIImage>("", FRAME_COLOR);
  // The strips must not catch pointers meant for the controls around them.
  image.SetRaycastTarget(false);
  return rect;
}

}  // namespace

MenuNavigator& MenuNavigator::Install(engine::Engine& engine) {
  engine::Node& node = engine.CreateNode("MenuNavigator");
  engine.DontDestroyOnLoad(node);
  auto& navigator = node.AddComponent<MenuNavigator>();
  // The canvas has to sit on the navigator's own node, since Targets recognises and skips it by
  // that node.
  node.AddComponent<engine::Canvas>(FRAME_ORDER);
  engine::Node& frame = node.CreateChild("FocusFrame");
  auto& rect = frame.AddComponent<engine::RectTransform>(
      engine::Vec2{0.0f, 0.0f}, engine::Vec2{0.0f, 0.0f}, engine::Vec2{0.0f, 0.0f});
  // Anchoring at the top left lets placeFrame use canvas coordinates directly as the frame's
  // position.
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  edge(frame, "Top", {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, FRAME_WIDTH});
  edge(frame, "Bottom", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, FRAME_WIDTH});
  edge(frame, "Left", {0.0f, 0.0f}, {0.0f, 1.0f}, {FRAME_WIDTH, 0.0f});
  edge(frame, "Right", {1.0f, 0.0f}, {1.0f, 1.0f}, {FRAME_WIDTH, 0.0f});
  frame.SetActive(false);
  navigator._frame = &frame;
  return navigator;
}

bool MenuNavigator::FrameShown() const {
  const engine::Node* frame = _frame.Get();
  return frame != nullptr && frame->ActiveSelf();
}

std::vector<engine::Selectable*> MenuNavigator::Targets() const {
  engine::Engine& engine = GetNode().GetEngine();
  // A run that plays moves by these keys: no menu then.
  if (GamePad::Instance() != nullptr && engine::Time::timeScale() > 0.0f) return {};
  const engine::UISystem* ui = engine.GetSubsystem<engine::UISystem>();
  if (ui == nullptr) return {};
  std::vector<engine::Canvas*> canvases = ui->CanvasesBackToFront();
  // The list runs back to front, so it is walked in reverse to meet the front screen first.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const engine::Canvas& canvas = **it;
    if (&canvas.GetNode() == &GetNode() || !takesPointers(canvas)) continue;
    std::vector<engine::Selectable*> targets;
    for (engine::Selectable* control :
         canvas.GetNode().GetComponentsInChildren<engine::Selectable>()) {
      if (usable(*control)) targets.push_back(control);
    }
    // The front screen holds the menu, even one with nothing to press (an advert's card).
    return targets;
  }
  return {};
}

void MenuNavigator::Update() {
  const engine::Input& input = engine::Input::Of(GetNode().GetEngine());
  using engine::Key;
  if (input.GetKeyDown(Key::MENU_UP)) move({0.0f, -1.0f});
  if (input.GetKeyDown(Key::MENU_DOWN)) move({0.0f, 1.0f});
  if (input.GetKeyDown(Key::MENU_LEFT)) move({-1.0f, 0.0f});
  if (input.GetKeyDown(Key::MENU_RIGHT)) move({1.0f, 0.0f});
  if (input.GetKeyDown(Key::MENU_OK)) press();
  for (const engine::Touch& touch : input.Touches()) {
    // The navigator's own tap is left out, or each press would hide the frame it was made with.
    if (touch.id != TOUCH_ID && touch.phase == engine::TouchPhase::BEGAN) _keysInUse = false;
  }
  placeFrame();
}

void MenuNavigator::move(engine::Vec2 direction) {
  const std::vector<engine::Selectable*> targets = Targets();
  if (targets.empty()) return;
  // Set only once there are targets, so keys pressed during a run do not bring up the frame later.
  _keysInUse = true;
  engine::Selectable* focus = _focus.Get();
  // With no focus, or one that is no longer a target, the key only picks a starting control and
  // its direction is not used.
  if (focus == nullptr || std::find(targets.begin(), targets.end(), focus) == targets.end()) {
    // The first control, reading from the top left.
    _focus = *std::min_element(targets.begin(), targets.end(), [](auto* a, auto* b) {
      const engine::Vec2 pa = centreOf(*a);
      const engine::Vec2 pb = centreOf(*b);
      // Centres within one unit in height count as one row: at y 100 and 100.5 the one further
      // left comes first.
      return std::abs(pa.y - pb.y) > 1.0f ? pa.y < pb.y : pa.x < pb.x;
    });
    return;
  }
  // Left and right change a focused slider's value and so do not leave it; up and down move the
  // focus as usual.
  if (auto* slider = dynamic_cast<engine::Slider*>(focus); slider != nullptr && direction.y == 0) {
    slider->SetNormalizedValue(slider->NormalizedValue() + direction.x * SLIDER_STEP);
    return;
  }
  const engine::Vec2 from = centreOf(*focus);
  engine::Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (engine::Selectable* candidate : targets) {
    if (candidate == focus) continue;
    const engine::Vec2 delta = centreOf(*candidate) - from;
    const float along = delta.x * direction.x + delta.y * direction.y;
    // Controls behind the focus or level with it are no candidates.
    if (along <= 1.0f) continue;
    const float across = std::abs(delta.x * direction.y - delta.y * direction.x);
    // Within a quarter turn of the direction first; further aside only when nothing is.
    const float aside = across > along ? OUT_OF_LINE : 0.0f;
    // Sideways distance counts double. Pressing right, a control 80 ahead and 30 aside scores 140
    // and beats one 200 straight ahead; one 10 ahead and 100 aside scores 10210 and wins only if
    // no control lies more ahead than aside.
    const float score = along + 2.0f * across + aside;
    if (score < bestScore) {
      bestScore = score;
      best = candidate;
    }
  }
  // With nothing in that direction the focus stays; it does not wrap round.
  if (best != nullptr) _focus = best;
}

void MenuNavigator::press() {
  const std::vector<engine::Selectable*> targets = Targets();
  engine::Selectable* focus = _focus.Get();
  if (focus == nullptr || std::find(targets.begin(), targets.end(), focus) == targets.end()) {
    // Without a valid focus the key only chooses one. The zero direction is harmless, as move
    // returns after picking the first control.
    move({0.0f, 0.0f});
    return;
  }
  _keysInUse = true;
  // A slider is moved, not pressed.
  if (dynamic_cast<engine::Slider*>(focus) != nullptr) return;
  engine::Input& input = engine::Input::Of(GetNode().GetEngine());
  // Down and up are sent together, so no simulated touch stays held into the next update.
  input.TouchDown(TOUCH_ID, centreOf(*focus));
  input.TouchUp(TOUCH_ID);
}

void MenuNavigator::placeFrame() {
  engine::Node* frame = _frame.Get();
  if (frame == nullptr) return;
  const std::vector<engine::Selectable*> targets = Targets();
  engine::Selectable* focus = _focus.Get();
  // The focus is checked again here because a press or a change of screen may have taken it out of
  // the targets.
  const bool shown = _keysInUse && focus != nullptr &&
                     std::find(targets.begin(), targets.end(), focus) != targets.end();
  frame->SetActive(shown);
  if (!shown) return;
  const engine::Rect rect = engine::RectTransform::CanvasRectOf(focus->GetNode());
  auto* placed = frame->GetComponent<engine::RectTransform>();
  // The frame is one strip width larger on each side: a control at (100, 50) sized 200 by 80 gets
  // a frame at (96, 46) sized 208 by 88.
  placed->SetAnchoredPosition({rect.x - FRAME_WIDTH, rect.y - FRAME_WIDTH});
  placed->SetSizeDelta({rect.width + 2 * FRAME_WIDTH, rect.height + 2 * FRAME_WIDTH});
}
