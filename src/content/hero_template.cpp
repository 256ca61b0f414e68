#include "content/hero_template.h"
#include "content/collision_layers.h"
#include "content/draw_order.h"

#include "actors/actor_animation_state.h"
#include "actors/foot.h"
#include "actors/hero_actor.h"
#include "actors/hero_animation_state.h"
#include "actors/move_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "play/actor_type.h"

namespace {

// Jump height h = v^2 / (2 g), with v = 9.81 * 10 * 0.02 / mass (the one-step jump push) less
// one step of gravity, and g = 9.81 * gravity scale. A strong gravity keeps jumps snappy (about
// 0.35 s up); the mass then sets the height to about 1.35 rows.
constexpr float GRAVITY_SCALE = 2.5f;
constexpr float MASS = 0.215f;
// The hero slides along platform edges instead of sticking to them.
constexpr float BODY_FRICTION = 0.0f;
// A thin sensor at the feet, as wide as the body, reaching a little into the platform the hero
// stands on.
constexpr float FOOT_WIDTH = HeroTemplate::BODY_WIDTH * 0.96f;
constexpr float FOOT_HEIGHT = 0.1f;
// Where the smoke puffs (mid-body) and where a curse rides (just over the head).
constexpr engine::Vec3 EFFECT_POSITION{0.0f, 0.5f, 0.0f};
constexpr engine::Vec3 CURSE_POSITION{0.0f, 1.15f, 0.0f};

void RegisterBehaviours() {
  ActorAnimationState::Register();
  HeroAnimationState::Register();
}

void BuildHero(engine::Node& root) {
  RegisterBehaviours();

  engine::Rigidbody2D& body = root.AddComponent<engine::Rigidbody2D>();
  body.SetMass(MASS);
  body.SetGravityScale(GRAVITY_SCALE);
  // Shadows and secret spaces must meet the hero even while it stands still.
  body.SetSleepingAllowed(false);
  engine::BoxCollider2D& collider = root.AddComponent<engine::BoxCollider2D>();
  collider.SetSize({HeroTemplate::BODY_WIDTH, HeroTemplate::BODY_HEIGHT});
  collider.SetOffset({0.0f, HeroTemplate::BODY_HEIGHT * 0.5f});
  collider.SetFriction(BODY_FRICTION);
  collider.SetCollisionFilter(CollisionLayers::HERO, CollisionLayers::EVERYTHING);
  root.AddComponent<MoveBehaviour>();

  engine::Node& bodyNode = root.CreateChild("Body");
  engine::SpriteRenderer& renderer =
      bodyNode.AddComponent<engine::SpriteRenderer>("hero_placeholder");
  renderer.SetSortingOrder(DrawOrder::HERO);
  engine::Animator& bodyAnimator =
      bodyNode.AddComponent<engine::Animator>(HeroTemplate::BodyAnimator());

  engine::Node& effectNode = root.CreateChild("Effect");
  effectNode.SetLocalPosition(EFFECT_POSITION);
  effectNode.AddComponent<engine::SpriteRenderer>().SetSortingOrder(DrawOrder::HERO_EFFECT);
  engine::Animator& effectAnimator = effectNode.AddComponent<engine::Animator>(
      engine::AnimatorControllerLoader::Load(HeroTemplate::EFFECT_CONTROLLER));

  engine::Node& footNode = root.CreateChild("Foot");
  engine::BoxCollider2D& footTrigger = footNode.AddComponent<engine::BoxCollider2D>();
  footTrigger.SetSize({FOOT_WIDTH, FOOT_HEIGHT});
  footTrigger.SetTrigger(true);
  footTrigger.SetCollisionFilter(CollisionLayers::HERO, CollisionLayers::EVERYTHING);
  Foot& foot = footNode.AddComponent<Foot>();

  engine::Node& curseNode = root.CreateChild("CursePosition");
  curseNode.SetLocalPosition(CURSE_POSITION);

  HeroActor& hero = root.AddComponent<HeroActor>();
  hero.SetType(ActorType::HERO);
  hero.SetParts({&renderer, &bodyAnimator, &effectAnimator, &foot});
  hero._CursePosition = &curseNode;
}

}  // namespace

engine::Template HeroTemplate::Make() {
  return {std::string(NAME), BuildHero};
}

std::shared_ptr<const engine::RuntimeAnimatorController> HeroTemplate::BodyAnimator() {
  RegisterBehaviours();
  return engine::AnimatorControllerLoader::Load(BODY_CONTROLLER);
}
