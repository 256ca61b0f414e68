#include "bot/shadow_stress.h"

#include "actors/actor.h"
#include "actors/hero_actor.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "play/actor_factory.h"
#include "play/game_counter.h"

ShadowStress& ShadowStress::Install(engine::Engine& engine, std::int32_t shadows) {
  engine::Node& node = engine.CreateNode("ShadowStress");
  engine.DontDestroyOnLoad(node);
  return node.AddComponent<ShadowStress>(shadows);
}

void ShadowStress::Update() {
  HeroActor* hero = HeroActor::ActiveHero();
  GameCounter* counter = GameCounter::CurrentGame();
  ActorFactory* factory = ActorFactory::Instance();
  if (hero == nullptr || !hero->IsAlive() || counter == nullptr || factory == nullptr) return;
  hero->SetNeverHurt(true);
  // The count stays what was asked for: a coin's shadow goes again at once (the newest goes first,
  // as when a killer is taken), and one a killer took is made again.
  while (counter->ShadowCount > _shadows) counter->RemoveLastShadow();
  const engine::Node& heroNode = hero->GetNode();
  while (counter->ShadowCount < _shadows) {
    Actor* made = factory->CreateActor<Actor>(ActorType::SHADOW);
    auto* shadow = dynamic_cast<IShadowActor*>(made);
    if (shadow == nullptr) return;
    made->GetNode().SetPosition(heroNode.Position());
    made->GetNode().SetLocalScale(heroNode.LocalScale());
    counter->AddShadow(*shadow);
  }
}
