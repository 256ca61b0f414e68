#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// One clip of the hero body animation: its name and, for each sprite key, the fraction of the
// clip at which that key shows. Each key gets a frame of its own in every hero's art.
struct HeroClip {
  std::string name;
  std::vector<float> framePhases;
};

// Reads the clips of an animator controller file ({"clips": {name: {"length", "sprites":
// [[time, sprite], ...]}}}). False, with the file and what is wrong in `error`, when it cannot be
// read.
bool ReadHeroClips(const std::filesystem::path& controllerFile, std::vector<HeroClip>& clips,
                   std::string& error);

// The game's names: "hero<id>_<clip>_<frame, two digits>", and a sprite's shadow twin with
// "_影子" before the last "_".
std::string HeroFrameName(int heroId, std::string_view clip, std::size_t frame);
std::string ShadowTwinName(std::string_view spriteName);

}  // namespace assetgen
