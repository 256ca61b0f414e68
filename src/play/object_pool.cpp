/*
 * Lends out and takes back nodes through one idle list per template name. Waking registers the
 * settings and fills the lists; GetPooledObject pops from a list or builds a new copy, and
 * ReturnToPool pushes the node back or destroys it. _currentSize counts the entries of all the
 * lists together, so every push and pop has to adjust it. The static entry points fall back to
 * plain creation and destruction when there is no pool.
 */
#include "play/object_pool.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "play/i_poolable_behaviour.h"

std::string PoolObjectSetting::ToString() const {
  return fmt::format("[PoolObjectSetting] Object: [{0}], Size[{1}/{2}]", Template.name, InitSize,
                     MaxSize);
}

void ObjectPool::Awake() {
  // A duplicate pool stops here, before it builds idle copies nobody would use.
  if (DestroyExtraObjects(*this)) return;
  Init();
}

bool ObjectPool::Init() {
  for (const PoolObjectSetting& setting : PoolSettings) {
    engine::Log::Debug("{0}", setting.ToString());
    if (_poolSettings.contains(setting.Template.name)) {
      engine::Log::Error(
          "ObjectPool: template [{0}] is configured twice; the first setting is kept",
          setting.Template.name);
      continue;
    }
    registerSetting(setting);
    // A template without a build function stays registered, so its name is still accepted on
    // return, but it is not pre-warmed.
    if (!setting.Template.build || setting.InitSize <= 0) continue;
    auto& idle = _pooledObjects[setting.Template.name];
    while (static_cast<std::int32_t>(idle.size()) < setting.InitSize) {
      idle.emplace_back(&makeIdleCopy(setting.Template));
      ++_currentSize;
    }
  }
  return true;
}

void ObjectPool::registerSetting(const PoolObjectSetting& setting) {
  _poolSettings.insert_or_assign(setting.Template.name, setting);
}

// Built inactive, so an idle copy wakes only when it is first handed out.
engine::Node& ObjectPool::makeIdleCopy(const engine::Template& source) {
  // The copy keeps the source's name, since ReturnToPool finds its list by that name. The original
  // build runs first and the node is switched off last.
  const engine::Template inactive{source.name, [build = source.build](engine::Node& root) {
                                    if (build) build(root);
                                    root.SetActive(false);
                                  }};
  return GetNode().GetEngine().Instantiate(inactive, &GetNode());
}

engine::Node& ObjectPool::GetPooledObject(const engine::Template& source, bool addToPool) {
  engine::Engine& engine = GetNode().GetEngine();
  if (!_poolSettings.contains(source.name)) {
    if (!addToPool) return engine.Instantiate(source);
    // A template met at run time: no cap of its own, nothing pre-warmed.
    registerSetting(PoolObjectSetting{source, 0, 0});
  }
  auto& idle = _pooledObjects[source.name];
  while (!idle.empty()) {
    engine::Handle<engine::Node> taken = idle.back();
    idle.pop_back();
    --_currentSize;
    // A pooled node may have been destroyed elsewhere, leaving an empty handle. Its entry was
    // counted, so the count drops before this test, and the loop tries the next one.
    if (!taken) {
      engine::Log::Error("Null Object in Pool: {0}", source.name);
      continue;
    }
    taken->SetActive(true);
    taken->SetParent(nullptr);
    return *taken;
  }
  return engine.Instantiate(source);
}

bool ObjectPool::ReturnToPool(engine::Node* object) {
  if (object == nullptr || object->IsDestroyed()) return false;
  object->SetActive(false);
  auto setting = _poolSettings.find(object->Name());
  // Pre-warmed copies count towards the pool-wide limit too: with 200 idle and a MaxSize of 200,
  // the next return is destroyed.
  if (setting != _poolSettings.end() && _currentSize < MaxSize) {
    auto& idle = _pooledObjects[object->Name()];
    const std::int32_t cap = setting->second.MaxSize;
    // With a cap of 10, a return that finds 9 idle copies is kept and one that finds 10 is
    // destroyed.
    if (cap <= 0 || static_cast<std::int32_t>(idle.size()) < cap) {
      object->SetParent(&GetNode());
      idle.emplace_back(object);
      ++_currentSize;
      return true;
    }
  }
  object->GetEngine().Destroy(*object);
  return false;
}

std::size_t ObjectPool::IdleCount(std::string_view name) const {
  // The map's std::less<> comparator lets a string_view be looked up without building a string.
  auto found = _pooledObjects.find(name);
  return found == _pooledObjects.end() ? 0 : found->second.size();
}

engine::Node& ObjectPool::InstantiateObject(const engine::Template& source, bool addToDynamicPool) {
  if (ObjectPool* pool = Instance()) return pool->GetPooledObject(source, addToDynamicPool);
  return engine::Engine::Current().Instantiate(source);
}

void ObjectPool::ReleaseObject(IPoolableBehaviour* poolable) {
  if (poolable == nullptr) return;
  // The poolable is told first, while its object has been neither deactivated nor destroyed by the
  // pool.
  poolable->OnReleaseToPool();
  engine::Node& object = poolable->GetSceneObject();
  if (ObjectPool* pool = Instance()) {
    pool->ReturnToPool(&object);
  } else {
    object.GetEngine().Destroy(object);
  }
}
