#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"

class SecretPath;

// The area of a secret path's hidden space: counts the hero and shadow bodies inside, so the
// cover stays translucent until the last of them has left.
class SecretSpaceTrigger : public engine::Component {
 public:
  engine::Handle<SecretPath> _SecretPath;
  std::int32_t counter = 0;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};
