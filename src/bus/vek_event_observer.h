#pragma once

#include <string>
#include <vector>

#include "bus/vek_event.h"

class IVekEventObserver {
 public:
  virtual ~IVekEventObserver() = default;
  // Return true to let delivery go on to the next observer; false stops it here.
  virtual bool OnEvent(const IVekEvent& eventData) = 0;
};

class IVekEventObserverEx : public IVekEventObserver {
 public:
  // The names this observer wants, in registration order. Read once per (un)registration.
  virtual const std::vector<std::string>& InterestedEvents() const = 0;
};

struct EventObserverPair {
  std::string _EventName;
  IVekEventObserver* _Observer = nullptr;
};
