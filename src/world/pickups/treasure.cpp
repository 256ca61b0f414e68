/*
 * Makes taking the chest a trade: the run gets the score and the hero gets a pursuer. killedByHero
 * does all of this by itself, without calling the base version.
 */
#include "world/pickups/treasure.h"

#include "actors/hero_actor.h"
#include "actors/mob_actor.h"
#include "engine/core/node.h"
#include "play/actor_factory.h"
#include "play/game_counter.h"
#include "services/audio/audio_controller.h"

void Treasure::OnEnterBornState() {
  BasePickupActor::OnEnterBornState();
  AudioController::Play(SoundEnum::GAMEPLAY_TREASURE_BORN_16);
}

void Treasure::killedByHero(HeroActor& hero) {
  // Scored before the spawn, so the take counts even when no mob can be made.
  if (GameCounter* counter = GameCounter::CurrentGame()) counter->PickPickup(Type(), Score());
  playPickSound();
  ActorFactory* factory = ActorFactory::Instance();
  Actor* made = factory != nullptr ? factory->CreateActor<Actor>(_ActorToSpawn) : nullptr;
  auto* mob = dynamic_cast<MobActor*>(made);
  if (mob == nullptr) return;
  const engine::Node& from = _SpawnPosition ? *_SpawnPosition : GetNode();
  mob->GetNode().SetPosition(from.Position());
  // The mob is put in place first, so it starts its hunt from the spawn position.
  mob->StartFollowHero(&hero, mob->DelayMove());
}
