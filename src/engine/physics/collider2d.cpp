/*
 * Enters a collider into the engine's Physics2D when it is enabled and takes it out on disable or
 * destruction. The setters touch no fixture themselves: they store the value and raise
 * _shapeChanged.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/physics/physics2d.h"

namespace engine {

Collider2D::~Collider2D() {
  // A collider that was never enabled has no world to leave.
  if (_physics == nullptr) return;
  _physics->RemoveCollider(*this);
  _physics->ForgetCollider(*this);
}

void Collider2D::OnEnable() {
  _physics = &GetNode().GetEngine().GetOrAddSubsystem<Physics2D>();
  _shapeChanged = true;
  _physics->AddCollider(*this);
  GetNode().GetEngine().NoteLayoutChange();
}

void Collider2D::OnDisable() {
  _physics->RemoveCollider(*this);
  GetNode().GetEngine().NoteLayoutChange();
}

void Collider2D::SetTrigger(bool trigger) {
  // An unchanged value must not raise the flag, or it would end the contacts for nothing.
  if (trigger == _trigger) return;
  _trigger = trigger;
  MarkShapeChanged();
  if (_physics != nullptr) GetNode().GetEngine().NoteLayoutChange();
}

void Collider2D::SetCollisionFilter(std::uint16_t category, std::uint16_t mask) {
  if (category == _category && mask == _mask) return;
  _category = category;
  _mask = mask;
  MarkShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  _offset = offset;
  MarkShapeChanged();
}

void Collider2D::SetFriction(float friction) {
  _friction = friction;
  MarkShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
  _bounciness = bounciness;
  MarkShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  // OnDisable leaves _physics set, so the pointer alone does not show that the collider is in the
  // world.
  if (_physics == nullptr || !IsActiveAndEnabled()) return nullptr;
  return _physics->FindBodyFor(*this);
}

}  // namespace engine
