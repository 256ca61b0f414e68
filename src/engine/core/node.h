#pragma once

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
  void SetName(std::string name) { _name = std::move(name); }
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

  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Vec3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vec3 position) { _localPosition = position; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vec3 scale) { _localScale = scale; }
  Vec3 LossyScale() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (component->IsDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
      if (component->IsDestroyed()) continue;
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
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
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : _children) {
      if (child->IsDestroyed()) continue;
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  std::size_t ComponentCount() const { return _components.size(); }
  Component& ComponentAt(std::size_t index) const { return *_components.at(index); }

  bool SurvivesSceneChanges() const;

 private:
  friend class Engine;

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* component : GetComponents<T>()) found.push_back(component);
    for (const auto& child : _children) {
      if (!child->IsDestroyed()) child->CollectInChildren(found, includeInactive);
    }
  }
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
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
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
