/*
 * Carries the pickup along a single jump sequence from its birthplace to the mirrored x, where it
 * dies untaken. Being taken stops that sequence and passes the effect on to the game counter.
 */
#include "world/pickups/shadow_killer_pickup.h"

#include "engine/core/node.h"
#include "engine/tween/tweens.h"
#include "play/game_counter.h"
#include "services/audio/audio_controller.h"

namespace {

constexpr float TAKEN_RISE_HEIGHT = 1.0f;
constexpr float TAKEN_RISE_DURATION = 0.3f;

}  // namespace

void ShadowKillerPickup::Born() {
  BasePickupActor::Born();
  engine::Node& node = GetNode();
  const engine::Vec3 from = node.Position();
  // Born at x = -4, it ends at x = 4 on the same height, after four hops of about 3.4 s each.
  const engine::Vec3 mirrored{-from.x, from.y, from.z};
  _moveAction = engine::Tweens::Sequence();
  _moveAction.Append(engine::Tweens::Jump(node, mirrored, JUMP_POWER, JUMP_COUNT, JUMP_DURATION))
      .OnComplete([this] { arrived(); })
      .SetLink(node);
  // A start on the right means a journey to the left, so the sprite is turned round.
  if (from.x > 0.0f) flip(true);
}

void ShadowKillerPickup::arrived() {
  // Not taken on the way: it goes, untaken. One that is already dying keeps dying.
  const ActorState* state = currentState();
  if (state != nullptr && state->IsState(STATE_DEAD)) return;
  Dead();
}

void ShadowKillerPickup::OnEnterBornState() {
  BasePickupActor::OnEnterBornState();
  AudioController::Play(SoundEnum::GAMEPLAY_PICKUP_SHADOW_KILLER_BORN_13);
}

// The base version is not called, so what happens on a take is just what stands here.
void ShadowKillerPickup::killedByHero(HeroActor& /*hero*/) {
  playPickSound();
  // Without this the hops and the rise of the taken pickup would move the same node at once.
  _moveAction.Kill();
  if (GameCounter* counter = GameCounter::CurrentGame()) {
    counter->AddShadowKiller();
    counter->RemoveLastShadow();
  }
}

void ShadowKillerPickup::OnEnterDeadState() {
  BasePickupActor::OnEnterDeadState();
  if (bodyAnimator() != nullptr && IsKilledByHero()) rise(TAKEN_RISE_HEIGHT, TAKEN_RISE_DURATION);
}
