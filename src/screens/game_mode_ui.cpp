/*
 * Fills the stage select from the current account and turns a click on a stage into the selected
 * level and a play event. Each refresh writes the scores first and then derives a stage's lock
 * from the best score of the stage before it, so nothing about locks is stored. The click handler
 * does not check the lock; a locked stage is held back by its button being made not interactable.
 */
#include "screens/game_mode_ui.h"

#include <fmt/format.h>

#include "app/game_application.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "services/localization/texts.h"
#include "ui/ui_utils.h"

namespace {

constexpr engine::Color LOCKED_TINT{58.0f / 255.0f, 58.0f / 255.0f, 58.0f / 255.0f, 1.0f};
constexpr engine::Color OPEN_TINT{1.0f, 1.0f, 1.0f, 1.0f};

void setShown(engine::Component* component, bool shown) {
  if (component != nullptr) component->GetNode().SetActive(shown);
}

std::int32_t bestScoreOf(const GameData* account, std::int32_t stageId) {
  // Without an account each score reads as 0, which locks stages 1, 3 and 5.
  return account != nullptr ? account->GetLevel(stageId).BestScore : 0;
}

}  // namespace

std::int32_t GameModeUI::NeededScore(std::int32_t stageId) {
  switch (stageId) {
    case 1:
      return 30;
    case 3:
      return 40;
    case 5:
      return 50;
    default:
      return 0;
  }
}

std::string GameModeUI::StageNameKey(std::int32_t stageId) {
  return fmt::format("stage.{}", stageId);
}

void GameModeUI::BindUIComponents() {
  UIBase::BindUIComponents();
  bindCloseButton(_CloseButton.Get(), SoundEnum::UI_DEFAULT_CLICK_01);
  for (const StageItem& item : _Stages) {
    // Copied so that the click handler holds the id itself and not a reference into _Stages.
    const std::int32_t stageId = item.StageId;
    UIUtils::BindButtonEvent(
        item.StageButton.Get(), [this, stageId] { onSelectStage(stageId); },
        SoundEnum::UI_PLAY_GAME_02);
  }
}

void GameModeUI::UpdateData() {
  UIBase::UpdateData();
  const GameApplication* app = GameApplication::Instance();
  const GameData* account = app != nullptr ? &app->CurrentAccount() : nullptr;
  for (const StageItem& item : _Stages) {
    if (engine::Text* score = item.ScoreText.Get()) {
      score->SetText(fmt::format("{}", bestScoreOf(account, item.StageId)));
    }
    // Other stages keep the cover, button and unlock text the layout gave them.
    const bool lockable = item.StageId % 2 != 0 && item.StageId <= LAST_LOCKABLE_STAGE;
    if (!lockable) continue;
    const std::int32_t needed = NeededScore(item.StageId);
    if (engine::Text* unlock = item.UnlockText.Get()) {
      unlock->SetText(Texts::Format("stage_select.unlock_need", needed,
                                    Texts::Get(StageNameKey(item.StageId - 1))));
    }
    // Stage 3 needs 40 on stage 2: a best score of 39 locks it, 40 opens it. Odd stages from 7 on
    // need 0, so a score of 0 is enough.
    const bool locked = bestScoreOf(account, item.StageId - 1) < needed;
    setShown(item.UnlockText.Get(), locked);
    if (engine::Button* button = item.StageButton.Get()) button->SetInteractable(!locked);
    if (engine::UIImage* cover = item.Cover.Get())
      cover->SetColor(locked ? LOCKED_TINT : OPEN_TINT);
    setShown(item.ScoreText.Get(), !locked);
  }
}

void GameModeUI::onSelectStage(std::int32_t stageId) {
  engine::Log::Debug("Select Level: {0}", stageId);
  // Stored before the event goes out, so a handler that reads SelectLevel finds the new stage.
  if (GameApplication* app = GameApplication::Instance()) app->SelectLevel = stageId;
  VekControlCenter::Instance().FireEvent(UIEvents::EVENT_PLAY_GAME, stageId);
}
