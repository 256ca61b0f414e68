/*
 * Hands the object back to ObjectPool from a routine, once the given delay has passed.
 */
#include "world/simple_poolable_behaviour.h"

#include "world/object_pool.h"

void SimplePoolableBehaviour::ReturnToPool(float delay) {
  StartRoutine(releaseAfter(delay));
}

engine::Routine SimplePoolableBehaviour::releaseAfter(float delay) {
  co_await engine::WaitForSeconds{delay};
  ObjectPool::ReleaseObject(this);
}
