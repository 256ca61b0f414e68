/*
 * Forwards to ComponentExtension with the owner first; the callback's type picks the overload that
 * reports only finished states.
 */
#include "bus/animation_extension.h"

#include "bus/component_extension.h"

void AnimationExtension::Play(engine::Animator& animator, std::string stateName,
                              engine::Component& owner, std::function<void()> actionOnEnd) {
  ComponentExtension::PlayAnimation(owner, animator, std::move(stateName), std::move(actionOnEnd));
}
