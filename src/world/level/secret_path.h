#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine
class SecretPathTrigger;

// A hidden way through a stage. It starts closed; passing its path triggers often enough opens
// it. Its cover turns translucent while the hero or a shadow is inside the hidden space.
class SecretPath : public engine::Component {
 public:
  // Shown while the path is open.
  engine::Handle<engine::Node> _OpenGroup;
  // Shown while it is closed.
  engine::Handle<engine::Node> _CloseGroup;
  std::vector<engine::Handle<SecretPathTrigger>> _pathTrigger;
  // Drawn over the hidden space.
  engine::Handle<engine::SpriteRenderer> _PathCover;

  // Closes the path and gives every trigger a new pass count. The first trigger is switched on,
  // each further one with an even chance, so a stage's path is found in different places.
  void ResetPath();
  void Open(bool open);
  // The hero or a shadow came into the hidden space (true) or the last of them left (false).
  void OnHeroEnter(bool entered);
  bool IsOpen() const { return _open; }
  bool HasOpenPath() const { return _openPaths > 0; }

  void Start() override;

 private:
  std::int32_t _openPaths = 0;
  bool _open = false;
};
