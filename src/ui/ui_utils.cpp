/*
 * Opens and closes pop-up screens, and hooks controls up to handlers or to events on the bus.
 * Opening by template builds a screen only while the caller's handle is empty, stores it there and
 * goes on to the overload that takes a pointer, so later calls reuse the same screen. The binding
 * helpers refuse a null control with a warning and otherwise add a listener; those for buttons and
 * toggles play their sound before they act.
 */
#include "ui/ui_utils.h"

#include <string>

#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "services/audio/audio_controller.h"
#include "ui/ui_base.h"

namespace {

void playClick(SoundEnum sound) {
  if (sound == SoundEnum::NONE) return;
  AudioController::Play(sound);
}

}  // namespace

UIBase* UIUtils::OpenPopWindow(engine::Handle<UIBase>& screen,
                               const engine::Template& screenTemplate,
                               std::function<void()> onOpenAction) {
  if (!screen) {
    if (!screenTemplate.build) {
      engine::Log::Warning("Open pop-up window failed: the screen's template is missing");
      return nullptr;
    }
    engine::Node& created = engine::Engine::Current().Instantiate(screenTemplate);
    screen = created.GetComponentInChildren<UIBase>(true);
    if (!screen) {
      engine::Log::Warning("Open pop-up window failed: template {0} builds no screen",
                           screenTemplate.name);
      // The node just built is removed and the handle stays empty, so a failed attempt leaves
      // nothing behind and the next call starts from the template again. onOpenAction doesn't run
      // in this case.
      engine::Engine::Current().DestroyImmediate(created);
      return nullptr;
    }
  }
  OpenPopWindow(screen.Get(), std::move(onOpenAction));
  return screen.Get();
}

bool UIUtils::OpenPopWindow(UIBase* screen, std::function<void()> onOpenAction) {
  if (screen == nullptr) return false;
  screen->Show(true, std::move(onOpenAction));
  return true;
}

bool UIUtils::ClosePopWindow(UIBase* screen, std::function<void()> onCloseAction) {
  if (screen == nullptr) return false;
  screen->Hide(true, std::move(onCloseAction));
  return true;
}

void UIUtils::BindButtonEvent(engine::Button* button, std::function<void()> handler,
                              SoundEnum sound) {
  if (button == nullptr) {
    engine::Log::Warning("Can't bind event for null button : {0}", "click handler");
    return;
  }
  // The listener outlives this call, so it owns the handler, which is moved into it. An empty
  // handler is allowed: the click then only plays the sound.
  button->OnClick().AddListener([handler = std::move(handler), sound] {
    playClick(sound);
    if (handler) handler();
  });
}

void UIUtils::BindButtonWithEvent(engine::Button* button, std::string_view eventName,
                                  SoundEnum sound) {
  if (button == nullptr) {
    engine::Log::Warning("Can't bind event for null button : {0}", eventName);
    return;
  }
  // The name is copied into a string because the text behind the view may be gone by the time of a
  // click.
  button->OnClick().AddListener([name = std::string(eventName), sound] {
    playClick(sound);
    VekControlCenter::Instance().FireEvent(name);
  });
}

void UIUtils::BindToggleEvent(engine::Toggle* toggle, std::function<void(bool)> handler,
                              SoundEnum sound) {
  if (toggle == nullptr) {
    engine::Log::Warning("Can't bind event for null UI component : {0}", "toggle handler");
    return;
  }
  toggle->OnValueChanged().AddListener([handler = std::move(handler), sound](bool isOn) {
    playClick(sound);
    if (handler) handler(isOn);
  });
}

void UIUtils::BindToggleWithEvent(engine::Toggle* toggle, std::string_view eventName,
                                  SoundEnum sound) {
  if (toggle == nullptr) {
    engine::Log::Warning("Can't bind event for null UI component : {0}", eventName);
    return;
  }
  toggle->OnValueChanged().AddListener([name = std::string(eventName), sound](bool isOn) {
    playClick(sound);
    VekControlCenter::Instance().FireEvent(name, isOn);
  });
}

void UIUtils::BindSliderEvent(engine::Slider* slider, std::function<void(float)> handler) {
  if (slider == nullptr) {
    engine::Log::Warning("Can't bind event for null UI component : {0}", "slider handler");
    return;
  }
  slider->OnValueChanged().AddListener(std::move(handler));
}
