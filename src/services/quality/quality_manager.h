#pragma once

#include <cstdint>
#include <vector>

#include "bus/event_names.h"
#include "bus/singleton_component.h"
#include "engine/core/object.h"

enum class QualityLevel : std::int32_t { UNKNOWN = 0, HIGH = 1, LOW = 2 };

// The render quality switch: turns groups of scene objects on or off by level.
class QualityManager : public SingletonComponent<QualityManager> {
 public:
  // Set in the layout.
  std::vector<engine::Handle<engine::Node>> _ObjectsToDiableInLowQuality;
  std::vector<engine::Handle<engine::Node>> _ObjectsToDiableInHighQuality;

  void Awake() override;
  QualityLevel CurrentQualityLevel() const { return _currentQualityLevel; }
  // Fires "Events.Quality.Change" when the level changes.
  void SetCurrentQualityLevel(QualityLevel level);

 private:
  QualityLevel _currentQualityLevel = QualityLevel::UNKNOWN;
};
