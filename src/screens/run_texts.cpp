/*
 * Builds a text key from a stage or hero id and looks it up, hero 3 as "hero.3".
 */
#include "screens/run_texts.h"

#include <fmt/format.h>

#include "screens/game_mode_ui.h"
#include "services/localization/texts.h"

std::string RunTexts::StageName(std::int32_t stageId) {
  return Texts::Get(GameModeUI::StageNameKey(stageId));
}

std::string RunTexts::HeroName(std::int32_t heroId) {
  return Texts::Get(fmt::format("hero.{}", heroId));
}
