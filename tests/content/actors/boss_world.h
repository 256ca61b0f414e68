#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "actors/fly_mob.h"
#include "actors/hero_actor.h"
#include "actors/skill.h"
#include "actors/time_to_live_behaviour.h"
#include "bus/vek_control_center.h"
#include "content/boss_templates.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "hero_fixture.h"
#include "play/actor_factory.h"
#include "play/game_counter.h"

// Hears the names of the boss's and the actors' events, in order.
class EventJournal : public IVekEventObserverEx {
 public:
  EventJournal() { VekControlCenter::Instance().RegisterEventObserverEx(this); }
  ~EventJournal() override { VekControlCenter::Instance().UnregisterEventObserverEx(this); }
  EventJournal(const EventJournal&) = delete;
  EventJournal& operator=(const EventJournal&) = delete;

  const std::vector<std::string>& InterestedEvents() const override {
    static const std::vector<std::string> events{std::string(FlyMobEvents::EVENT_BORN),
                                                 std::string(FlyMobEvents::EVENT_DEAD),
                                                 std::string(FlyMobEvents::EVENT_DEAD_DONE)};
    return events;
  }
  bool OnEvent(const IVekEvent& eventData) override {
    names.push_back(eventData.Name());
    return true;
  }
  std::vector<std::string> names;
};

// A skill that only notes each cast: when, by whom, at whom and where.
class ProbeSkill : public Skill {
 public:
  struct CastRecord {
    double time;
    Actor* castor;
    Actor* target;
    engine::Vec3 position;
  };
  static inline std::vector<CastRecord> casts;

  void Cast(Actor* castor, Actor* target, engine::Vec3 position) override {
    Skill::Cast(castor, target, position);
    casts.push_back({engine::Time::time(), castor, target, position});
  }

  static engine::Template Make() {
    return {"ProbeSkill", [](engine::Node& root) { root.AddComponent<ProbeSkill>(); }};
  }
};

// The boss's protected steps, reachable from tests.
class BossProbe : public FlyMob {
 public:
  using FlyMob::spawnBonus;
};

// A headless stage for the boss and its minions: a floor at y = -3, the run's counter and the
// hero standing on the floor at x = 0.
class BossWorld : public HeroWorld {
 protected:
  static constexpr float FLOOR_Y = -3.0f;

  void SetUp() override {
    HeroWorld::SetUp();
    ProbeSkill::casts.clear();
    counter = &engine.CreateNode("GameCounter").AddComponent<GameCounter>();
    AddPlatform(-10.0f, 10.0f, FLOOR_Y);
  }

  HeroActor& AddLiveHero(engine::Vec2 feet = {0.0f, FLOOR_Y}) {
    HeroActor& made = AddHero(feet);
    WaitAlive(made);
    return made;
  }

  // The boss from its content template, with the given skills and lifetime.
  FlyMob& AddBoss(engine::Vec3 position, std::vector<BossSkillConfig> skills, float lifetime) {
    engine::Node& node = engine.Instantiate(BossTemplates::FlyMob());
    node.SetPosition(position);
    auto& boss = *node.GetComponent<FlyMob>();
    boss._Skills = std::move(skills);
    node.GetComponent<TimeToLiveBehaviour>()->_TimeToLive = lifetime;
    return boss;
  }

  static engine::Animator& BodyAnimatorOf(const engine::Component& actor) {
    return *actor.GetNode().FindChild("Body")->GetComponent<engine::Animator>();
  }
  static std::string StateOf(const Actor& actor) {
    const ActorState* state = actor.CurrentActorState();
    return state != nullptr ? state->StateName() : "";
  }
  void StepSeconds(double seconds) { Steps(static_cast<int>(seconds / STEP + 0.5)); }

  // A seed under which the first draw of Range(0, n) gives wanted.
  static std::uint32_t SeedDrawing(int wanted, int n) {
    for (std::uint32_t seed = 1;; ++seed) {
      engine::Random probe;
      probe.Seed(seed);
      if (probe.Range(0, n) == wanted) return seed;
    }
  }

  // Every active actor of a type in the scene.
  template <typename T = Actor>
  std::vector<T*> ActorsOf(ActorType type) const {
    std::vector<T*> found;
    for (engine::Node* root : engine.RootNodes()) {
      for (Actor* actor : root->GetComponentsInChildren<Actor>()) {
        if (actor->Type() == type && !actor->GetNode().IsDestroyed()) {
          if (auto* typed = dynamic_cast<T*>(actor)) found.push_back(typed);
        }
      }
    }
    return found;
  }

  GameCounter* counter = nullptr;
};
