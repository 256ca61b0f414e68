#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of nodes and components: a life token that handles watch, so code that keeps a reference
// learns when the object has been destroyed (its memory lives on until the end of the frame).
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { MarkDestroyed(); }

  bool IsDestroyed() const { return _lifeToken == nullptr; }
  std::weak_ptr<const bool> LifeToken() const { return _lifeToken; }
  // How many objects have been destroyed so far, in every engine: a look that found handles
  // alive still holds while this stays the same.
  static std::uint64_t DestroyedCount() { return destroyedCount; }

 protected:
  void MarkDestroyed() {
    if (_lifeToken == nullptr) return;
    _lifeToken.reset();
    ++destroyedCount;
  }

 private:
  inline static std::uint64_t destroyedCount = 0;
  std::shared_ptr<const bool> _lifeToken = std::make_shared<const bool>(true);
};

// A non-owning reference to a node or component that reads as empty once its target is destroyed.
// While no object anywhere has been destroyed since the target was last found alive, it still is:
// the life token (an allocation of its own, so a wait on memory at every look) is read again only
// after some object has been destroyed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : _target(target) {  // NOLINT: a handle is made wherever a pointer is
    if (target != nullptr && !target->IsDestroyed()) {
      _token = target->LifeToken();
      _aliveAt = Object::DestroyedCount();
    }
  }

  T* Get() const {
    if (_aliveAt == Object::DestroyedCount()) return _target;
    if (_token.expired()) return nullptr;
    _aliveAt = Object::DestroyedCount();
    return _target;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Handle(); }

 private:
  // Never a count of destroyed objects: a handle made empty is never taken for alive.
  static constexpr std::uint64_t NEVER_ALIVE = UINT64_MAX;

  T* _target = nullptr;
  std::weak_ptr<const bool> _token;
  // The count of destroyed objects when the target was last found alive.
  mutable std::uint64_t _aliveAt = NEVER_ALIVE;
};

}  // namespace engine
