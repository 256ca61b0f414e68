/*
 * Destroys the listed nodes that still exist, skipping empty handles, then its own node.
 */
#include "play/recycle_bin.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"

void RecycleBin::Start() {
  engine::Engine& engine = GetNode().GetEngine();
  for (const engine::Handle<engine::Node>& object : TempObjects) {
    if (object) engine.DestroyImmediate(*object);
  }
  engine.Destroy(GetNode());
}
