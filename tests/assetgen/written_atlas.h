/*
 * Lets sprite tests look up what a sheet really saved, as JSON entries keyed by sprite name. A
 * failed write is reported as a test failure, while an unreadable atlas gives an empty map.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "sprite_sheet.h"

// Writes `sheet` (named `name`) into a folder of its own and reads its atlas back: the sprites by
// name.
inline std::map<std::string, nlohmann::json> WrittenSprites(const assetgen::SpriteSheet& sheet,
                                                            const std::string& name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("assetgen_test_" + std::to_string(getpid()) + "_" + name);
  std::filesystem::create_directories(folder);
  std::string error;
  EXPECT_TRUE(sheet.Write(folder, error)) << error;
  std::ifstream input(folder / (name + ".json"));
  // With exceptions off, bad or absent JSON gives a discarded value, which is_object() below turns
  // away.
  const nlohmann::json atlas = nlohmann::json::parse(input, nullptr, false);
  std::filesystem::remove_all(folder);
  std::map<std::string, nlohmann::json> sprites;
  if (atlas.is_object() && atlas.contains("sprites")) {
    // Should two entries share a name, the later one wins.
    for (const nlohmann::json& sprite : atlas["sprites"])
      sprites[sprite["name"].get<std::string>()] = sprite;
  }
  return sprites;
}
