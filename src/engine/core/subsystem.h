#pragma once

namespace engine {

class Engine;

// A piece of the engine that takes part in the frame loop (physics, animators, tweens, input,
// rendering, audio). Subsystems run in ascending Order() within each phase.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  virtual int Order() const { return 0; }
  // Before the fixed steps: input sampling, scene activation already done.
  virtual void BeginFrame(Engine&) {}
  // After the components' FixedUpdate of one step: the physics step and its contacts.
  virtual void AfterFixedUpdate(Engine&) {}
  // After the components' Update: animators and tweens.
  virtual void AfterUpdate(Engine&) {}
  // After LateUpdate: drawing.
  virtual void Render(Engine&) {}
  // Last thing of a frame, after end-of-frame routines and deferred destruction.
  virtual void EndFrame(Engine&) {}
};

}  // namespace engine
