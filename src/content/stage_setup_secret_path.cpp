#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "content/collision_layers.h"
#include "content/draw_order.h"
#include "content/stage_setup.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "services/quality/manual_renderer_queue.h"
#include "world/level/secret_path.h"
#include "world/level/secret_path_trigger.h"
#include "world/level/secret_space_trigger.h"

namespace {

// The hidden space: a lower corner, from the level's edge to the wall, between the ground and
// the second row. The hero gets in by wrapping round from the other edge. Distances are from the
// middle of the stage.
constexpr float SPACE_OUTER = 5.0f;
constexpr float SPACE_INNER = 3.6f;
constexpr float SPACE_HEIGHT = 1.2f;
constexpr float WALL_WIDTH = 0.2f;
constexpr float TRIGGER_WIDTH = 0.3f;

enum class Corner { LEFT, RIGHT };

engine::Node& area(engine::Node& parent, const std::string& name, engine::Vec2 centre,
                   engine::Vec2 size, bool trigger) {
  engine::Node& node = parent.CreateChild(name);
  node.SetLocalPosition(centre);
  auto& collider = node.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(size);
  collider.SetTrigger(trigger);
  if (trigger) collider.SetCollisionFilter(CollisionLayers::ZONE, CollisionLayers::EVERYTHING);
  return node;
}

// `triggerXs`: where the strips across the ground row stand; none of them inside the space.
engine::Template makeSecretPath(std::string name, Corner corner,
                                std::initializer_list<float> triggerXs) {
  const std::vector<float> strips(triggerXs);
  return {std::move(name), [corner, strips](engine::Node& root) {
            const float side = corner == Corner::LEFT ? -1.0f : 1.0f;
            auto& path = root.AddComponent<SecretPath>();
            const float middleY = StageGeometry::GROUND_Y + SPACE_HEIGHT * 0.5f;
            const engine::Vec2 spaceCentre{side * (SPACE_OUTER + SPACE_INNER) * 0.5f, middleY};
            const engine::Vec2 spaceSize{SPACE_OUTER - SPACE_INNER, SPACE_HEIGHT};
            const float wallX = side * (SPACE_INNER - WALL_WIDTH * 0.5f);

            engine::Node& space = area(root, "SecretSpace", spaceCentre, spaceSize, true);
            space.AddComponent<SecretSpaceTrigger>()._SecretPath = &path;
            engine::Node& cover = space.CreateChild("Cover");
            auto& coverSprite = cover.AddComponent<engine::SpriteRenderer>("secret_cover");
            coverSprite.SetSortingOrder(DrawOrder::SECRET_COVER);
            // In front of every world sprite, whatever its order: nobody inside shows through.
            cover.AddComponent<ManualRendererQueue>()._RenderQueue = RENDER_QUEUE::OVERLAY;
            path._PathCover = &coverSprite;

            // Closed: a wall on the space's inner side keeps the hero out along the ground.
            engine::Node& closed =
                area(root, "Closed", {wallX, middleY}, {WALL_WIDTH, SPACE_HEIGHT}, false);
            closed.AddComponent<engine::SpriteRenderer>("secret_wall")
                .SetSortingOrder(DrawOrder::SECRET_WALL);
            path._CloseGroup = &closed;
            // Open: the wall has given way to a doorway, drawn facing the middle of the stage.
            engine::Node& open = root.CreateChild("Open");
            open.SetLocalPosition({wallX, middleY, 0.0f});
            if (corner == Corner::RIGHT) open.SetLocalScale({-1.0f, 1.0f, 1.0f});
            open.AddComponent<engine::SpriteRenderer>("secret_door_open")
                .SetSortingOrder(DrawOrder::SECRET_WALL);
            path._OpenGroup = &open;

            // Strips across the ground row the hero keeps running through; which of them count
            // is drawn anew each run.
            int index = 0;
            for (float x : strips) {
              engine::Node& strip = area(root, "PathTrigger" + std::to_string(index++),
                                         {x, middleY}, {TRIGGER_WIDTH, SPACE_HEIGHT}, true);
              auto& trigger = strip.AddComponent<SecretPathTrigger>();
              trigger._SecretPath = &path;
              path._pathTrigger.emplace_back(&trigger);
            }
          }};
}

}  // namespace

engine::Template MakeSecretPath0() {
  return makeSecretPath("SecretPath0", Corner::LEFT, {-1.5f, 1.0f, 3.5f});
}

engine::Template MakeSecretPath1() {
  return makeSecretPath("SecretPath1", Corner::RIGHT, {-3.5f, -1.0f, 1.5f});
}

engine::Template MakeSecretPath2() {
  return makeSecretPath("SecretPath2", Corner::LEFT, {-2.0f, 0.5f, 3.0f});
}

engine::Template MakeSecretPath3() {
  return makeSecretPath("SecretPath3", Corner::RIGHT, {-3.0f, -0.5f, 2.0f});
}
