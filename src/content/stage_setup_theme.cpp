#include <optional>
#include <span>
#include <string>

#include "content/stage_setup.h"

#include "actors/foot.h"
#include "app/home_scene_drift.h"
#include "content/collision_layers.h"
#include "content/draw_order.h"
#include "content/scene_materials.h"
#include "content/stage_setup_sky.h"
#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "services/quality/quality_manager.h"
#include "world/level/boundary_zone.h"
#include "world/scenery/cloud.h"
#include "world/scenery/scene_auto_order.h"
#include "world/scenery/scene_decoration.h"
#include "world/scenery/stage_control.h"

namespace {

// Every look is the same art tinted: white leaves a sprite as drawn.
constexpr engine::Color UNTINTED{};

struct LayerArt {
  const char* name;
  const char* sprite;
  // Height of the layer's centre; the far layers sit higher, so they show above the near ones.
  float y;
  engine::Color tint = UNTINTED;
};

struct CloudArt {
  const char* sprite;
  engine::Vec2 position;
};

struct DecorationArt {
  const char* sprite;
  // Range of x it is put at, so a stage looks a little different each run.
  float minX, maxX;
  engine::Color tint = UNTINTED;
};

// A sprite half sunk into the ground line at a fixed x.
struct DriftArt {
  const char* sprite;
  float x;
};

struct ThemeLook {
  const char* name;
  // Far to near; the first one carries the clouds.
  std::span<const LayerArt> layers;
  std::span<const CloudArt> clouds{};
  engine::Color cloudTint = UNTINTED;
  std::span<const DecorationArt> decorations{};
  std::span<const DriftArt> drifts{};
  const char* groundSprite = "ground_tile";
  engine::Color groundTint = UNTINTED;
  // Without one the scene's own sky stays.
  std::optional<engine::Color> sky{};
};

// Set-up 0, a green day. Sprites are 1200 px wide (12 units, wider than the 10.5 units in view)
// so that no edge shows.
constexpr LayerArt DAY_LAYERS[] = {
    {"Mountains", "bg_mountains", -0.6f},
    {"Hills", "bg_hills", -1.6f},
    {"Trees", "bg_trees", -2.4f},
};
constexpr CloudArt DAY_CLOUDS[] = {
    {"cloud_0", {-3.0f, 2.2f}},
    {"cloud_1", {1.0f, 1.4f}},
    {"cloud_0", {4.0f, 2.8f}},
};
constexpr DecorationArt DAY_DECORATIONS[] = {
    {"deco_bush", -4.5f, -2.0f}, {"deco_rock", -1.5f, 1.5f},   {"deco_flower", 2.0f, 4.5f},
    {"deco_bush", 1.0f, 4.0f},   {"deco_flower", -4.0f, 0.0f},
};

// Set-up 1, a desert at dusk: three ranges of bare mountains under a glowing sky, rose in the
// distance and darker plum near by, instead of green hills and trees; rocks and dry scrub on
// sandy ground. The nearest range still reaches below the ground line, so no sky shows under it.
constexpr engine::Color DUSK_SKY{0.96f, 0.62f, 0.40f, 1.0f};
constexpr LayerArt DUSK_LAYERS[] = {
    {"FarRange", "bg_mountains", 0.3f, {1.0f, 0.80f, 0.76f, 1.0f}},
    {"Range", "bg_mountains", -0.9f, {0.92f, 0.60f, 0.52f, 1.0f}},
    {"Mesas", "bg_mountains", -2.2f, {0.74f, 0.44f, 0.34f, 1.0f}},
};
constexpr CloudArt DUSK_CLOUDS[] = {
    {"cloud_1", {-3.5f, 2.6f}},
    {"cloud_0", {2.5f, 2.0f}},
};
constexpr engine::Color DUSK_CLOUD_TINT{1.0f, 0.80f, 0.70f, 1.0f};
constexpr engine::Color DRY_SCRUB{0.85f, 0.72f, 0.40f, 1.0f};
constexpr engine::Color SUN_LIT_ROCK{1.0f, 0.78f, 0.60f, 1.0f};
constexpr DecorationArt DUSK_DECORATIONS[] = {
    {"deco_rock", -4.5f, -2.0f, SUN_LIT_ROCK},
    {"deco_bush", -1.5f, 1.5f, DRY_SCRUB},
    {"deco_rock", 1.0f, 4.5f, SUN_LIT_ROCK},
    {"deco_rock", -1.0f, 3.0f, SUN_LIT_ROCK},
};
constexpr engine::Color SAND{1.0f, 0.80f, 0.55f, 1.0f};

// Set-up 2, night: the day's country in moonlit blues under a dark sky, the woods
// behind the hills rather than before them, dim clouds.
constexpr engine::Color NIGHT_SKY{0.05f, 0.07f, 0.18f, 1.0f};
constexpr engine::Color MOONLIGHT{0.42f, 0.48f, 0.72f, 1.0f};
constexpr LayerArt NIGHT_LAYERS[] = {
    {"Mountains", "bg_mountains", -0.3f, {0.30f, 0.34f, 0.58f, 1.0f}},
    {"Trees", "bg_trees", -1.4f, {0.22f, 0.28f, 0.45f, 1.0f}},
    {"Hills", "bg_hills", -2.3f, {0.26f, 0.32f, 0.52f, 1.0f}},
};
constexpr CloudArt NIGHT_CLOUDS[] = {
    {"cloud_1", {-2.0f, 2.6f}},
    {"cloud_0", {3.0f, 1.8f}},
    {"cloud_1", {0.5f, 3.0f}},
};
constexpr engine::Color NIGHT_CLOUD_TINT{0.38f, 0.42f, 0.62f, 1.0f};
constexpr DecorationArt NIGHT_DECORATIONS[] = {
    {"deco_bush", -4.5f, -2.0f, MOONLIGHT},
    {"deco_rock", -1.5f, 1.5f, MOONLIGHT},
    {"deco_bush", 1.0f, 4.0f, MOONLIGHT},
    {"deco_flower", 2.0f, 4.5f, {0.60f, 0.55f, 0.85f, 1.0f}},
};

// Set-up 3, winter: snowy mountains twice over and frosted trees under a pale sky, deep snow and
// drifts along the ground, frosted bushes and rocks, no flowers.
constexpr engine::Color WINTER_SKY{0.78f, 0.86f, 0.95f, 1.0f};
constexpr engine::Color FROST{0.80f, 0.88f, 1.0f, 1.0f};
constexpr LayerArt WINTER_LAYERS[] = {
    {"Mountains", "bg_mountains", -0.4f, {0.92f, 0.96f, 1.0f, 1.0f}},
    {"NearMountains", "bg_mountains", -1.7f, {0.80f, 0.88f, 1.0f, 1.0f}},
    {"Pines", "bg_trees", -2.5f, {0.55f, 0.70f, 0.95f, 1.0f}},
};
constexpr CloudArt WINTER_CLOUDS[] = {
    {"cloud_0", {-3.5f, 2.4f}},
    {"cloud_0", {0.5f, 1.6f}},
    {"cloud_1", {3.5f, 2.9f}},
    {"cloud_1", {-1.0f, 3.1f}},
};
constexpr DecorationArt WINTER_DECORATIONS[] = {
    {"deco_bush", -4.0f, -1.5f, FROST},
    {"deco_rock", -1.0f, 2.0f, FROST},
    {"deco_bush", 1.5f, 4.5f, FROST},
};
// Cloud art is a white puff: sunk to its middle it makes a snow bank.
constexpr DriftArt WINTER_DRIFTS[] = {
    {"cloud_0", -4.6f}, {"cloud_1", -2.9f}, {"cloud_0", -1.2f}, {"cloud_1", 0.5f},
    {"cloud_0", 2.0f},  {"cloud_1", 3.5f},  {"cloud_0", 5.2f},
};

engine::Node& sprite(engine::Node& parent, const std::string& name, const std::string& art,
                     engine::Vec3 localPosition, int sortingOrder, engine::Color tint) {
  engine::Node& node = parent.CreateChild(name);
  node.SetLocalPosition(localPosition);
  auto& renderer = node.AddComponent<engine::SpriteRenderer>(art);
  renderer.SetSortingOrder(sortingOrder);
  renderer.SetColor(tint);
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
  collider.SetCollisionFilter(CollisionLayers::ZONE, CollisionLayers::EVERYTHING);
  zone.AddComponent<BoundaryZone>();
}

constexpr float GROUND_THICKNESS = 0.5f;
constexpr int GROUND_TILES = 12;

// The ground's look: tiles that hang from the ground line (their pivot is at their top) deep
// enough to fill the view below it on the tallest screens.
engine::Node& addGroundTiles(engine::Node& root, const char* art, engine::Color tint) {
  engine::Node& ground = root.CreateChild("Ground");
  ground.SetLocalPosition({0.0f, StageGeometry::GROUND_Y - GROUND_THICKNESS * 0.5f, 0.0f});
  for (int i = 0; i < GROUND_TILES; ++i) {
    const float x = static_cast<float>(i) + 0.5f - static_cast<float>(GROUND_TILES) * 0.5f;
    sprite(ground, "Tile", art, {x, GROUND_THICKNESS * 0.5f, 0.0f}, DrawOrder::GROUND, tint);
  }
  return ground;
}

void addGround(engine::Node& root, const char* art, engine::Color tint) {
  engine::Node& ground = addGroundTiles(root, art, tint);
  ground.SetTag(std::string(Foot::PLATFORM_TAG));
  ground.AddComponent<engine::BoxCollider2D>().SetSize(
      {static_cast<float>(GROUND_TILES), GROUND_THICKNESS});
}

engine::Template makeTheme(const ThemeLook& look) {
  return {look.name, [look](engine::Node& root) {
            auto& stage = root.AddComponent<StageControl>();
            if (look.sky) root.AddComponent<StageSetupSky>()._Sky = *look.sky;
            int order = DrawOrder::LAYER_BASE;
            for (const LayerArt& layer : look.layers) {
              engine::Node& node =
                  sprite(root, layer.name, layer.sprite, {0.0f, layer.y, 0.0f}, order, layer.tint);
              node.GetComponent<engine::SpriteRenderer>()->SetSharedMaterial(
                  SceneMaterials::Backdrop());
              order += 10;
              stage._Layers.emplace_back(&node);
            }
            // Low quality draws the far and the near layer only: the middle ones cover the whole
            // view a second time for little depth.
            for (std::size_t i = 1; i + 1 < stage._Layers.size(); ++i) {
              QualityManager::AddSceneObject(*stage._Layers[i], QualityLevel::LOW);
            }
            // The clouds drift among the far layer and move with it.
            engine::Node& far = *stage._Layers.front();
            const float farY = look.layers.front().y;
            for (const CloudArt& cloud : look.clouds) {
              engine::Node& node = sprite(far, "Cloud", cloud.sprite,
                                          {cloud.position.x, cloud.position.y - farY, 0.0f},
                                          DrawOrder::LAYER_BASE + 5, look.cloudTint);
              node.GetComponent<engine::SpriteRenderer>()->SetSharedMaterial(
                  SceneMaterials::Backdrop());
              node.AddComponent<Cloud>();
            }
            for (const DecorationArt& decoration : look.decorations) {
              engine::Node& node =
                  sprite(root, "Decoration", decoration.sprite,
                         {0.0f, StageGeometry::GROUND_Y, 0.0f}, 0, decoration.tint);
              auto& placed = node.AddComponent<SceneDecoration>();
              placed._RandomX = true;
              placed._RandomPositionMin = {decoration.minX, 0.0f};
              placed._RandomPositionMax = {decoration.maxX, 0.0f};
              node.AddComponent<SceneAutoOrder>();
            }
            for (const DriftArt& drift : look.drifts) {
              QualityManager::AddSceneObject(
                  sprite(root, "Drift", drift.sprite, {drift.x, StageGeometry::GROUND_Y, 0.0f},
                         DrawOrder::SNOW_DRIFT, UNTINTED),
                  QualityLevel::LOW);
            }
            addGround(root, look.groundSprite, look.groundTint);
            addBoundaryZone(root, "LeftEdge", -1.0f);
            addBoundaryZone(root, "RightEdge", 1.0f);
          }};
}

// The look of each set-up, by index.
ThemeLook lookOf(int setup) {
  switch (setup) {
    case 1:
      return {.name = "Theme1",
              .layers = DUSK_LAYERS,
              .clouds = DUSK_CLOUDS,
              .cloudTint = DUSK_CLOUD_TINT,
              .decorations = DUSK_DECORATIONS,
              .groundTint = SAND,
              .sky = DUSK_SKY};
    case 2:
      return {.name = "Theme2",
              .layers = NIGHT_LAYERS,
              .clouds = NIGHT_CLOUDS,
              .cloudTint = NIGHT_CLOUD_TINT,
              .decorations = NIGHT_DECORATIONS,
              .groundTint = MOONLIGHT,
              .sky = NIGHT_SKY};
    case 3:
      return {.name = "Theme3",
              .layers = WINTER_LAYERS,
              .clouds = WINTER_CLOUDS,
              .decorations = WINTER_DECORATIONS,
              .drifts = WINTER_DRIFTS,
              .groundSprite = "ground_tile_winter",
              .sky = WINTER_SKY};
    default:
      return {.name = "Theme0",
              .layers = DAY_LAYERS,
              .clouds = DAY_CLOUDS,
              .decorations = DAY_DECORATIONS};
  }
}

// The backdrop's layers drift this fast, far to near (world units per second); each is laid three
// times, the middle copy mirrored so that every seam joins a picture to its own mirror image.
constexpr float BACKDROP_FAR_SPEED = 0.06f;
constexpr float BACKDROP_SPEED_STEP = 0.07f;
constexpr float LAYER_WIDTH = 12.0f;

engine::Node& addBackdropLayer(engine::Node& root, const ThemeLook& look, const LayerArt& layer,
                               int index) {
  engine::Node& strip = root.CreateChild(layer.name);
  strip.SetLocalPosition({0.0f, layer.y, 0.0f});
  auto& drift = strip.AddComponent<HomeSceneDrift>();
  drift._Speed = BACKDROP_FAR_SPEED + BACKDROP_SPEED_STEP * static_cast<float>(index);
  drift._Period = 2.0f * LAYER_WIDTH;
  const int order = DrawOrder::LAYER_BASE + 10 * index;
  for (int copy = 0; copy < 3; ++copy) {
    const float mirror = copy == 1 ? -1.0f : 1.0f;
    engine::Node& part =
        sprite(strip, layer.name, layer.sprite,
               {LAYER_WIDTH * static_cast<float>(copy), 0.0f, 0.0f}, order, layer.tint);
    part.SetLocalScale({mirror, 1.0f, 1.0f});
    if (index != 0) continue;
    for (const CloudArt& cloud : look.clouds) {
      sprite(part, "Cloud", cloud.sprite, {cloud.position.x, cloud.position.y - layer.y, 0.0f},
             DrawOrder::LAYER_BASE + 5, look.cloudTint);
    }
  }
  return strip;
}

}  // namespace

