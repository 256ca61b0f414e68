#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/scene_template.h"
#include "services/audio/sound_enum.h"

namespace engine {
class Button;
class Slider;
class Toggle;
}  // namespace engine
class UIBase;

// Pop-up operations for scene controllers and the wiring of controls to handlers or straight to
// bus events. Listeners are only ever added: a control bound twice acts twice.
class UIUtils {
 public:
  // Creates the screen from its template into the field on first use (the active scene owns it)
  // and shows it. Null, with a warning, when there is neither a screen nor a template, or when
  // the template builds no screen.
  static UIBase* OpenPopWindow(engine::Handle<UIBase>& screen,
                               const engine::Template& screenTemplate,
                               std::function<void()> onOpenAction = {});
  // Shows the screen with its animation; onOpenAction runs once it has ended. False for no
  // screen.
  static bool OpenPopWindow(UIBase* screen, std::function<void()> onOpenAction = {});
  // Hides the screen with its animation; onCloseAction runs once it has ended and the screen
  // is deactivated. False for no screen.
  static bool ClosePopWindow(UIBase* screen, std::function<void()> onCloseAction = {});

  // A click plays the sound (unless NONE), then runs the handler.
  static void BindButtonEvent(engine::Button* button, std::function<void()> handler,
                              SoundEnum sound = SoundEnum::NONE);
  // A click plays the sound (unless NONE), then fires eventName without a body.
  static void BindButtonWithEvent(engine::Button* button, std::string_view eventName,
                                  SoundEnum sound = SoundEnum::NONE);
  // A change of value plays the sound (unless NONE), then runs the handler with the new value.
  static void BindToggleEvent(engine::Toggle* toggle, std::function<void(bool)> handler,
                              SoundEnum sound = SoundEnum::NONE);
  // A change of value plays the sound (unless NONE), then fires eventName with the new value
  // (bool) as body.
  static void BindToggleWithEvent(engine::Toggle* toggle, std::string_view eventName,
                                  SoundEnum sound = SoundEnum::NONE);
  // The handler hears every change of value, without sound.
  static void BindSliderEvent(engine::Slider* slider, std::function<void(float)> handler);
};
