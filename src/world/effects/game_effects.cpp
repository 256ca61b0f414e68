/*
 * Turns events of the run into particles, flashes, rumbles and short freezes. OnEvent picks a
 * reaction by the event's name, and most reactions end in burstAt, which places a burst at the
 * actor carried as the event's body. The effects themselves are done by the pool, flash, hit stop
 * and camera kick behind the handles; each handle is checked before use, so one that is not set
 * drops only its own effect. Events arrive only between OnEnable and OnDisable, which register and
 * unregister the observer.
 */
#include "world/effects/game_effects.h"

#include <optional>

#include "actors/actor.h"
#include "actors/hero_actor.h"
#include "bus/event_names.h"
#include "bus/vek_control_center.h"
#include "engine/core/node.h"
#include "world/effects/camera_kick.h"
#include "world/effects/effect_styles.h"
#include "world/effects/hit_stop.h"
#include "world/effects/particle_pool.h"
#include "world/effects/screen_flash.h"
#include "world/pickups/base_pickup_actor.h"

namespace {

// A hit: a white flash quick enough not to hide what hit the hero.
constexpr engine::Color HIT_FLASH{1.0f, 1.0f, 1.0f, 0.4f};
constexpr float HIT_FLASH_SECONDS = 0.25f;
// The boss: the screen darkens and slowly clears while its card shows and the camera rumbles.
constexpr engine::Color BOSS_DARKEN{0.05f, 0.0f, 0.08f, 0.6f};
constexpr float BOSS_DARKEN_SECONDS = 1.2f;
// The card outlasts the rest of the boss's entrance: the rumble is given 0.9 seconds and the
// darkening 1.2, which leaves the card 0.6 seconds on a clear screen.
constexpr float BOSS_CARD_SECONDS = 1.8f;
constexpr float BOSS_KICK_STRENGTH = 0.12f;
constexpr float BOSS_KICK_SECONDS = 0.9f;
// Bursts start at the middle of a body about a unit tall, or at its feet for dust.
constexpr float BODY_MIDDLE = 0.5f;
// Pickups burst right at their position, with nothing added; prizes use this as well as coins.
constexpr float COIN_MIDDLE = 0.0f;

// Shadows, the boss and what it sends, and the patrolling mobs: not the boss's traps and signs.
bool diesInShards(const IVekEvent& eventData) {
  const std::optional<Actor*> actor = ReadBody<Actor*>(eventData);
  if (!actor || *actor == nullptr) return false;
  // The death events don't settle what died, so the actor's type decides; a type not listed here
  // dies without shards.
  switch ((*actor)->Type()) {
    case ActorType::SHADOW:
    case ActorType::FLY_MOB:
    case ActorType::MOB_MINION:
    case ActorType::MOB:
      return true;
    default:
      return false;
  }
}

}  // namespace

const std::vector<std::string>& GameEffects::InterestedEvents() const {
  static const std::vector<std::string> events{std::string(PickupActorEvents::EVENT_DEAD),
                                               std::string(BonusGoldActorEvents::EVENT_DEAD),
                                               std::string(PowerupActorEvents::EVENT_DEAD),
                                               std::string(TreasureEvents::EVENT_DEAD),
                                               std::string(BonusTreasureActorEvents::EVENT_DEAD),
                                               std::string(ShadowKillerPickupEvents::EVENT_DEAD),
                                               std::string(HeroActorEvents::EVENT_LAND),
                                               std::string(HeroActorEvents::EVENT_HIT),
                                               std::string(ShadowActorEvents::EVENT_AWAKE),
                                               std::string(ActorEvents::EVENT_DEAD),
                                               std::string(FlyMobEvents::EVENT_BORN),
                                               std::string(FlyMobEvents::EVENT_DEAD)};
  return events;
}

void GameEffects::OnEnable() {
  VekControlCenter::Instance().RegisterEventObserverEx(this);
  _registered = true;
}

void GameEffects::OnDisable() {
  // Without a registration there is nothing to take back, so a repeated call does nothing.
  if (!_registered) return;
  VekControlCenter::Instance().UnregisterEventObserverEx(this);
  _registered = false;
}

