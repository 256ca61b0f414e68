#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "ui/ui_base.h"

namespace engine {
class Button;
}  // namespace engine

// The question the home scene asks before the back key ends the game: Yes quits, No goes back to
// the menu. It only fires bus events; the home scene acts on them.
class QuitConfirmUI : public UIBase {
 public:
  static constexpr std::string_view UI_TYPE = "UI_QUIT_CONFIRM";

  // Found by StaticBindUIComponents.
  engine::Handle<engine::Button> _YesButton;
  engine::Handle<engine::Button> _NoButton;

  void StaticBindUIComponents() override;
  // Yes fires "Event.UI.Quit", No "Event.UI.Quit.Cancel", each after the click sound.
  void BindUIComponents() override;
};
