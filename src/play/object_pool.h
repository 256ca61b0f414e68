#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bus/singleton_component.h"
#include "engine/core/object.h"
#include "engine/core/scene_template.h"

class IPoolableBehaviour;

// What one template's pool holds.
struct PoolObjectSetting {
  engine::Template Template;
  // Copies made when the pool starts.
  std::int32_t InitSize = 0;
  // Most idle copies kept for this template; 0 or less: no cap of its own.
  std::int32_t MaxSize = 10;

  // "[PoolObjectSetting] Object: [<template>], Size[<InitSize>/<MaxSize>]"
  std::string ToString() const;
};

// A keyed pool of inactive copies for objects that opt into recycling. Objects are keyed by name:
// every copy the pool makes bears its template's name, and an object comes back to the list of
// the name it bears. Idle objects are inactive children of the pool's node, reused last in first
// out; handed-out objects are active, at the top level, untracked. The first pool survives scene
// changes; later copies destroy themselves.
class ObjectPool : public SingletonComponent<ObjectPool> {
 public:
  static constexpr std::int32_t DEFAULT_MAX_SIZE = 200;

  // Most idle objects the whole pool holds.
  std::int32_t MaxSize = DEFAULT_MAX_SIZE;
  // Set by the scene before the pool wakes. Template names must be unique: a repeated one is
  // reported as an error and its later settings are ignored.
  std::vector<PoolObjectSetting> PoolSettings;

  // Registers the settings and pre-warms each to its InitSize (the pool-wide cap does not apply
  // to pre-warming). Runs when the pool wakes.
  bool Init();
  // An idle copy of the template, activated and moved to the top level, or a new copy. A
  // template no setting knows gets a setting of its own with addToPool; without it the copy is
  // made outside the pool, and returning it destroys it.
  engine::Node& GetPooledObject(const engine::Template& source, bool addToPool);
  // Deactivates the object and keeps it idle; destroys it, returning false, when no setting
  // bears its name or a cap is reached. False for no object.
  bool ReturnToPool(engine::Node* object);

  // GetPooledObject on the scene's pool; without a pool, a plain copy.
  static engine::Node& InstantiateObject(const engine::Template& source,
                                         bool addToDynamicPool = false);
  // Tells the poolable it is going back, then returns its object to the scene's pool (destroys it
  // when there is no pool). Nothing for null.
  static void ReleaseObject(IPoolableBehaviour* poolable);

  std::int32_t CurrentSize() const { return _currentSize; }
  // Idle objects kept under that name.
  std::size_t IdleCount(std::string_view name) const;

  void Awake() override;

 private:
  void registerSetting(const PoolObjectSetting& setting);
  engine::Node& makeIdleCopy(const engine::Template& source);

  std::int32_t _currentSize = 0;
  std::map<std::string, PoolObjectSetting, std::less<>> _poolSettings;
  std::map<std::string, std::list<engine::Handle<engine::Node>>, std::less<>> _pooledObjects;
};
