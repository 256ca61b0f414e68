/*
 * Turns the end of the death animation into a timed burst: the sparkles, the gold pieces and the
 * removal of the node are all scheduled in one go, each with its own delay from that moment. The
 * delayed calls are tied to this treasure, so its removal has to fall after the last piece of
 * gold. Being taken by the hero adds only a small rise before that; no gold is thrown until the
 * animation is done.
 */
#include "world/pickups/bonus_treasure_actor.h"

#include "bus/component_extension.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tween/tweens.h"
#include "play/actor_factory.h"
#include "play/game_counter.h"
#include "services/audio/audio_controller.h"

namespace {

constexpr float TAKEN_RISE_HEIGHT = 0.1f;
constexpr float TAKEN_RISE_DURATION = 0.1f;
// The gold starts after the first sparkles and is thrown from above the chest.
constexpr float BONUS_GOLD_START = 1.0f;
constexpr float BONUS_GOLD_LIFT = 1.5f;
constexpr float BONUS_GOLD_EXTRA_LIFT = 1.0f;
// The treasure stays until a while after the last gold.
constexpr float REMOVE_AFTER_LAST = 2.0f;
constexpr float EFFECT_JITTER_X = 0.1f;
constexpr float EFFECT_JITTER_Y = 0.1f;
constexpr float EFFECT_RISE = 1.0f;
constexpr float EFFECT_DURATION = 1.0f;
constexpr int EXTRA_BONUS_MAX = 4;

}  // namespace

void BonusTreasureActor::OnEnterBornState() {
  BasePickupActor::OnEnterBornState();
  AudioController::Play(SoundEnum::GAMEPLAY_TREASURE_BORN_16);
}

void BonusTreasureActor::OnEnterDeadState() {
  BasePickupActor::OnEnterDeadState();
  // A treasure that dies for any other reason than the hero stays where it is.
  if (bodyAnimator() != nullptr && IsKilledByHero()) rise(TAKEN_RISE_HEIGHT, TAKEN_RISE_DURATION);
}

void BonusTreasureActor::onEnterAnimationDeadDoneState() {
  // One burst, however often the animation reports its end.
  if (_burstStarted) return;
  _burstStarted = true;
  if (GameCounter* counter = GameCounter::CurrentGame()) counter->SetRewardedAdsPlayed(true);
  // With the defaults the sparkles come at 0.0, 0.1 and so on up to 0.9 s, just ahead of the first
  // gold at 1.0 s.
  for (std::int32_t i = 0; i < _EffectUnitCount; ++i) {
    ComponentExtension::StartDelayedCall(
        *this, [this] { spawnEffect(); }, static_cast<float>(i) * _spawnInterval);
  }
  _effectiveBonusCount = _BonusCount + engine::Random::Shared().Range(0, EXTRA_BONUS_MAX);
  for (std::int32_t i = 0; i < _effectiveBonusCount; ++i) {
    ComponentExtension::StartDelayedCall(
        *this, [this] { spawnBonusGold(); },
        static_cast<float>(i) * _spawnInterval + BONUS_GOLD_START);
  }
  // For 14 pieces at 0.1 s the last one is thrown at 13 * 0.1 + 1.0 = 2.3 s and the node goes at
  // 14 * 0.1 + 2.0 = 3.4 s. Raising BONUS_GOLD_START without REMOVE_AFTER_LAST eats into that gap.
  GetNode().GetEngine().Destroy(
      GetNode(), _spawnInterval * static_cast<float>(_effectiveBonusCount) + REMOVE_AFTER_LAST);
}

engine::Node& BonusTreasureActor::spawnPosition() {
  return _SpawnPosition ? *_SpawnPosition : GetNode();
}

void BonusTreasureActor::spawnEffect() {
  AudioController::Play(SoundEnum::GAMEPLAY_PICKUP_COIN_06);
  if (!_BonusGoldBornEffect.build) return;
  engine::Node& from = spawnPosition();
  engine::Random& random = engine::Random::Shared();
  // The effect shares the spawn node's parent, so that node's local position fits it unchanged.
  engine::Node& effect = GetNode().GetEngine().Instantiate(_BonusGoldBornEffect, from.Parent());
  engine::Vec3 start = from.LocalPosition();
  start.x += random.Range(-EFFECT_JITTER_X, EFFECT_JITTER_X);
  start.y += random.Range(0.0f, EFFECT_JITTER_Y);
  effect.SetLocalPosition(start);
  // A handle and not a reference, because the effect may be gone by the time the tween completes.
  engine::Handle<engine::Node> made = &effect;
  engine::Tweens::LocalMoveY(effect, start.y + EFFECT_RISE, EFFECT_DURATION).OnComplete([made] {
    if (engine::Node* node = made.Get()) node->GetEngine().Destroy(*node);
  });
}

void BonusTreasureActor::spawnBonusGold() {
  ActorFactory* factory = ActorFactory::Instance();
  Actor* gold =
      factory != nullptr ? factory->CreateActor<Actor>(ActorType::PICKUP_BONUS_GOLD) : nullptr;
  if (gold == nullptr) return;
  engine::Random& random = engine::Random::Shared();
  engine::Vec3 at = spawnPosition().Position();
  // Between 1.5 and 2.5 units above the spawn point.
  at.y += BONUS_GOLD_LIFT + random.Range(0.0f, BONUS_GOLD_EXTRA_LIFT);
  engine::Node& node = gold->GetNode();
  node.SetPosition(at);
  // Activated after it is placed, so a piece that the factory hands over inactive wakes up in the
  // right spot.
  node.SetActive(true);
  const float push = random.Range(-1.0f, 1.0f);
  if (auto* body = node.GetComponent<engine::Rigidbody2D>()) body->AddRelativeForce({-push, 0.0f});
}
