#include "content/stage_setup.h"

#include <memory>
#include <utility>

#include "content/hero_template.h"
#include "content/stage_setup_level.h"

namespace {

constexpr const char* LEVEL_0_FILE = "levels/stage_0";
constexpr const char* PLATFORM_TILE_SPRITE = "platform_tile";

}  // namespace

bool MakeStageSetups(std::vector<StageSetupTemplates>& setups, std::string& error) {
  auto layout = std::make_shared<LevelLayout>();
  if (!ReadLevelLayout(LEVEL_0_FILE, StageGeometry::ROWS, *layout, error)) return false;
  LevelGrid grid;
  grid.cell = {StageGeometry::COLUMN_WIDTH, HeroTemplate::HERO_ROW_HEIGHT};
  // Centred across the view, row 1 on the ground line.
  grid.origin = {-grid.cell.x * static_cast<float>(layout->columns) * 0.5f,
                 StageGeometry::GROUND_Y - grid.cell.y};
  setups.clear();
  setups.push_back({MakeTheme0(),
                    MakeLevelTemplate("Level0", std::move(layout), grid, PLATFORM_TILE_SPRITE),
                    MakeSecretPath0()});
  return true;
}
