/*
 * Turns the clips of an animator controller's JSON into names and key phases, and builds sprite
 * names from hero, clip and frame number. ReadHeroClips checks the structure from the outside in
 * and stops at the first fault. The naming functions share no state with it and can be called in
 * any order.
 */
#include "hero_clips.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace assetgen {

bool ReadHeroClips(const std::filesystem::path& controllerFile, std::vector<HeroClip>& clips,
                   std::string& error) {
  std::ifstream input(controllerFile);
  if (!input) {
    error = controllerFile.string() + ": cannot open the file";
    return false;
  }
  // The last argument turns exceptions off, so malformed text comes back as a discarded value for
  // the next check to catch.
  const nlohmann::json controller = nlohmann::json::parse(input, nullptr, false);
  if (controller.is_discarded() || !controller.is_object()) {
    error = controllerFile.string() + ": not a JSON object";
    return false;
  }
  const auto found = controller.find("clips");
  if (found == controller.end() || !found->is_object()) {
    error = controllerFile.string() + ": \"clips\" is missing or not an object";
    return false;
  }
  // A fault found inside the loop leaves the clips read before it in the list, so callers must go
  // by the return value.
  clips.clear();
  for (const auto& [name, clip] : found->items()) {
    const auto where = [&] { return controllerFile.string() + ": clips." + name; };
    if (!clip.is_object() || !clip.contains("sprites") || !clip["sprites"].is_array()) {
      error = where() + ".sprites is missing or not a list";
      return false;
    }
    const float length = clip.value("length", 1.0f);
    HeroClip read{name, {}};
    for (const nlohmann::json& key : clip["sprites"]) {
      if (!key.is_array() || key.empty() || !key[0].is_number()) {
        error = where() + ".sprites has a key that is not [time, sprite]";
        return false;
      }
      const float time = key[0].get<float>();
      // A key at 0.25 in a clip 0.5 long gets phase 0.5, and one past the end gets 1. A length of
      // zero gives 0 instead of a division by zero.
      read.framePhases.push_back(length > 0.0f ? std::clamp(time / length, 0.0f, 1.0f) : 0.0f);
    }
    clips.push_back(std::move(read));
  }
  return true;
}

std::string HeroFrameName(int heroId, std::string_view clip, std::size_t frame) {
  char number[8];
  std::snprintf(number, sizeof number, "%02zu", frame);
  return "hero" + std::to_string(heroId) + "_" + std::string(clip) + "_" + number;
}

// "hero0_run_03" becomes "hero0_run_影子_03"; a name without "_" gives an empty string.
std::string ShadowTwinName(std::string_view spriteName) {
  const std::size_t last = spriteName.rfind('_');
  if (last == std::string_view::npos) return {};
  return std::string(spriteName.substr(0, last)) + "_影子" + std::string(spriteName.substr(last));
}

}  // namespace assetgen
