#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// A sprite an animation clip shows: its name, the clip and the fraction of the clip at which it
// shows.
struct SpriteKey {
  std::string sprite;
  std::string clip;
  float phase = 0.0f;
};

// Reads the sprite keys of every clip of every animator controller (*.json) in `folder`, files in
// name order; clips that key no sprite add nothing. False, with the file and what is wrong in
// `error`, when a file cannot be read or a key is not [time, sprite].
bool ReadSpriteKeys(const std::filesystem::path& folder, std::vector<SpriteKey>& keys,
                    std::string& error);

// The keys of the frames of `base`: the sprites named "<base>_<anything>", each once.
std::vector<SpriteKey> FramesOf(std::string_view base, const std::vector<SpriteKey>& keys);

}  // namespace assetgen
