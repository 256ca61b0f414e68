#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace physics_test {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::Engine;
using engine::Node;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;

// Writes every contact hook its node hears into a journal that outlives the node, as
// "<label> <phase> <other node>", phase one of trigger+, trigger-, collision+, collision-.
class ContactLog : public engine::Component {
 public:
  ContactLog(std::vector<std::string>& journal, std::string label)
      : _journal(&journal), _label(std::move(label)) {}

  void OnTriggerEnter2D(Collider2D& other) override { Note("trigger+", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("trigger-", other); }
  void OnCollisionEnter2D(const Collision2D& collision) override {
    enters.push_back(collision);
    Note("collision+", *collision.collider);
  }
  void OnCollisionExit2D(const Collision2D& collision) override {
    Note("collision-", *collision.collider);
  }

  std::vector<Collision2D> enters;

 private:
  void Note(const char* phase, const Collider2D& other) {
    _journal->push_back(_label + " " + phase + " " + other.GetNode().Name());
  }
  std::vector<std::string>* _journal;
  std::string _label;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // 1/50 s frames: exactly one fixed step each.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(0.02);
  }

  // A static box (no body), or one moved by a dynamic body when withBody.
  Node& Box(const std::string& name, Vec2 position, Vec2 size, bool withBody = false) {
    Node& node = engine.CreateNode(name);
    node.SetPosition(position);
    if (withBody) node.AddComponent<Rigidbody2D>();
    node.AddComponent<BoxCollider2D>().SetSize(size);
    return node;
  }
  // A dynamic circle that ignores gravity, for bodies steered by velocity or by code.
  Node& Floater(const std::string& name, Vec2 position, float radius = 0.25f) {
    Node& node = engine.CreateNode(name);
    node.SetPosition(position);
    node.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    node.AddComponent<CircleCollider2D>().SetRadius(radius);
    return node;
  }
  ContactLog& Listen(Node& node) { return node.AddComponent<ContactLog>(journal, node.Name()); }

  std::vector<std::string> journal;
  Engine engine;
  Physics2D& physics = engine.GetOrAddSubsystem<Physics2D>();
};

}  // namespace physics_test
