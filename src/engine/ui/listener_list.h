#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Callbacks of a widget event (a click, a new value). Listeners are only ever added; one added
// twice runs twice. A listener added while the list is being invoked runs from the next call on.
template <typename... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) {
    if (listener) _listeners.push_back(std::move(listener));
  }
  std::size_t Count() const { return _listeners.size(); }

  void Invoke(Args... args) const {
    // By index and up to the count at the start: a listener may add listeners to this list.
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
      Listener listener = _listeners[i];
      listener(args...);
    }
  }

 private:
  std::vector<Listener> _listeners;
};

}  // namespace engine