engine::Template MakeTheme0() {
  return makeTheme(lookOf(0));
}

engine::Template MakeTheme1() {
  return makeTheme(lookOf(1));
}

engine::Template MakeTheme2() {
  return makeTheme(lookOf(2));
}

engine::Template MakeTheme3() {
  return makeTheme(lookOf(3));
}

engine::Template MakeBackdrop(int setup) {
  const ThemeLook look = lookOf(setup);
  return {std::string(look.name) + "Backdrop", [look](engine::Node& root) {
            if (look.sky) root.AddComponent<StageSetupSky>()._Sky = *look.sky;
            for (std::size_t i = 0; i < look.layers.size(); ++i) {
              engine::Node& layer =
                  addBackdropLayer(root, look, look.layers[i], static_cast<int>(i));
              // As in a run, low quality leaves the middle layers out.
              if (i != 0 && i + 1 < look.layers.size()) {
                QualityManager::AddSceneObject(layer, QualityLevel::LOW);
              }
            }
            // Each decoration in the middle of the stretch a stage puts it in.
            for (const DecorationArt& decoration : look.decorations) {
              sprite(root, "Decoration", decoration.sprite,
                     {(decoration.minX + decoration.maxX) * 0.5f, StageGeometry::GROUND_Y, 0.0f},
                     DrawOrder::PLATFORM, decoration.tint);
            }
            for (const DriftArt& drift : look.drifts) {
              sprite(root, "Drift", drift.sprite, {drift.x, StageGeometry::GROUND_Y, 0.0f},
                     DrawOrder::SNOW_DRIFT, UNTINTED);
            }
            addGroundTiles(root, look.groundSprite, look.groundTint);
          }};
}
