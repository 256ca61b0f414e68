#pragma once

#include <memory>

#include "engine/core/process_state.h"

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  // Returns true when the object is ready for use.
  virtual bool Init() = 0;
};

// A plain object made on first use, lives until Destroy() or the end of the process. An instance
// whose Init() fails is dropped, and the next access tries anew.
template <typename T>
class Singleton {
 public:
  static T* Instance() {
    if (!instance) {
      static const bool resets = (engine::ProcessState::OnReset([] { Destroy(); }), true);
      static_cast<void>(resets);
      instance = std::make_unique<T>();
      if (!instance->Init()) instance.reset();
    }
    return instance.get();
  }
  static void Destroy() { instance.reset(); }

 private:
  static inline std::unique_ptr<T> instance;
};
