/*
 * Binds the two answers to bus events. The look-up by child name has to run before
 * BindUIComponents, which takes the buttons from the handles as they are at that moment.
 */
#include "screens/quit_confirm_ui.h"

#include "engine/ui/button.h"
#include "ui/ui_events.h"
#include "ui/ui_utils.h"

void QuitConfirmUI::StaticBindUIComponents() {
  UIBase::StaticBindUIComponents();
  _UIType = UI_TYPE;
  bindControl(_YesButton, "YesButton");
  bindControl(_NoButton, "NoButton");
}

void QuitConfirmUI::BindUIComponents() {
  UIBase::BindUIComponents();
  UIUtils::BindButtonWithEvent(_YesButton.Get(), UIEvents::EVENT_QUIT,
                               SoundEnum::UI_DEFAULT_CLICK_01);
  UIUtils::BindButtonWithEvent(_NoButton.Get(), UIEvents::EVENT_QUIT_CANCEL,
                               SoundEnum::UI_DEFAULT_CLICK_01);
}
