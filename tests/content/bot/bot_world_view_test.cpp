#include "bot/bot_world_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "actors/hero_actor.h"
#include "actors/mob_actor.h"
#include "bot/autoplay_session.h"
#include "bot/shadow_stress.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "headless_stage.h"
#include "world/level/platform.h"
#include "world/level/secret_path.h"

namespace {

constexpr std::uint32_t SEED = 7;
constexpr double FRAME = 1.0 / 60.0;

// Stage 0 as `drellin --headless --autoplay --level 0 --seed 7` plays it, in an empty data
// folder, with that many shadows let loose at the hero (none: the plain game).
class PlayedStage {
 public:
  explicit PlayedStage(std::int32_t shadows = 0) : _stage(engine, "view-test", 0, SEED) {
    if (!_stage.Ready()) return;
    AutoplayOptions options;
    options.runs = 1;
    options.seed = SEED;
    options.runSeconds = 600.0f;
    options.writeLine = [](const std::string&) {};
    AutoplaySession::Install(engine, std::move(options));
    if (shadows > 0) ShadowStress::Install(engine, shadows);
  }
  PlayedStage(const PlayedStage&) = delete;
  PlayedStage& operator=(const PlayedStage&) = delete;

  bool Ready() const { return _stage.Ready(); }
  const std::string& Error() const { return _stage.Error(); }

  bool PlayUntilTheHeroStands() {
    for (int frame = 0; frame < 60 * 3 && HeroActor::ActiveHero() == nullptr; ++frame) {
      engine.RunFrame(FRAME);
    }
    return HeroActor::ActiveHero() != nullptr;
  }

  // The view as a reading of the whole scene now gives it: whatever was kept from earlier frames
  // is read afresh.
  BotWorldView FreshView() {
    engine.NoteLayoutChange();
    return BotWorldView::Read(engine);
  }

  // The components of a type a walk of the scene meets, in its order (the boss's skill markers
  // hold none the view reads).
  template <typename T>
  std::vector<T*> Walk() const {
    std::vector<T*> found;
    for (engine::Node* root : engine.RootNodes()) {
      if (root->Name() == "SkillAlert") continue;
      root->GetEachInChildren(found);
    }
    return found;
  }

  engine::Engine engine;

 private:
  HeadlessStage _stage;
};

bool sameFloors(const std::vector<BotWorldView::Floor>& a,
                const std::vector<BotWorldView::Floor>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.top == y.top && x.left == y.left && x.right == y.right;
  });
}
bool sameWalls(const std::vector<BotWorldView::Wall>& a, const std::vector<BotWorldView::Wall>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.left == y.left && x.right == y.right && x.bottom == y.bottom && x.top == y.top;
  });
}

void expectSameLevel(const BotWorldView& kept, const BotWorldView& fresh, const std::string& at) {
  EXPECT_TRUE(sameFloors(kept.floors, fresh.floors)) << at;
  EXPECT_TRUE(sameWalls(kept.walls, fresh.walls)) << at;
  EXPECT_EQ(kept.levelLeft, fresh.levelLeft) << at;
  EXPECT_EQ(kept.levelRight, fresh.levelRight) << at;
  EXPECT_EQ(kept.heroOnGround, fresh.heroOnGround) << at;
}

bool isDanger(ActorType type) {
  return type == ActorType::SHADOW || type == ActorType::FLY_MOB || type == ActorType::MOB_MINION ||
         type == ActorType::MOB;
}
bool isPickup(ActorType type) {
  return type == ActorType::PICKUP || type == ActorType::PICKUP_SHADOW_KILLER ||
         type == ActorType::PICKUP_TREASURE || type == ActorType::PICKUP_BONUS_GOLD ||
         type == ActorType::PICKUP_BONUS_TREASURE || type == ActorType::POWERUP ||
         type == ActorType::DIAMOND;
}

