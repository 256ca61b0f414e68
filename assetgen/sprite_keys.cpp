/*
 * Collects which sprites the animation clips show, and when, from a folder of JSON files.
 * ReadSpriteKeys lists and sorts the files and gathers their keys through ReadFile, stopping at
 * the first fault. FramesOf then picks one base name's frames from that list, and relies on its
 * order.
 */
#include "sprite_keys.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace assetgen {
namespace {

bool ReadFile(const std::filesystem::path& file, std::vector<SpriteKey>& keys, std::string& error) {
  std::ifstream input(file);
  if (!input) {
    error = file.string() + ": cannot open the file";
    return false;
  }
  // Exceptions are switched off, so bad syntax yields a discarded value, tested below.
  const nlohmann::json controller = nlohmann::json::parse(input, nullptr, false);
  if (controller.is_discarded() || !controller.is_object()) {
    error = file.string() + ": not a JSON object";
    return false;
  }
  const auto clips = controller.find("clips");
  if (clips == controller.end()) return true;
  if (!clips->is_object()) {
    error = file.string() + ": \"clips\" is not an object";
    return false;
  }
  for (const auto& [name, clip] : clips->items()) {
    if (!clip.is_object() || !clip.contains("sprites")) continue;
    const nlohmann::json& sprites = clip["sprites"];
    // A clip without a length counts as 1 long, so its times are already fractions.
    const float length = clip.value("length", 1.0f);
    const auto fault = [&] {
      error = file.string() + ": clips." + name + ".sprites has a key that is not [time, sprite]";
      return false;
    };
    if (!sprites.is_array()) return fault();
    for (const nlohmann::json& key : sprites) {
      if (!key.is_array() || key.size() < 2 || !key[0].is_number() || !key[1].is_string())
        return fault();
      const float time = key[0].get<float>();
      // Time 0.5 in a clip of length 2 gives phase 0.25. A length of zero or less gives 0 rather
      // than a division.
      keys.push_back({key[1].get<std::string>(), name,
                      length > 0.0f ? std::clamp(time / length, 0.0f, 1.0f) : 0.0f});
    }
  }
  return true;
}

}  // namespace

bool ReadSpriteKeys(const std::filesystem::path& folder, std::vector<SpriteKey>& keys,
                    std::string& error) {
  std::error_code listed;
  std::vector<std::filesystem::path> files;
  for (const auto& item : std::filesystem::directory_iterator(folder, listed)) {
    if (item.path().extension() == ".json") files.push_back(item.path());
  }
  if (listed) {
    error = folder.string() + ": " + listed.message();
    return false;
  }
  // Directory order is unspecified; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  // Earlier contents survive a failed listing, but a fault in a later file leaves the keys read so
  // far.
  keys.clear();
  for (const std::filesystem::path& file : files) {
    if (!ReadFile(file, keys, error)) return false;
  }
  return true;
}

// The first key of a repeated sprite wins, with its clip and phase. The underscore keeps base
// "ghost" from taking "ghosts_1", though "ghost_big_1" still matches.
std::vector<SpriteKey> FramesOf(std::string_view base, const std::vector<SpriteKey>& keys) {
  const std::string prefix = std::string(base) + "_";
  std::vector<SpriteKey> frames;
  for (const SpriteKey& key : keys) {
    if (!key.sprite.starts_with(prefix)) continue;
    const bool known = std::any_of(frames.begin(), frames.end(), [&](const SpriteKey& frame) {
      return frame.sprite == key.sprite;
    });
    if (!known) frames.push_back(key);
  }
  return frames;
}

}  // namespace assetgen
