/*
 * Switches a passage between its open and closed node groups and prepares the triggers that open
 * it. Start goes through ResetPath, so the first setup and later resets follow the same steps.
 */
#include "world/level/secret_path.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/sprite_renderer.h"
#include "world/level/secret_path_trigger.h"

void SecretPath::Start() {
  ResetPath();
}

void SecretPath::ResetPath() {
  engine::Random& random = engine::Random::Shared();
  // Triggers count passes only while this is above zero.
  _openPaths = 1;
  if (engine::Node* openGroup = _OpenGroup.Get()) {
    engine::Vec3 position = openGroup->LocalPosition();
    // The offset builds on the current position, so successive resets add up.
    position.x += random.Range(-0.1f, 0.1f);
    openGroup->SetLocalPosition(position);
  }
  Open(false);
  bool first = true;
  for (const auto& handle : _pathTrigger) {
    SecretPathTrigger* trigger = handle.Get();
    if (trigger == nullptr) continue;
    trigger->ResetCounter();
    // The first trigger that exists is on without a random draw, so the path keeps at least one
    // active.
    const bool active = first || random.Value() < 0.5f;
    trigger->GetNode().SetActive(active);
    first = false;
  }
}

void SecretPath::Open(bool open) {
  _open = open;
  if (engine::Node* openGroup = _OpenGroup.Get()) openGroup->SetActive(open);
  if (engine::Node* closeGroup = _CloseGroup.Get()) closeGroup->SetActive(!open);
}

void SecretPath::OnHeroEnter(bool entered) {
  engine::SpriteRenderer* cover = _PathCover.Get();
  if (cover == nullptr) return;
  cover->SetColor(cover->GetColor().WithAlpha(entered ? 0.5f : 1.0f));
}
