#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

// The pause pop-up of a run: resume, go home or replay, and the player's money. It only fires
// UI events; the game scene acts on them. A banner shows while it is fully shown.
class PauseGameUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_PAUSE_GAME";

  // Screen data. The share button and the snapshot image are laid out but not used in play.
  engine::Handle<engine::Button> _ResumeButton;
  engine::Handle<engine::Button> _ReplayButton;
  engine::Handle<engine::Button> _GoHomeButton;
  engine::Handle<engine::Button> _ShareButton;
  engine::Handle<engine::UIImage> _SnapShotImage;
  engine::Handle<engine::Text> _MoneyText;

  void BindUIComponents() override;
  void UpdateData() override;
  // Keeps an authored type name; names the screen only when its type name is empty.
  void StaticBindUIComponents() override;

 protected:
  void onShowReady() override;
  void onHideReady() override;
};
