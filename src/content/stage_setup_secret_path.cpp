#include <string>

#include "content/stage_setup.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "world/secret_path.h"
#include "world/secret_path_trigger.h"
#include "world/secret_space_trigger.h"

namespace {

// The hidden space: the lower left corner, from the level's left edge to the wall, between the
// ground and the second row. The hero gets in by wrapping round from the right edge.
constexpr float SPACE_LEFT = -5.0f;
constexpr float SPACE_RIGHT = -3.6f;
constexpr float SPACE_HEIGHT = 1.2f;
constexpr float WALL_WIDTH = 0.2f;
// The cover hides whoever is inside; the hero draws at 0.
constexpr int COVER_SORTING_ORDER = 20;
constexpr int WALL_SORTING_ORDER = -5;

engine::Node& area(engine::Node& parent, const std::string& name, engine::Vec2 centre,
                   engine::Vec2 size, bool trigger) {
  engine::Node& node = parent.CreateChild(name);
  node.SetLocalPosition(centre);
  auto& collider = node.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(size);
  collider.SetTrigger(trigger);
  return node;
}

}  // namespace

engine::Template MakeSecretPath0() {
  return {"SecretPath0", [](engine::Node& root) {
            auto& path = root.AddComponent<SecretPath>();
            const float middleY = StageGeometry::GROUND_Y + SPACE_HEIGHT * 0.5f;
            const engine::Vec2 spaceCentre{(SPACE_LEFT + SPACE_RIGHT) * 0.5f, middleY};
            const engine::Vec2 spaceSize{SPACE_RIGHT - SPACE_LEFT, SPACE_HEIGHT};

            engine::Node& space = area(root, "SecretSpace", spaceCentre, spaceSize, true);
            space.AddComponent<SecretSpaceTrigger>()._SecretPath = &path;
            engine::Node& cover = space.CreateChild("Cover");
            auto& coverSprite = cover.AddComponent<engine::SpriteRenderer>("secret_cover");
            coverSprite.SetSortingOrder(COVER_SORTING_ORDER);
            path._PathCover = &coverSprite;

            // Closed: a wall on the space's right side keeps the hero out along the ground.
            engine::Node& closed = area(root, "Closed", {SPACE_RIGHT + WALL_WIDTH * 0.5f, middleY},
                                        {WALL_WIDTH, SPACE_HEIGHT}, false);
            closed.AddComponent<engine::SpriteRenderer>("secret_wall")
                .SetSortingOrder(WALL_SORTING_ORDER);
            path._CloseGroup = &closed;
            // Open: the wall has given way to a doorway.
            engine::Node& open = root.CreateChild("Open");
            open.SetLocalPosition({SPACE_RIGHT + WALL_WIDTH * 0.5f, middleY, 0.0f});
            open.AddComponent<engine::SpriteRenderer>("secret_door_open")
                .SetSortingOrder(WALL_SORTING_ORDER);
            path._OpenGroup = &open;

            // Strips across the ground row the hero keeps running through; which of them count
            // is drawn anew each run.
            int index = 0;
            for (float x : {-1.5f, 1.0f, 3.5f}) {
              engine::Node& strip = area(root, "PathTrigger" + std::to_string(index++),
                                         {x, middleY}, {0.3f, SPACE_HEIGHT}, true);
              auto& trigger = strip.AddComponent<SecretPathTrigger>();
              trigger._SecretPath = &path;
              path._pathTrigger.emplace_back(&trigger);
            }
          }};
}
