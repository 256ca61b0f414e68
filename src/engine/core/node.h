#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"

namespace engine {

class Engine;

// A scene node: name, tag, activation, a parent and ordered children, and a transform (world and
// local position, local scale; no rotation). Nodes are made by the engine (Engine::CreateNode,
// Instantiate) and owned by their parent or their scene.
class Node : public Object {
 public:
  Node(Engine& engine, std::string name);
  ~Node() override;

  Engine& GetEngine() const { return *_engine; }
  const std::string& Name() const { return _name; }
  void SetName(std::string name);
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  // Activating wakes and enables the components of the subtree at once; deactivating disables them.
  void SetActive(bool active);

  Node* Parent() const { return _parent; }
  std::size_t ChildCount() const { return _children.size(); }
  Node& Child(std::size_t index) const { return *_children.at(index); }
  // The first direct child with that name, or null.
  Node* FindChild(std::string_view name) const;
  Node& CreateChild(std::string name);
  // Moves this node under another (null: to the top level of the active scene, even from under a
  // node that survives scene changes), keeping its world position.
  void SetParent(Node* parent, bool keepWorldPosition = true);
  bool IsChildOf(const Node& ancestor) const;
  // Whether a depth-first walk of the whole scene (the nodes that survive scene changes first,
  // then the active scene's roots, each node before its children, children in order) comes to
  // this node before the other. False for the same node.
  bool WalksBefore(const Node& other) const;

  Vec3 Position() const { return _parent == nullptr ? _localPosition : ChildPosition(); }
  void SetPosition(Vec3 position);
  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 position) { _localPosition = position; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 scale) { _localScale = scale; }
  Vec3 LossyScale() const;
  // Position and LossyScale together, in one walk to the root.
  void WorldPositionAndScale(Vec3& position, Vec3& scale) const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
  }

  // Look-ups by type cast each component once per node and type: the matches are kept until a
  // component is added to or removed from the node, and destroyed ones are skipped.
  template <typename T>
  T* GetComponent() const {
    for (const Match& match : matchesOf<T>()) {
      if (!match.component->IsDestroyed()) return static_cast<T*>(match.typed);
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    GetComponents(found);
    return found;
  }
  // Appends the node's components of the type to a buffer the caller keeps.
  template <typename T>
  void GetComponents(std::vector<T*>& found) const {
    for (const Match& match : matchesOf<T>()) {
      if (!match.component->IsDestroyed()) found.push_back(static_cast<T*>(match.typed));
    }
  }
  // This node first, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Node* node = this; node != nullptr; node = node->_parent) {
      if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  // This node first, then its descendants depth first; inactive nodes are skipped unless asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    return FindInChildren<T>(includeInactive);
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    GetComponentsInChildren(found, includeInactive);
    return found;
  }
  // Several types in one walk of the active subtree: each buffer gets its type's components in
  // the order GetComponentsInChildren would give them, less those under nodes that stay out of
  // such walks.
  template <typename... T>
  void GetEachInChildren(std::vector<T*>&... found) const {
    if (!ActiveInHierarchy() || _outOfSceneWalks) return;
    collectEach(found...);
  }
  // The first enabled component of the type in this active subtree, depth first; null when the
  // node is inactive.
  template <typename T>
  T* FindEnabledInChildren() const {
    if (!ActiveInHierarchy()) return nullptr;
    return findEnabled<T>();
  }
  // Appends this node's and its descendants' components of the type to a buffer the caller keeps.
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& found, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    CollectInChildren(found, includeInactive);
  }

  // A subtree made only to be drawn, such as a pool of effect sprites, stays out of the walks
  // that read the scene for several types at once (GetEachInChildren): it holds nothing they
  // look for, and visiting its many nodes every frame costs time.
  bool OutOfSceneWalks() const { return _outOfSceneWalks; }
  void SetOutOfSceneWalks(bool out);

  std::size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

  bool SurvivesSceneChanges() const;

 private:
  friend class Engine;

  struct Match {
    Component* component;
    void* typed;  // the component as the looked-up type
  };
  struct Lookup {
    const void* type;
    std::vector<Match> matches;
  };
  template <typename T>
  static constexpr char TYPE_KEY = 0;

  template <typename T>
  const std::vector<Match>& matchesOf() const {
    for (const Lookup& lookup : _lookups) {
      if (lookup.type == &TYPE_KEY<T>) return lookup.matches;
    }
    Lookup& made = _lookups.emplace_back(Lookup{&TYPE_KEY<T>, {}});
    for (const auto& component : _components) {
      if (auto* typed = dynamic_cast<T*>(component.get())) {
        made.matches.push_back({component.get(), static_cast<void*>(typed)});
      }
    }
    return made.matches;
  }
  // This node is known to be active in the hierarchy (or inactive ones are wanted).
  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    GetComponents(found);
    for (const auto& child : _children) {
      if (child->IsDestroyed()) continue;
      if (!includeInactive && (!child->_activeSelf || child->_building)) continue;
      child->CollectInChildren(found, includeInactive);
    }
  }
  // This node is known to be active in the hierarchy (or inactive ones are wanted).
  template <typename T>
  T* FindInChildren(bool includeInactive) const {
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : _children) {
      if (child->IsDestroyed()) continue;
      if (!includeInactive && (!child->_activeSelf || child->_building)) continue;
      if (T* found = child->FindInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename... T>
  void collectEach(std::vector<T*>&... found) const {
    (GetComponents(found), ...);
    for (const auto& child : _children) {
      if (child->IsDestroyed() || !child->_activeSelf || child->_building ||
          child->_outOfSceneWalks)
        continue;
      child->collectEach(found...);
    }
  }
  template <typename T>
  T* findEnabled() const {
    for (const Match& match : matchesOf<T>()) {
      auto* typed = static_cast<T*>(match.typed);
      if (!match.component->IsDestroyed() && typed->Enabled()) return typed;
    }
    for (const auto& child : _children) {
      if (child->IsDestroyed() || !child->_activeSelf || child->_building) continue;
      if (T* found = child->template findEnabled<T>()) return found;
    }
    return nullptr;
  }
  Vec3 ChildPosition() const;
  // Forgets the kept look-ups; the node's component list changed.
  void ForgetLookups() { _lookups.clear(); }
  void AttachComponent(std::unique_ptr<Component> component);
  std::unique_ptr<Node> DetachChild(Node& child);

  Engine* _engine;
  std::string _name;
  std::string _tag = "Untagged";
  bool _activeSelf = true;
  // Set while a template or scene is being built: its components wake when the build is done.
  bool _building = false;
  bool _persistent = false;
  bool _dying = false;
  bool _outOfSceneWalks = false;
  // When the node last took its place at the end of its parent's children or of its list of
  // roots: nodes only ever join a list at its end, so siblings stand in this order.
  std::uint64_t _placed = 0;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  mutable std::vector<Lookup> _lookups;
  Vec3 _localPosition;
  Vec3 _localScale{1.0f, 1.0f, 1.0f};
};

template <typename T>
T* Component::GetComponent() const {
  return _node->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent() const {
  return _node->GetComponentInParent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _node->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
