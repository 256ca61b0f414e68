#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Node::Node(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {}

Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
  for (const Node* node = this; node != nullptr; node = node->_parent) {
    if (!node->_activeSelf || node->_building) return false;
  }
  return !IsDestroyed();
}

void Node::SetName(std::string name) {
  _name = std::move(name);
  _engine->NoteLayoutChange();
}

void Node::SetOutOfSceneWalks(bool out) {
  _outOfSceneWalks = out;
  _engine->NoteLayoutChange();
}

void Node::SetActive(bool active) {
  if (_activeSelf == active || IsDestroyed()) return;
  _engine->NoteLayoutChange();
  if (active) {
    _activeSelf = true;
    if (ActiveInHierarchy()) _engine->ActivateSubtree(*this);
  } else {
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = false;
    if (wasActive) _engine->DeactivateSubtree(*this);
  }
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (!child->IsDestroyed() && child->_name == name) return child.get();
  }
  return nullptr;
}

Node& Node::CreateChild(std::string name) {
  return _engine->CreateNode(std::move(name), this);
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* node = _parent; node != nullptr; node = node->_parent) {
    if (node == &ancestor) return true;
  }
  return false;
}

namespace {

int depthOf(const Node& node) {
  int depth = 0;
  for (const Node* up = node.Parent(); up != nullptr; up = up->Parent()) ++depth;
  return depth;
}

}  // namespace

bool Node::WalksBefore(const Node& other) const {
  const Node* mine = this;
  const Node* theirs = &other;
  const int myDepth = depthOf(*mine);
  const int theirDepth = depthOf(*theirs);
  for (int depth = myDepth; depth > theirDepth; --depth) mine = mine->_parent;
  for (int depth = theirDepth; depth > myDepth; --depth) theirs = theirs->_parent;
  // An ancestor comes before everything under it.
  if (mine == theirs) return myDepth < theirDepth;
  while (mine->_parent != theirs->_parent) {
    mine = mine->_parent;
    theirs = theirs->_parent;
  }
  // Siblings, or two roots: the lasting roots' list is walked before the scene's.
  if (mine->_parent == nullptr && mine->_persistent != theirs->_persistent)
    return mine->_persistent;
  return mine->_placed < theirs->_placed;
}

std::unique_ptr<Node> Node::DetachChild(Node& child) {
  auto found =
      std::find_if(_children.begin(), _children.end(),
                   [&](const std::unique_ptr<Node>& owned) { return owned.get() == &child; });
  if (found == _children.end()) return nullptr;
  std::unique_ptr<Node> detached = std::move(*found);
  _children.erase(found);
  detached->_parent = nullptr;
  return detached;
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
  if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(*this)))
    return;
  const Vec3 world = Position();
  const bool wasActive = ActiveInHierarchy();
  std::unique_ptr<Node> self =
      _parent != nullptr ? _parent->DetachChild(*this) : _engine->DetachRoot(*this);
  if (!self) return;
  if (parent != nullptr) {
    self->_parent = parent;
    self->_persistent = parent->_persistent;
    _engine->Place(*self);
    parent->_children.push_back(std::move(self));
  } else {
    // A node moved to the top level belongs to the active scene, whatever it hung under.
    self->_persistent = false;
    _engine->AdoptRoot(std::move(self));
  }
  if (keepWorldPosition) SetPosition(world);
  const bool isActive = ActiveInHierarchy();
  if (wasActive && !isActive) _engine->DeactivateSubtree(*this);
  if (!wasActive && isActive) _engine->ActivateSubtree(*this);
}

namespace {

// Deep enough for every scene the game builds; deeper chains take the recursive walk.
constexpr std::size_t CHAIN_ROOM = 16;

}  // namespace

Vec3 Node::ChildPosition() const {
  Vec3 origin;
  Vec3 scale;
  _parent->WorldPositionAndScale(origin, scale);
  return origin + _localPosition.Scaled(scale);
}

// One walk up the chain carrying the scale down, rather than asking every ancestor for its own
// position and scale (a walk of the chain at each level); the same sums in the same order. The
// chain is gathered first so the sums run root first in a loop, not by recursion.
void Node::WorldPositionAndScale(Vec3& position, Vec3& scale) const {
  const Node* chain[CHAIN_ROOM];
  std::size_t depth = 0;
  const Node* top = this;
  while (top->_parent != nullptr && depth < CHAIN_ROOM) {
    chain[depth++] = top;
    top = top->_parent;
  }
  if (top->_parent == nullptr) {
    position = top->_localPosition;
    scale = top->_localScale;
  } else {
    top->_parent->WorldPositionAndScale(position, scale);
    position = position + top->_localPosition.Scaled(scale);
    scale = scale.Scaled(top->_localScale);
  }
  while (depth > 0) {
    const Node* node = chain[--depth];
    position = position + node->_localPosition.Scaled(scale);
    scale = scale.Scaled(node->_localScale);
  }
}

void Node::SetPosition(Vec3 position) {
  if (_parent == nullptr) {
    _localPosition = position;
    return;
  }
  // One walk for both: the same sums as Position and LossyScale work out apart.
  Vec3 origin;
  Vec3 scale;
  _parent->WorldPositionAndScale(origin, scale);
  auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
  _localPosition = {divide(position.x - origin.x, scale.x), divide(position.y - origin.y, scale.y),
                    divide(position.z - origin.z, scale.z)};
}

Vec3 Node::LossyScale() const {
  if (_parent == nullptr) return _localScale;
  return _parent->LossyScale().Scaled(_localScale);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  component->_node = this;
  Component& attached = *component;
  _components.push_back(std::move(component));
  // Comes before the engine call, so a look-up made during that call already finds the new
  // component.
  ForgetLookups();
  _engine->OnComponentAttached(attached);
}

// Only the root's flag counts: SetParent copies the flag to the moved node but not to that node's
// descendants.
bool Node::SurvivesSceneChanges() const {
  const Node* root = this;
  while (root->_parent != nullptr) root = root->_parent;
  return root->_persistent;
}

}  // namespace engine
