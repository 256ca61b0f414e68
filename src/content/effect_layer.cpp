/*
 * Assembles a run's effects and wires them together through plain pointers. AddTo puts the
 * particles, the hit stop and the observer on one node, the kick on the caller's camera node, and
 * the flash on a canvas of its own with a full-screen veil and the boss's card. The camera node
 * must already carry its Camera component, because the edge markers fetch it here.
 */
#include "content/effect_layer.h"

#include "content/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "world/effects/camera_kick.h"
#include "world/effects/edge_markers.h"
#include "world/effects/game_effects.h"
#include "world/effects/hit_stop.h"
#include "world/effects/particle_pool.h"
#include "world/effects/screen_flash.h"

namespace {

// The boss's card at the size assetgen draws it, a little above the middle of the screen where
// it does not cover the hero's usual rows.
constexpr engine::Vec2 BOSS_CARD_SIZE{600.0f, 150.0f};
constexpr engine::Vec2 BOSS_CARD_ANCHOR{0.5f, 0.3f};
constexpr const char* BOSS_CARD_SPRITE = "fx_boss_card";

engine::UIImage& overlay(engine::Node& node, const char* sprite) {
  // Alpha 0 keeps the image unseen until something raises it.
  auto& image = node.AddComponent<engine::UIImage>(sprite, engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  // The pad and the buttons behind it keep every touch.
  image.SetRaycastTarget(false);
  return image;
}

ScreenFlash& addScreenFlash(engine::Engine& engine) {
  engine::Node& canvas = engine.CreateNode("EffectCanvas");
  canvas.AddComponent<engine::Canvas>(DrawOrder::GAME_EFFECTS);
  auto& flash = canvas.AddComponent<ScreenFlash>();

  engine::Node& veil = canvas.CreateChild("Veil");
  auto& veilRect = veil.AddComponent<engine::RectTransform>();
  // Anchors in opposite corners with no extra size make the veil follow the canvas at whatever
  // size the screen gives it.
  veilRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  veilRect.SetSizeDelta({0.0f, 0.0f});
  flash._Veil = &overlay(veil, "");

  engine::Node& card = canvas.CreateChild("BossCard");
  card.AddComponent<engine::RectTransform>(BOSS_CARD_ANCHOR, engine::Vec2{0.5f, 0.5f},
                                           BOSS_CARD_SIZE);
  flash._Card = &overlay(card, BOSS_CARD_SPRITE);
  return flash;
}

}  // namespace

namespace EffectLayer {

void AddTo(engine::Engine& engine, engine::Node& camera) {
  engine::Node& node = engine.CreateNode("Effects");
  auto& particles = node.AddComponent<ParticlePool>();
  particles.SetSortingOrder(DrawOrder::EFFECT);
  auto& effects = node.AddComponent<GameEffects>();
  effects._Particles = &particles;
  effects._HitStop = &node.AddComponent<HitStop>();
  // The kick sits on the camera's node, not on the effects node, because it is the camera that has
  // to shake.
  effects._CameraKick = &camera.AddComponent<CameraKick>();
  effects._Flash = &addScreenFlash(engine);

  auto& markers = engine.CreateNode("EdgeMarkers").AddComponent<EdgeMarkers>();
  markers.SetSortingOrder(DrawOrder::EDGE_MARKER);
  markers._Camera = camera.GetComponent<engine::Camera>();
}

}  // namespace EffectLayer
