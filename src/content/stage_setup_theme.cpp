#include <string>

#include "content/stage_setup.h"

#include "actors/foot.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "world/boundary_zone.h"
#include "world/cloud.h"
#include "world/scene_auto_order.h"
#include "world/scene_decoration.h"
#include "world/stage_control.h"

namespace {

// Back to front: the layers behind everything, then the clouds among them, then the ground. The
// ground draws over the platform tiles (order -10) so the level's lowest row, which lies on the
// ground line, shows as the ground itself rather than as a second strip below it.
constexpr int LAYER_SORTING_BASE = -300;
constexpr int GROUND_SORTING_ORDER = -5;

struct LayerArt {
  const char* name;
  const char* sprite;
  // Height of the layer's centre; the far layers sit higher, so they show above the near ones.
  float y;
};

// Far mountains, hills, then trees just behind the platforms. Sprites are 1200 px wide (12 units,
// wider than the 10.5 units in view) so that no edge shows.
constexpr LayerArt LAYERS[] = {
    {"Mountains", "bg_mountains", -0.6f},
    {"Hills", "bg_hills", -1.6f},
    {"Trees", "bg_trees", -2.4f},
};

struct CloudArt {
  const char* sprite;
  engine::Vec2 position;
};

constexpr CloudArt CLOUDS[] = {
    {"cloud_0", {-3.0f, 2.2f}},
    {"cloud_1", {1.0f, 1.4f}},
    {"cloud_0", {4.0f, 2.8f}},
};

struct DecorationArt {
  const char* sprite;
  // Range of x it is put at, so a stage looks a little different each run.
  float minX, maxX;
};

constexpr DecorationArt DECORATIONS[] = {
    {"deco_bush", -4.5f, -2.0f}, {"deco_rock", -1.5f, 1.5f},   {"deco_flower", 2.0f, 4.5f},
    {"deco_bush", 1.0f, 4.0f},   {"deco_flower", -4.0f, 0.0f},
};

engine::Node& sprite(engine::Node& parent, const std::string& name, const std::string& art,
                     engine::Vec3 localPosition, int sortingOrder) {
  engine::Node& node = parent.CreateChild(name);
  node.SetLocalPosition(localPosition);
  node.AddComponent<engine::SpriteRenderer>(art).SetSortingOrder(sortingOrder);
  return node;
}

void addBoundaryZone(engine::Node& root, const std::string& name, float side) {
  // Deep enough to cover every row the camera can show, and a unit wide so that no fall speed
  // carries the hero through it in one step.
  constexpr float ZONE_WIDTH = 1.0f;
  constexpr float ZONE_HEIGHT = 40.0f;
  engine::Node& zone = root.CreateChild(name);
  zone.SetLocalPosition(
      {side * (StageGeometry::BOUNDARY_X + ZONE_WIDTH * 0.5f), StageGeometry::GROUND_Y, 0.0f});
  auto& collider = zone.AddComponent<engine::BoxCollider2D>();
  collider.SetSize({ZONE_WIDTH, ZONE_HEIGHT});
  collider.SetTrigger(true);
  zone.AddComponent<BoundaryZone>();
}

void addGround(engine::Node& root) {
  constexpr float GROUND_THICKNESS = 0.5f;
  constexpr int GROUND_TILES = 12;
  engine::Node& ground = root.CreateChild("Ground");
  ground.SetTag(std::string(Foot::PLATFORM_TAG));
  ground.SetLocalPosition({0.0f, StageGeometry::GROUND_Y - GROUND_THICKNESS * 0.5f, 0.0f});
  ground.AddComponent<engine::BoxCollider2D>().SetSize(
      {static_cast<float>(GROUND_TILES), GROUND_THICKNESS});
  // The tiles hang from the ground line (their pivot is at their top) deep enough to fill the
  // view below it on the tallest screens.
  for (int i = 0; i < GROUND_TILES; ++i) {
    const float x = static_cast<float>(i) + 0.5f - static_cast<float>(GROUND_TILES) * 0.5f;
    sprite(ground, "Tile", "ground_tile", {x, GROUND_THICKNESS * 0.5f, 0.0f}, GROUND_SORTING_ORDER);
  }
}

}  // namespace

engine::Template MakeTheme0() {
  return {
      "Theme0", [](engine::Node& root) {
        auto& stage = root.AddComponent<StageControl>();
        int order = LAYER_SORTING_BASE;
        for (const LayerArt& layer : LAYERS) {
          engine::Node& node = sprite(root, layer.name, layer.sprite, {0.0f, layer.y, 0.0f}, order);
          order += 10;
          stage._Layers.emplace_back(&node);
        }
        // The clouds drift among the far mountains and move with them.
        engine::Node& far = *stage._Layers.front();
        for (const CloudArt& cloud : CLOUDS) {
          engine::Node& node = sprite(far, "Cloud", cloud.sprite,
                                      {cloud.position.x, cloud.position.y - LAYERS[0].y, 0.0f},
                                      LAYER_SORTING_BASE + 5);
          node.AddComponent<Cloud>();
        }
        for (const DecorationArt& decoration : DECORATIONS) {
          engine::Node& node = sprite(root, "Decoration", decoration.sprite,
                                      {0.0f, StageGeometry::GROUND_Y, 0.0f}, 0);
          auto& placed = node.AddComponent<SceneDecoration>();
          placed._RandomX = true;
          placed._RandomPositionMin = {decoration.minX, 0.0f};
          placed._RandomPositionMax = {decoration.maxX, 0.0f};
          node.AddComponent<SceneAutoOrder>();
        }
        addGround(root);
        addBoundaryZone(root, "LeftEdge", -1.0f);
        addBoundaryZone(root, "RightEdge", 1.0f);
      }};
}
