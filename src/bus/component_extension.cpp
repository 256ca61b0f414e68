#include "bus/component_extension.h"

void ComponentExtension::StartDelayedCall(engine::Component& owner, std::function<void()> callback,
                                          float delay, bool realtime) {
  if (delay < 0.0f) {
    if (callback) callback();
    return;
  }
  owner.StartRoutine(DelayedCall(std::move(callback), delay, realtime));
}

engine::Routine ComponentExtension::DelayedCall(std::function<void()> callback, float delayBefore,
                                                bool realtime) {
  if (delayBefore > 0.0f) {
    if (realtime) {
      co_await engine::WaitForSecondsRealtime{delayBefore};
    } else {
      co_await engine::WaitForSeconds{delayBefore};
    }
  } else if (delayBefore == 0.0f) {
    co_await engine::WaitForEndOfFrame{};
  }
  if (callback) callback();
}
