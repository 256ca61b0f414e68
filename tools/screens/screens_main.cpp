// drellin_screenshots OUT [SCREEN...]: draws every screen of the game (or the ones named) in
// English and in Chinese, headless, the way a player reaches each one on a new account, into OUT as
// <screen>_<language>.png, and all of them on one sheet, OUT/contact.png (scripts/screens).

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "contact_sheet.h"
#include "engine/core/log.h"
#include "engine/render/image.h"
#include "screen_session.h"
#include "screen_shots.h"

namespace {

constexpr const char* LANGUAGES[] = {"en", "zh"};
// A screen's two languages side by side, two screens to a row.
constexpr int SHEET_COLUMNS = 4;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: drellin_screenshots OUTPUT_FOLDER [SCREEN...]\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::vector<std::string> only(argv + 2, argv + argc);
  std::error_code made;
  std::filesystem::create_directories(out, made);
  if (made) {
    std::fprintf(stderr, "drellin_screenshots: %s: %s\n", out.c_str(), made.message().c_str());
    return 1;
  }
  const std::filesystem::path dataFolder =
      std::filesystem::temp_directory_path() / ("drellin-screens-" + std::to_string(::getpid()));
  int failures = 0;
  std::vector<ContactSheet::Tile> tiles;
  for (const ScreenShot& shot : AllScreenShots()) {
    if (!only.empty() && std::find(only.begin(), only.end(), shot.name) == only.end()) continue;
    for (const char* language : LANGUAGES) {
      const std::string name = shot.name + "_" + language;
      std::string error;
      engine::Image picture;
      {
        ScreenSession session({.language = language,
                               .level = shot.level,
                               .adverts = shot.adverts,
                               .dataFolder = dataFolder});
        error = session.Error();
        if (error.empty() && shot.reach(session, error)) picture = session.Capture();
      }
      const std::filesystem::path file = out / (name + ".png");
      if (!error.empty() || picture.Empty() || !engine::SavePng(picture, file)) {
        std::fprintf(stderr, "drellin_screenshots: %s: %s\n", name.c_str(),
                     error.empty() ? "nothing was drawn" : error.c_str());
        ++failures;
        continue;
      }
      std::printf("%s\n", file.c_str());
      tiles.push_back({name, std::move(picture)});
    }
  }
  const std::filesystem::path sheet = out / "contact.png";
  if (tiles.empty() || !engine::SavePng(ContactSheet::Compose(tiles, SHEET_COLUMNS), sheet)) {
    std::fprintf(stderr, "drellin_screenshots: the contact sheet was not written\n");
    return 1;
  }
  std::printf("%s\n", sheet.c_str());
  return failures == 0 ? 0 : 1;
}
