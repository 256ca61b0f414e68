#pragma once

#include <cstdint>
#include <string>

// The names a run is shown with in lists: its stage's and its hero's, in the display language.
class RunTexts {
 public:
  static std::string StageName(std::int32_t stageId);
  static std::string HeroName(std::int32_t heroId);
};
