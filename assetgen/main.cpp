#include <cstdio>
#include <filesystem>
#include <string>

#include "art_set.h"
#include "sound_set.h"

// Writes the game's default art and sound below the folder given on the command line.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::string error;
  if (!assetgen::GenerateArt(root, error) || !assetgen::GenerateSounds(root, error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
