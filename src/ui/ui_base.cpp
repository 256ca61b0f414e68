/*
 * Runs the common life of a screen. Awake wires the controls, enabling registers it on the bus and
 * refreshes its data, and Show and Hide store a callback, then play an animation or go straight to
 * onShowReady or onHideReady. Those two call the stored callback, so an override must call the
 * base version for the callback, and on hiding the deactivation, to happen.
 */
#include "ui/ui_base.h"

#include "bus/component_extension.h"
#include "bus/vek_control_center.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "ui/ui_event_enum.h"
#include "ui/ui_utils.h"

const std::vector<std::string>& UIBase::InterestedEvents() const {
  // Built on first request and not in the constructor, where a derived class's addEventsToList
  // can't be reached yet. The flag, not an empty list, marks it as built, so a screen without
  // events isn't asked again.
  if (!_interestedEventsListed) {
    _interestedEventsListed = true;
    addEventsToList();
  }
  return _interestedEvents;
}

void UIBase::addInterestedEvent(std::string_view eventName) const {
  _interestedEvents.emplace_back(eventName);
}

void UIBase::Awake() {
  BindUIComponents();
}

void UIBase::OnEnable() {
  VekControlCenter::Instance().RegisterEventObserverEx(this);
  UpdateData();
}

void UIBase::OnDisable() {
  VekControlCenter::Instance().UnregisterEventObserverEx(this);
}

void UIBase::Show(bool playAnimation, std::function<void()> onReadyCallback) {
  // Replaces a callback set earlier through SetShowReadyCallback, even when the argument is left
  // empty.
  _showReadyCallback = std::move(onReadyCallback);
  if (engine::Node* canvas = _Canvas.Get()) canvas->SetActive(true);
  GetNode().SetActive(true);
  engine::Animator* animator = _Animator.Get();
  if (!playAnimation || animator == nullptr) {
    onShowReady();
    return;
  }
  ComponentExtension::PlayAnimation(*this, *animator, std::string(SHOW_STATE),
                                    std::function<void()>([this] { onShowReady(); }));
}

void UIBase::Hide(bool playAnimation, std::function<void()> onReadyCallback) {
  _hideReadyCallback = std::move(onReadyCallback);
  engine::Animator* animator = _Animator.Get();
  if (!playAnimation || animator == nullptr) {
    onHideReady();
    return;
  }
  ComponentExtension::PlayAnimation(*this, *animator, std::string(HIDE_STATE),
                                    std::function<void()>([this] { onHideReady(); }));
}

void UIBase::BindUIComponents() {
  // A canvas set in the screen data is kept; the animator is looked up only when the canvas was
  // found here.
  if (!_Canvas && GetComponent<engine::Canvas>() != nullptr) {
    _Canvas = &GetNode();
    if (!_Animator) _Animator = GetComponent<engine::Animator>();
  }
  // The world is paused (time scale 0) whenever a pop-up comes or goes.
  if (engine::Animator* animator = _Animator.Get()) {
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UNSCALED_TIME);
  }
}

bool UIBase::OnEvent(const IVekEvent&) {
  return true;
}

void UIBase::bindCloseButton(engine::Button* button, SoundEnum sound) {
  UIUtils::BindButtonEvent(
      button, [this] { Hide(true); }, sound);
}

void UIBase::onShowReady() {
  engine::Log::Debug("{0}:{1}", _UIType, UIEventEnumName(UIEventEnum::SHOW_READY));
  // A copy: the callback may show this screen again, which replaces the stored one.
  if (std::function<void()> callback = _showReadyCallback) callback();
}

void UIBase::onHideReady() {
  engine::Log::Debug("{0}:{1}", _UIType, UIEventEnumName(UIEventEnum::HIDE_READY));
  // The screen leaves the bus and is deactivated before the callback, which runs last so that it
  // may show the screen again.
  VekControlCenter::Instance().UnregisterEventObserverEx(this);
  if (engine::Node* canvas = _Canvas.Get()) canvas->SetActive(false);
  GetNode().SetActive(false);
  if (std::function<void()> callback = _hideReadyCallback) callback();
}
