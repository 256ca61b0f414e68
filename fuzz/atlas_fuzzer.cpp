// An atlas file as the game loads one: its sprites, or nothing and one error line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
#include "engine/render/sprite_catalog.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file =
      FuzzFolder::Write("fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
  engine::LogCapture quiet;
  engine::SpriteCatalog catalog;
  if (catalog.LoadFile(file)) {
    for (const auto& [name, entry] : catalog.Entries()) {
      if (entry.region.width <= 0 || entry.region.height <= 0) std::abort();
    }
  } else if (!quiet.Contains(file.string())) {
    std::abort();
  }
  return 0;
}
