#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

// Shows one of its captions, chosen at random on its first frame, in the text label on its node.
class RandomText : public engine::Component {
 public:
  std::vector<std::string> _Texts;

  void Start() override;
};
