#include "content/stage_setup.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "content/hero_template.h"
#include "content/stage_setup_level.h"
#include "engine/core/color.h"

namespace {

constexpr const char* PLATFORM_TILE_SPRITE = "platform_tile";
// Snow-capped ice: the winter rows read as winter, not as the green rows tinted blue.
constexpr const char* WINTER_TILE_SPRITE = "platform_tile_winter";

// What a set-up is made of besides its level file, levels/stage_<index>.
struct SetupParts {
  engine::Template (*theme)();
  engine::Template (*secretPath)();
  const char* tileSprite;
  // The platform tiles take the light of their theme.
  engine::Color tileTint;
};

constexpr SetupParts SETUP_PARTS[STAGE_SETUP_COUNT] = {
    {MakeTheme0, MakeSecretPath0, PLATFORM_TILE_SPRITE, {}},
    {MakeTheme1, MakeSecretPath1, PLATFORM_TILE_SPRITE, {1.0f, 0.82f, 0.62f, 1.0f}},
    {MakeTheme2, MakeSecretPath2, PLATFORM_TILE_SPRITE, {0.48f, 0.54f, 0.78f, 1.0f}},
    {MakeTheme3, MakeSecretPath3, WINTER_TILE_SPRITE, {}},
};

}  // namespace

bool MakeStageSetups(std::vector<StageSetupTemplates>& setups, std::string& error) {
  std::vector<StageSetupTemplates> made;
  for (int index = 0; index < STAGE_SETUP_COUNT; ++index) {
    auto layout = std::make_shared<LevelLayout>();
    const std::string file = fmt::format("levels/stage_{}", index);
    if (!ReadLevelLayout(file, StageGeometry::ROWS, *layout, error)) return false;
    LevelGrid grid;
    grid.cell = {StageGeometry::COLUMN_WIDTH, HeroTemplate::HERO_ROW_HEIGHT};
    // Centred across the view, row 1 on the ground line.
    grid.origin = {-grid.cell.x * static_cast<float>(layout->columns) * 0.5f,
                   StageGeometry::GROUND_Y - grid.cell.y};
    const SetupParts& parts = SETUP_PARTS[index];
    made.push_back({parts.theme(),
                    MakeLevelTemplate(fmt::format("Level{}", index), std::move(layout), grid,
                                      parts.tileSprite, parts.tileTint),
                    parts.secretPath()});
  }
  setups = std::move(made);
  return true;
}
