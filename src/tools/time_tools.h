#pragma once

#include <string>

class TimeTools {
 public:
  // "HH:MM:SS" of whole seconds; the fraction is dropped.
  static std::string FormatTimeHHMMSS(float time);
};
