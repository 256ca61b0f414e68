#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bus/component_extension.h"
#include "bus/vek_event_observer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "services/audio/sound_enum.h"

namespace engine {
class Animator;
class Button;
class Node;
}  // namespace engine

// The base of every screen. A screen is on the bus while it is enabled and refreshes its data
// each time it is enabled; it is shown and hidden through the "Show" and "Hide" states of its
// animator, with a callback once the animation has run to its end, and deactivates itself when
// hidden. An animation cut off by another state never reaches its callback.
class UIBase : public engine::Component, public IVekEventObserverEx {
 public:
  static constexpr std::string_view UNKNOWN_TYPE = "UI_UNKNOWN";
  static constexpr std::string_view SHOW_STATE = "Show";
  static constexpr std::string_view HIDE_STATE = "Hide";
  static constexpr std::string_view SHOW_READY_STATE = "ShowReady";
  static constexpr std::string_view HIDE_READY_STATE = "HideReady";

  // Screen data: the node carrying the screen's canvas and the screen's animator (which runs in
  // real time, since screens come and go while the world is paused). Found at creation when
  // unset and the screen's own node carries a canvas.
  engine::Handle<engine::Node> _Canvas;
  engine::Handle<engine::Animator> _Animator;
  std::string _UIType{UNKNOWN_TYPE};

  void SetHideReadyCallback(std::function<void()> callback) {
    _hideReadyCallback = std::move(callback);
  }
  void SetShowReadyCallback(std::function<void()> callback) {
    _showReadyCallback = std::move(callback);
  }

  // Built by addEventsToList on first request; the same list afterwards.
  const std::vector<std::string>& InterestedEvents() const override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Activates the canvas and the screen, then plays "Show"; onReadyCallback runs once it has
  // ended (at once without animation or animator).
  virtual void Show(bool playAnimation = true, std::function<void()> onReadyCallback = {});
  // Plays "Hide"; once it has ended the screen leaves the bus, is deactivated and onReadyCallback
  // runs (at once without animation or animator). Nothing is deactivated before that.
  virtual void Hide(bool playAnimation = true, std::function<void()> onReadyCallback = {});
  // Run at creation: wires the screen's controls.
  virtual void BindUIComponents();
  // Run each time the screen is enabled: refreshes its labels.
  virtual void UpdateData() {}

  bool OnEvent(const IVekEvent& eventData) override;

  // The authoring step: sets the type name and finds the controls by their node names. Run by
  // the builder of the screen's template, never during play.
  virtual void StaticBindUIComponents() {}

 protected:
  virtual void bindCloseButton(engine::Button* button,
                               SoundEnum sound = SoundEnum::UI_DEFAULT_CLICK_01);
  virtual void onShowReady();
  virtual void onHideReady();
  virtual void addEventsToList() const {}
  void addInterestedEvent(std::string_view eventName) const;
  // For StaticBindUIComponents: the control of type T on the node named nodeName below this
  // screen. A control not found keeps the reference the screen data holds, since a template
  // still being built hides its tree from look-ups (its builder hands the screen its controls).
  template <typename T>
  void bindControl(engine::Handle<T>& control, std::string_view nodeName) const {
    if (T* found = ComponentExtension::FindChildComponentByName<T>(*this, nodeName)) {
      control = found;
    }
  }

 private:
  std::function<void()> _hideReadyCallback;
  std::function<void()> _showReadyCallback;
  mutable std::vector<std::string> _interestedEvents;
  mutable bool _interestedEventsListed = false;
};
