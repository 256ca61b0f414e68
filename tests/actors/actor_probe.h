#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "engine/core/node.h"

// An actor that writes each handler call into its journal ("update:BORN", "interact:coin", ...)
// so tests can see which hooks ran, in which order and in which state.
class ProbeActor : public Actor {
 public:
  std::vector<std::string> journal;
  bool goAliveWhenBornAnimationEnds = false;
  bool dieOnTouch = false;

  // A state of the kind subclasses add: handlers bound, never marked ready.
  void EnterExtraState(std::string name) {
    auto state = createActorState(std::move(name));
    state->OnEnter = [this] { note("enter"); };
    state->UpdateState = [this](float) { note("update"); };
    state->OnInteractWithAnotherActor = [this](Actor& other) {
      note("interact:" + other.GetNode().Name());
    };
    switchState(std::move(state));
  }

  // A state whose entry handler switches on at once and then still reads its own capture, as
  // handlers that subclasses write may do.
  void EnterPassingState(std::string name) {
    auto state = createActorState(name);
    state->OnEnter = [this, name] {
      GoAlive();
      journal.push_back("passed:" + name);
    };
    switchState(std::move(state));
  }

 protected:
  void OnEnterBornState() override {
    note("enter");
    Actor::OnEnterBornState();
  }
  void UpdateBornState(float deltaTime) override { note("update", deltaTime); }
  void OnExitBornState() override { note("exit"); }
  void OnEnterAliveState() override {
    note("enter");
    Actor::OnEnterAliveState();
  }
  void UpdateAliveState(float deltaTime) override { note("update", deltaTime); }
  void OnExitAliveState() override { note("exit"); }
  void OnEnterDeadState() override {
    note("enter");
    Actor::OnEnterDeadState();
  }
  void UpdateDeadState(float deltaTime) override { note("update", deltaTime); }
  void InteractWithAnotherActor(Actor& other) override {
    note("interact:" + other.GetNode().Name());
    if (dieOnTouch) Dead();
  }
  void CollideWithAnotherActor(Actor& other, const engine::Collision2D&) override {
    note("collide:" + other.GetNode().Name());
  }
  void onEnterAnimationBornState() override { journal.push_back("anim-enter:Born"); }
  void onEnterAnimationAliveState() override { journal.push_back("anim-enter:Alive"); }
  void onEnterAnimationDeadState() override { journal.push_back("anim-enter:Dead"); }
  void onEnterAnimationDeadDoneState() override { journal.push_back("anim-enter:DeadDone"); }
  void onEnterAnimationReviveState() override { journal.push_back("anim-enter:Revive"); }
  void onEnterAnimationTransformState() override { journal.push_back("anim-enter:Transform"); }
  void onExitAnimationBornState() override {
    journal.push_back("anim-exit:Born");
    if (goAliveWhenBornAnimationEnds) GoAlive();
  }
  void onExitAnimationDeadDoneState() override { journal.push_back("anim-exit:DeadDone"); }

 private:
  // "<what>:<state>", with the current state's readiness when it is not ready, and the step.
  void note(const std::string& what, float deltaTime = 0.0f) {
    const ActorState* state = currentState();
    std::string entry = what + ":" + (state ? state->StateName() : "none");
    if (state && !state->IsReady()) entry += "(unready)";
    if (deltaTime != 0.0f) entry += "@" + std::to_string(deltaTime).substr(0, 4);
    journal.push_back(entry);
  }
};