// The bot plays on (with shadows let loose on it, or none): every frame the actors the view lists
// are those a walk of the scene meets, in the walk's order, and every few frames the level it
// keeps is the level a fresh reading gives.
TEST(BotWorldViewTest, TheKeptViewIsWhatAWalkOfTheSceneReads) {
  struct Case {
    std::int32_t shadows;
    int frames;
  };
  for (const Case& run : {Case{0, 60 * 40}, Case{8, 60 * 15}}) {
    SCOPED_TRACE(run.shadows);
    PlayedStage stage(run.shadows);
    ASSERT_TRUE(stage.Ready()) << stage.Error();
    BotWorldView kept;
    int busyFrames = 0;
    int reordered = 0;
    for (int frame = 0; frame < run.frames; ++frame) {
      stage.engine.RunFrame(FRAME);
      BotWorldView::Read(stage.engine, kept);
      const std::string at = "frame " + std::to_string(frame);

      std::vector<BotWorldView::Sighting> dangers;
      std::vector<BotWorldView::Sighting> pickups;
      std::vector<Actor*> walked;
      for (Actor* actor : stage.Walk<Actor>()) {
        const ActorState* state = actor->CurrentActorState();
        const bool dying = state != nullptr && (state->IsState(Actor::STATE_DEAD) ||
                                                state->IsState(MobActor::STATE_PREPARE_TO_DEAD));
        walked.push_back(actor);
        if (!actor->Enabled() || dying) continue;
        const engine::Vec3 position = actor->GetNode().Position();
        if (isDanger(actor->Type())) dangers.push_back({actor->Type(), {position.x, position.y}});
        if (isPickup(actor->Type())) pickups.push_back({actor->Type(), {position.x, position.y}});
      }
      ASSERT_EQ(kept.dangers.size(), dangers.size()) << at;
      for (std::size_t i = 0; i < dangers.size(); ++i) {
        EXPECT_EQ(kept.dangers[i].type, dangers[i].type) << at << " danger " << i;
        EXPECT_EQ(kept.dangers[i].position, dangers[i].position) << at << " danger " << i;
      }
      ASSERT_EQ(kept.pickups.size(), pickups.size()) << at;
      for (std::size_t i = 0; i < pickups.size(); ++i) {
        EXPECT_EQ(kept.pickups[i].type, pickups[i].type) << at << " pickup " << i;
        EXPECT_EQ(kept.pickups[i].position, pickups[i].position) << at << " pickup " << i;
      }
      if (kept.dangers.size() + kept.pickups.size() >= 3) ++busyFrames;
      // The actors' own record lists them as they were made; the scene's order differs once
      // pooled ones come back.
      std::vector<Actor*> made;
      for (Actor* actor : Actor::All()) {
        if (std::find(walked.begin(), walked.end(), actor) != walked.end()) made.push_back(actor);
      }
      if (made != walked) ++reordered;

      if (frame % 7 == 0) expectSameLevel(kept, stage.FreshView(), at);
    }
    EXPECT_GT(busyFrames, run.frames / 2) << "too few actors to tell an order";
    EXPECT_GT(reordered, 0) << "the scene's order never differed from the order of making";
  }
}

struct PieceChange {
  std::string name;
  std::function<void(engine::Engine&, Platform&)> make;
};

// One platform piece of a row above the ground, away from the stage's edges.
Platform* middlePiece(const std::vector<Platform*>& platforms) {
  for (Platform* platform : platforms) {
    const engine::Vec3 at = platform->GetNode().Position();
    const auto* box = platform->GetComponent<engine::BoxCollider2D>();
    if (box != nullptr && box->IsActiveAndEnabled() && !box->IsTrigger() &&
        box->AttachedRigidbody() == nullptr && std::abs(at.x) < 2.0f && at.y > 0.0f) {
      return platform;
    }
  }
  return nullptr;
}

// The level the view keeps from frame to frame follows every change of its solid pieces, those
// the scene's make-up shows and those it does not (a piece moved or resized in place).
TEST(BotWorldViewTest, TheKeptLevelFollowsEveryChangeOfAPiece) {
  const std::vector<PieceChange> changes = {
      {"the hidden way's wall opens",
       [](engine::Engine& engine, Platform&) {
         for (engine::Node* root : engine.RootNodes()) {
           if (auto* path = root->GetComponentInChildren<SecretPath>()) path->Open(true);
         }
       }},
      {"a piece is destroyed",
       [](engine::Engine& engine, Platform& piece) { engine.DestroyImmediate(piece.GetNode()); }},
      {"a piece is hidden",
       [](engine::Engine&, Platform& piece) { piece.GetNode().SetActive(false); }},
      {"a piece's collider is switched off",
       [](engine::Engine&, Platform& piece) {
         piece.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
       }},
      {"a piece turns trigger",
       [](engine::Engine&, Platform& piece) {
         piece.GetComponent<engine::BoxCollider2D>()->SetTrigger(true);
       }},
      {"a piece moves",
       [](engine::Engine&, Platform& piece) {
         engine::Node& node = piece.GetNode();
         node.SetPosition(node.Position() + engine::Vec3{0.5f, 0.3f, 0.0f});
       }},
      {"a piece grows",
       [](engine::Engine&, Platform& piece) {
         auto* box = piece.GetComponent<engine::BoxCollider2D>();
         box->SetSize({box->Size().x * 1.5f, box->Size().y});
       }},
      {"a piece's row is scaled",
       [](engine::Engine&, Platform& piece) {
         engine::Node& row = *piece.GetNode().Parent();
         row.SetLocalScale({0.5f, 1.0f, 1.0f});
       }},
  };
  for (const PieceChange& change : changes) {
    SCOPED_TRACE(change.name);
    PlayedStage stage;
    ASSERT_TRUE(stage.Ready()) << stage.Error();
    ASSERT_TRUE(stage.PlayUntilTheHeroStands());
    Platform* piece = middlePiece(stage.Walk<Platform>());
    ASSERT_NE(piece, nullptr);
    ASSERT_NE(piece->GetNode().Parent(), nullptr);
    BotWorldView kept;
    BotWorldView::Read(stage.engine, kept);
    BotWorldView::Read(stage.engine, kept);
    const BotWorldView before = kept;
    change.make(stage.engine, *piece);
    BotWorldView::Read(stage.engine, kept);
    EXPECT_FALSE(sameFloors(kept.floors, before.floors) && sameWalls(kept.walls, before.walls))
        << "the change shows in the level";
    expectSameLevel(kept, stage.FreshView(), "after the change");
  }
}

}  // namespace