bool GameEffects::OnEvent(const IVekEvent& eventData) {
  const std::string& name = eventData.Name();
  if (name == HeroActorEvents::EVENT_LAND) {
    onLand(eventData);
  } else if (name == HeroActorEvents::EVENT_HIT) {
    onHit(eventData);
  } else if (name == ShadowActorEvents::EVENT_AWAKE) {
    burstAt(eventData, EffectStyles::WakeShimmer(), BODY_MIDDLE);
  } else if (name == ActorEvents::EVENT_DEAD || name == FlyMobEvents::EVENT_DEAD) {
    if (diesInShards(eventData)) burstAt(eventData, EffectStyles::DeathShards(), BODY_MIDDLE);
  } else if (name == FlyMobEvents::EVENT_BORN) {
    onBossBorn();
  } else {
    // The six pickup deaths share this last branch. A name added to InterestedEvents without a
    // branch of its own would end up here too, and be ignored unless its body is a pickup taken by
    // the hero.
    onPickupDead(eventData);
  }
  return true;
}

void GameEffects::onPickupDead(const IVekEvent& eventData) {
  const std::optional<Actor*> actor = ReadBody<Actor*>(eventData);
  // A dynamic_cast of a null pointer gives null, so an event without a body, with a null actor or
  // with some other actor all end at the same check below.
  const auto* pickup = actor ? dynamic_cast<const BasePickupActor*>(*actor) : nullptr;
  // Only a pickup the hero took: one that times out just goes.
  if (pickup == nullptr || !pickup->IsKilledByHero()) return;
  // Only the plain PICKUP type counts as a coin; every other pickup taken gets the larger shower.
  const bool coin = pickup->Type() == ActorType::PICKUP;
  burstAt(eventData, coin ? EffectStyles::CoinSparks() : EffectStyles::PrizeSparks(), COIN_MIDDLE);
}

void GameEffects::onLand(const IVekEvent& eventData) {
  const std::optional<float> fall = ReadBody<float>(eventData);
  const HeroActor* hero = HeroActor::ActiveHero();
  // The body of a landing is the fall, not an actor, so the place comes from the active hero. A
  // fall of exactly DUST_MIN_FALL already raises dust.
  if (!fall || *fall < DUST_MIN_FALL || hero == nullptr) return;
  if (ParticlePool* particles = _Particles.Get()) {
    particles->Burst(EffectStyles::LandingDust(), hero->GetNode().Position());
  }
}

void GameEffects::onHit(const IVekEvent& eventData) {
  burstAt(eventData, EffectStyles::HitStars(), BODY_MIDDLE);
  // The flash doesn't depend on the event's body, unlike the stars before it and the freeze after
  // it.
  if (ScreenFlash* flash = _Flash.Get()) flash->Flash(HIT_FLASH, HIT_FLASH_SECONDS);
  const std::optional<Actor*> actor = ReadBody<Actor*>(eventData);
  const auto* hero = actor ? dynamic_cast<const HeroActor*>(*actor) : nullptr;
  // A last life lost already stops the world for the death; only a hit survived freezes here.
  if (hero != nullptr && hero->Life() > 0) {
    if (HitStop* stop = _HitStop.Get()) stop->Freeze(HIT_STOP_FRAMES);
  }
}

void GameEffects::onBossBorn() {
  if (ScreenFlash* flash = _Flash.Get()) {
    flash->Flash(BOSS_DARKEN, BOSS_DARKEN_SECONDS);
    flash->ShowCard(BOSS_CARD_SECONDS);
  }
  if (CameraKick* kick = _CameraKick.Get()) kick->Kick(BOSS_KICK_STRENGTH, BOSS_KICK_SECONDS);
}

void GameEffects::burstAt(const IVekEvent& eventData, const BurstStyle& style, float rise) {
  ParticlePool* particles = _Particles.Get();
  const std::optional<Actor*> actor = ReadBody<Actor*>(eventData);
  if (particles == nullptr || !actor || *actor == nullptr) return;
  // The position is a copy, so raising it leaves the actor where it is. A shadow standing at y 2
  // gets its burst at 2.5, with z set to 0 whatever the actor's depth.
  engine::Vec3 at = (*actor)->GetNode().Position();
  at.y += rise;
  at.z = 0.0f;
  particles->Burst(style, at);
}
