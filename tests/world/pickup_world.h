#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "actors/hero_actor.h"
#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "play/actor_factory.h"
#include "play/game_counter.h"
#include "world/pickups/base_pickup_actor.h"

// Counts the events it hears by name and keeps their bodies' actors.
class EventTally : public IVekEventObserver {
 public:
  void Listen(std::string_view eventName) {
    VekControlCenter::Instance().RegisterEventObserver(eventName, this);
  }
  bool OnEvent(const IVekEvent& eventData) override {
    names.push_back(eventData.Name());
    if (const auto* actor = std::any_cast<Actor*>(&eventData.Body())) {
      if (const auto* pickup = dynamic_cast<const BasePickupActor*>(*actor)) {
        takenByHero.push_back(pickup->IsKilledByHero());
      }
    }
    return true;
  }
  int Count(std::string_view name) const {
    int count = 0;
    for (const std::string& heard : names) count += heard == name ? 1 : 0;
    return count;
  }
  std::vector<std::string> names;
  // For each pickup heard: whether the hero took it, as it was when the event came.
  std::vector<bool> takenByHero;
};

// A shadow as the factory would make one: an actor the counter can start and kill.
class TestShadow : public Actor, public IShadowActor {
 public:
  float DelayMove() const override { return 1.0f; }
  void StartFollowHero(HeroActor* /*hero*/, float delay) override { followDelay = delay; }
  void Dead() override {
    ++deaths;
    Actor::Dead();
  }
  float followDelay = -1.0f;
  int deaths = 0;
};

// A headless stage: physics without gravity, the run's counter, an actor factory with the
// templates a test gives it, and a hero that is nothing but a body, two colliders and the actor.
class PickupWorld : public ::testing::Test {
 protected:
  static constexpr double STEP = 0.02;

  void SetUp() override {
    engine.GetOrAddSubsystem<engine::Physics2D>().SetGravity({0.0f, 0.0f});
    counter = &engine.CreateNode("GameCounter").AddComponent<GameCounter>();
  }

  void Steps(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame(STEP);
  }
  void Seconds(double seconds) { Steps(static_cast<int>(std::lround(seconds / STEP))); }

  ActorFactory& MakeFactory(std::vector<ActorTypeGroup> groups) {
    engine::Node& node = engine.Instantiate({"ActorFactory", [groups](engine::Node& root) {
                                               root.AddComponent<ActorFactory>()._ActorTypeGroups =
                                                   groups;
                                             }});
    return *node.GetComponent<ActorFactory>();
  }

  static engine::Template ShadowTemplate() {
    return {"Shadow",
            [](engine::Node& root) { root.AddComponent<TestShadow>().SetType(ActorType::SHADOW); }};
  }

  // Its body box and a second, trigger circle both touch what it overlaps.
  HeroActor& AddHero(engine::Vec2 at) {
    engine::Node& node = engine.CreateNode("Hero");
    node.SetPosition({at.x, at.y, 0.0f});
    auto& body = node.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetSleepingAllowed(false);
    node.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.9f});
    auto& reach = node.AddComponent<engine::CircleCollider2D>();
    reach.SetRadius(0.4f);
    reach.SetTrigger(true);
    auto& hero = node.AddComponent<HeroActor>();
    hero.SetType(ActorType::HERO);
    return hero;
  }
  static void MoveTo(Actor& actor, engine::Vec2 at) {
    actor.GetNode().SetPosition({at.x, at.y, 0.0f});
  }

  engine::Engine engine;
  GameCounter* counter = nullptr;
};
