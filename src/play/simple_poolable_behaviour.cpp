/*
 * Waits in a routine started on this component, then passes itself to the shared pool release.
 */
#include "play/simple_poolable_behaviour.h"

#include "play/object_pool.h"

void SimplePoolableBehaviour::ReturnToPool(float delay) {
  StartRoutine(releaseAfter(delay));
}

engine::Routine SimplePoolableBehaviour::releaseAfter(float delay) {
  co_await engine::WaitForSeconds{delay};
  ObjectPool::ReleaseObject(this);
}
