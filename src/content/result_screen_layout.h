#pragma once

#include "engine/core/scene_template.h"

// The result screen the game scene opens when a run ends (its _ResultUITemplate): the score
// with the best score and a new-record mark, the money with the run's reward and the
// more-coins offer, the replay preview, and home, replay and share buttons.
class ResultScreenLayout {
 public:
  static engine::Template Make();
};
