#pragma once

#include <cstdint>
#include <vector>

#include "bus/event_names.h"
#include "bus/singleton_component.h"
#include "engine/core/object.h"

enum class QualityLevel : std::int32_t { UNKNOWN = 0, HIGH = 1, LOW = 2 };

// The render quality switch: turns groups of scene objects on or off by level. It outlives the
// scenes, so each scene adds its objects as it is built.
class QualityManager : public SingletonComponent<QualityManager> {
 public:
  // Set in the layout, or added with AddObject.
  std::vector<engine::Handle<engine::Node>> _ObjectsToDiableInLowQuality;
  std::vector<engine::Handle<engine::Node>> _ObjectsToDiableInHighQuality;

  void Awake() override;
  QualityLevel CurrentQualityLevel() const { return _currentQualityLevel; }
  // Fires "Events.Quality.Change" when the level changes.
  void SetCurrentQualityLevel(QualityLevel level);

  // Puts a scene object in the group switched off at `offIn` (LOW or HIGH) and shows or hides it
  // for the current level. Objects of scenes that have ended leave the groups here.
  void AddObject(engine::Node& node, QualityLevel offIn);
  // AddObject on the manager in the loaded scenes, if there is one.
  static void AddSceneObject(engine::Node& node, QualityLevel offIn);

  // The level the player chose (on the desktop: --quality), UNKNOWN for none. It replaces the
  // level the start-up sets once the start-up has run, and at once after that.
  static void SetChosenLevel(QualityLevel level);
  static QualityLevel ChosenLevel();
  // Gives the manager in the loaded scenes the chosen level, if one is chosen.
  static void ApplyChosenLevel();

 private:
  QualityLevel _currentQualityLevel = QualityLevel::UNKNOWN;
};
