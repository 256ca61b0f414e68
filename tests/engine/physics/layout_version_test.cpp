#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

// A level piece under a row, a body beside it, and a spare node to move things under.
struct Scene {
  engine::Engine engine;
  engine::Node& row = engine.CreateNode("row");
  engine::Node& piece = row.CreateChild("piece");
  engine::BoxCollider2D& box = piece.AddComponent<engine::BoxCollider2D>();
  engine::Node& mover = engine.CreateNode("mover");
  engine::Rigidbody2D& body = mover.AddComponent<engine::Rigidbody2D>();
  engine::Node& spare = engine.CreateNode("spare");

  Scene() { engine.RunFrame(0.02); }
};

struct Change {
  std::string name;
  std::function<void(Scene&)> make;
};

// Everything that changes which pieces a walk of the scene finds, in what order and of what
// kind, changes the layout version; what is kept while it stays the same must be safe.
TEST(LayoutVersionTest, EveryChangeOfTheScenesMakeUpChangesIt) {
  const std::vector<Change> changes = {
      {"a node made", [](Scene& s) { s.engine.CreateNode("new"); }},
      {"a child made", [](Scene& s) { s.row.CreateChild("new"); }},
      {"moved under another parent", [](Scene& s) { s.piece.SetParent(&s.spare); }},
      {"moved to the top level", [](Scene& s) { s.piece.SetParent(nullptr); }},
      {"kept across scenes", [](Scene& s) { s.engine.DontDestroyOnLoad(s.spare); }},
      {"hidden", [](Scene& s) { s.row.SetActive(false); }},
      {"renamed", [](Scene& s) { s.spare.SetName("other"); }},
      {"out of scene walks", [](Scene& s) { s.spare.SetOutOfSceneWalks(true); }},
      {"a component added", [](Scene& s) { s.spare.AddComponent<engine::BoxCollider2D>(); }},
      {"a component destroyed", [](Scene& s) { s.engine.DestroyImmediate(s.box); }},
      {"a node destroyed", [](Scene& s) { s.engine.DestroyImmediate(s.row); }},
      {"a node destroyed at the frame's end",
       [](Scene& s) {
         s.engine.Destroy(s.spare);
         s.engine.RunFrame(0.02);
       }},
      {"a collider switched off", [](Scene& s) { s.box.SetEnabled(false); }},
      {"a collider turned trigger", [](Scene& s) { s.box.SetTrigger(true); }},
      {"a body switched off", [](Scene& s) { s.body.SetEnabled(false); }},
  };
  for (const Change& change : changes) {
    Scene scene;
    const std::uint64_t before = scene.engine.LayoutVersion();
    change.make(scene);
    EXPECT_NE(scene.engine.LayoutVersion(), before) << change.name;
  }

  // Places and sizes are not part of it: bodies move every step.
  Scene scene;
  const std::uint64_t before = scene.engine.LayoutVersion();
  scene.piece.SetPosition({1.0f, 2.0f, 0.0f});
  scene.row.SetLocalScale({2.0f, 1.0f, 1.0f});
  scene.box.SetSize({3.0f, 0.2f});
  scene.box.SetOffset({0.5f, 0.0f});
  scene.engine.RunFrame(0.02);
  EXPECT_EQ(scene.engine.LayoutVersion(), before);
}

TEST(LayoutVersionTest, NoTwoEnginesShareAVersion) {
  std::uint64_t first = 0;
  {
    engine::Engine engine;
    engine.CreateNode("node");
    first = engine.LayoutVersion();
  }
  engine::Engine engine;
  engine.CreateNode("node");
  EXPECT_NE(engine.LayoutVersion(), first);
}

}  // namespace
