/*
 * Moves a hero that enters the trigger to the opposite side, keeping its height and depth.
 */
#include "world/level/boundary_zone.h"

#include "actors/actor.h"
#include "engine/core/node.h"
#include "engine/physics/collider2d.h"

void BoundaryZone::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Node& node = other.GetNode();
  if (!node.CompareTag(Actor::TAG)) return;
  const auto* actor = node.GetComponent<Actor>();
  if (actor == nullptr || actor->Type() != ActorType::HERO) return;
  const engine::Vec3 position = node.Position();
  // From x = 5 the hero lands at -4.9.
  node.SetPosition({MirroredX(position.x), position.y, position.z});
}
