#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

class SecretPath;

// A trigger area on a secret path's route: once the hero has passed through it often enough,
// the path opens.
class SecretPathTrigger : public engine::Component {
 public:
  engine::Handle<SecretPath> _SecretPath;
  std::int32_t _MinOpenCount = 5;

  // Forgets the passes and draws how many open the path: one or two more than the minimum.
  void ResetCounter();
  std::int32_t Counter() const { return _counter; }
  std::int32_t OpenCondition() const { return _openCondition; }

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  std::int32_t _counter = 0;
  std::int32_t _openCondition = 0;
};
