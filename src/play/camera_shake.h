#pragma once

// What the hero asks of the stage's camera: a short vertical shake, on landing with a quarter
// of its fall time. The camera's controller implements it on the main camera's node.
class ICameraShake {
 public:
  virtual ~ICameraShake() = default;
  virtual void ShakeCamera(float strength) = 0;
};
