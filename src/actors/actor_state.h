#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
struct Collision2D;
}

class Actor;

// One logical state of an actor: a name and a bag of handlers. A state starts not ready and
// receives steps and contacts only once its entry handler has marked it ready.
class ActorState {
 public:
  using EnterHandler = std::function<void()>;
  using UpdateHandler = std::function<void(float deltaTime)>;
  using ExitHandler = std::function<void()>;
  using CollideHandler = std::function<void(Actor& other, const engine::Collision2D& collision)>;
  using InteractHandler = std::function<void(Actor& other)>;

  ActorState(Actor* owner, std::string stateName);
  virtual ~ActorState() = default;
  ActorState(const ActorState&) = delete;
  ActorState& operator=(const ActorState&) = delete;

  Actor* Owner() const { return _actor; }
  void SetOwner(Actor* owner) { _actor = owner; }
  const std::string& StateName() const { return _stateName; }
  void SetStateName(std::string stateName) { _stateName = std::move(stateName); }
  bool IsReady() const { return _isReady; }
  void SetReady(bool ready) { _isReady = ready; }

  // Exact, case-sensitive comparison of the state's name.
  bool IsState(std::string_view stateName) const { return _stateName == stateName; }

  // Calls the entry or exit handler if there is one, ready or not.
  void Enter();
  void Exit();

  // These three reach their handler only while the state is ready and the handler present.
  virtual void PhysicsStep(float deltaTime);
  virtual void CollideWithAnotherActor(Actor& other, const engine::Collision2D& collision);
  virtual void InteractWithAnotherActor(Actor& other);

  // Any of these may be left empty.
  EnterHandler OnEnter;
  UpdateHandler UpdateState;
  ExitHandler OnExit;
  CollideHandler OnCollideWithAnotherActor;
  InteractHandler OnInteractWithAnotherActor;

 private:
  Actor* _actor;
  std::string _stateName;
  bool _isReady = false;
};
