#include <cstdio>
#include <filesystem>
#include <string>

#include "art_set.h"
#include "icon_art.h"
#include "sound_set.h"

// Writes the game's default art, icons and sound below the output folder; the repository's assets
// folder has the animations the art is drawn for.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: assetgen OUTPUT_FOLDER ASSETS_FOLDER\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::string error;
  if (!assetgen::GenerateArt(root, argv[2], error) || !assetgen::GenerateIcons(root, error) ||
      !assetgen::GenerateSounds(root, error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
