#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

// The stage select pop-up: one button per stage with its best score. A hard stage (an odd id up
// to 98) stays locked until the stage before it has reached its unlock score.
class GameModeUI : public UIBase {
 public:
  struct StageItem {
    std::int32_t StageId = 0;
    engine::Handle<engine::Button> StageButton;
    engine::Handle<engine::Text> ScoreText;
    engine::Handle<engine::UIImage> Cover;
    engine::Handle<engine::Text> UnlockText;
  };

  // The hard stages the unlock rule applies to: odd ids up to this one.
  static constexpr std::int32_t LAST_LOCKABLE_STAGE = 98;

  // Set in the layout.
  engine::Handle<engine::Button> _CloseButton;
  std::vector<StageItem> _Stages;

  // The best score stage id - 1 needs for this stage to open; 0 when always open.
  static std::int32_t NeededScore(std::int32_t stageId);
  // The key of a stage's name in the texts, "stage.<id>".
  static std::string StageNameKey(std::int32_t stageId);

  void BindUIComponents() override;
  // Shows every stage's best score and locks the hard stages not yet earned.
  void UpdateData() override;
  // Makes the stage the selected level and fires "Event.UI.PlayGame" with its id.
  void onSelectStage(std::int32_t stageId);
};
