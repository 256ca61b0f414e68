#include "content/shadow_template.h"

#include <string>

#include "actors/actor_animation_state.h"
#include "actors/shadow_actor.h"
#include "actors/state_recorder.h"
#include "content/collision_layers.h"
#include "content/draw_order.h"
#include "content/hero_catalogue.h"
#include "content/hero_template.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "play/actor_type.h"

namespace {

// The sprite shown until the shadow first copies the hero: the twin of the hero's own.
constexpr std::string_view HERO_START_SPRITE = "hero_placeholder";

void BuildShadow(engine::Node& root) {
  ActorAnimationState::Register();

  // Moved by code: dynamic without gravity, so it still meets triggers and the hero, and awake,
  // so a shadow at rest meets a hero at rest.
  engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0.0f);
  body.SetSleepingAllowed(false);
  engine::BoxCollider2D& collider = root.AddComponent<engine::BoxCollider2D>();
  collider.SetSize({HeroTemplate::BODY_WIDTH, HeroTemplate::BODY_HEIGHT});
  collider.SetOffset({0.0f, HeroTemplate::BODY_HEIGHT * 0.5f});
  collider.SetTrigger(true);
  collider.SetCollisionFilter(CollisionLayers::HAZARD, CollisionLayers::HAZARD_MEETS);
  // Before the actor, so each step records before the shadow replays.
  root.AddComponent<StateRecorder>();

  engine::Node& bodyNode = root.CreateChild("Body");
  engine::SpriteRenderer& renderer = bodyNode.AddComponent<engine::SpriteRenderer>(
      HeroCatalogue::ShadowSpriteName(HERO_START_SPRITE));
  renderer.SetSortingOrder(DrawOrder::SHADOW);
  engine::Animator& animator =
      bodyNode.AddComponent<engine::Animator>(ShadowTemplate::BodyAnimator());

  ShadowActor& shadow = root.AddComponent<ShadowActor>();
  shadow.SetType(ActorType::SHADOW);
  shadow.SetBodyRenderer(&renderer);
  shadow.SetBodyAnimator(&animator);
}

}  // namespace

engine::Template ShadowTemplate::Make() {
  return {std::string(NAME), BuildShadow};
}

std::shared_ptr<const engine::RuntimeAnimatorController> ShadowTemplate::BodyAnimator() {
  ActorAnimationState::Register();
  return engine::AnimatorControllerLoader::Shared(BODY_CONTROLLER);
}
