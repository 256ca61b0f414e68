/*
 * Reads atlas files into a map from sprite name to region and drawing data, with each entry
 * pointing at its texture by index. The helpers check one JSON field at a time and throw an error
 * carrying its path, which LoadFile catches and logs. LoadFile gathers a whole atlas in local
 * variables and touches the catalog only once all of it has parsed. LoadFolder runs it over a
 * sorted list, since load order decides which of two sprites with the same name is kept.
 */
#include "engine/render/sprite_catalog.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A field that is missing or of the wrong kind: the message names its JSON path.
struct AtlasError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Returns a reference into the parsed document, valid only while that document lives. The path
// grows with each level, giving messages such as "$.sprites[3].x: missing".
const Json& Member(const Json& object, const char* key, const std::string& path) {
  auto found = object.find(key);
  if (found == object.end()) throw AtlasError(path + "." + key + ": missing");
  return *found;
}

// No texture is wider or taller; it also keeps sums of positions and sizes inside an int.
constexpr double LARGEST_PIXEL = 65536.0;

float Number(const Json& value, const std::string& path) {
  if (!value.is_number()) throw AtlasError(path + ": expected a number");
  const double number = value.get<double>();
  // Checked as a double before narrowing: 1e39 is a fine double but too large for a float. The
  // negated form would turn away a NaN as well.
  if (!(std::abs(number) <= std::numeric_limits<float>::max())) {
    throw AtlasError(path + ": out of range");
  }
  return static_cast<float>(number);
}

// The fallback covers only a missing key; a value that is present but of the wrong kind still
// throws.
float Number(const Json& object, const char* key, const std::string& path,
             std::optional<float> fallback = std::nullopt) {
  if (!object.contains(key) && fallback) return *fallback;
  return Number(Member(object, key, path), path + "." + key);
}

// A position or size in texture pixels.
int Pixels(const Json& object, const char* key, const std::string& path) {
  const Json& value = Member(object, key, path);
  // The range is checked before the cast, since converting a double that does not fit an int is
  // undefined. Fractions are cut off, so 12.7 becomes 12.
  if (!value.is_number() || !(value.get<double>() >= 0.0 && value.get<double>() <= LARGEST_PIXEL)) {
    throw AtlasError(
        fmt::format("{}.{}: expected a number of pixels from 0 to {}", path, key, LARGEST_PIXEL));
  }
  return static_cast<int>(value.get<double>());
}

std::string Text(const Json& object, const char* key, const std::string& path) {
  const Json& value = Member(object, key, path);
  if (!value.is_string()) throw AtlasError(path + "." + key + ": expected a string");
  return value.get<std::string>();
}

}  // namespace

int SpriteCatalog::LoadFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  std::vector<std::filesystem::path> images;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (item.path().extension() == ".json") files.push_back(item.path());
    if (item.path().extension() == ".png") images.push_back(item.path());
  }
  // A folder that cannot be opened gives an iterator already at its end, so the loop runs zero
  // times and the failure shows up here.
  if (error) {
    Log::Error("No atlases in {}: {}", folder.string(), error.message());
    return 0;
  }
  // Directory order is unspecified; sorting makes the winner predictable. If a.json and b.json
  // both define "icon", the one from b.json stays.
  std::sort(files.begin(), files.end());
  int loaded = 0;
  for (const auto& file : files) loaded += LoadFile(file) ? 1 : 0;
  // A texture beside no atlas of its name and used by none lost its atlas file: its sprites are
  // missing from the game.
  std::sort(images.begin(), images.end());
  for (const auto& image : images) {
    std::filesystem::path atlas = image;
    atlas.replace_extension(".json");
    // This runs after loading because _textures then holds the images that loaded atlases name. An
    // atlas file of the same name counts even if it failed to load, as that was already logged.
    const bool described = std::find(files.begin(), files.end(), atlas) != files.end() ||
                           std::find(_textures.begin(), _textures.end(), image) != _textures.end();
    if (!described) {
      Log::Error("Missing atlas {}: no atlas describes the sprites of the texture {}",
                 atlas.string(), image.string());
    }
  }
  return loaded;
}

bool SpriteCatalog::LoadFile(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) {
    Log::Error("Cannot read atlas {}", file.string());
    return false;
  }
  std::vector<std::pair<std::string, Entry>> parsed;
  std::filesystem::path texture;
  try {
    const Json root = Json::parse(stream);
    if (!root.is_object()) throw AtlasError("$: expected an object");
    texture = file.parent_path() / Text(root, "texture", "$");
    const float pixelsPerUnit = Number(root, "pixelsPerUnit", "$", 100.0f);
    if (pixelsPerUnit <= 0.0f) throw AtlasError("$.pixelsPerUnit: must be above 0");
    const Json& sprites = Member(root, "sprites", "$");
    if (!sprites.is_array()) throw AtlasError("$.sprites: expected an array");
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const std::string path = "$.sprites[" + std::to_string(i) + "]";
      const Json& sprite = sprites[i];
      if (!sprite.is_object()) throw AtlasError(path + ": expected an object");
      Entry entry;
      entry.region = {Pixels(sprite, "x", path), Pixels(sprite, "y", path),
                      Pixels(sprite, "w", path), Pixels(sprite, "h", path)};
      // Truncation can produce a zero here too: a width of 0.5 passes the range check but becomes
      // 0.
      if (entry.region.width <= 0 || entry.region.height <= 0) {
        throw AtlasError(path + ": w and h must be above 0");
      }
      entry.info.width = static_cast<float>(entry.region.width);
      entry.info.height = static_cast<float>(entry.region.height);
      // A sprite without a pivot is centred on both axes.
      entry.info.pivot = {Number(sprite, "pivotX", path, 0.5f),
                          Number(sprite, "pivotY", path, 0.5f)};
      entry.info.pixelsPerUnit = pixelsPerUnit;
      if (sprite.contains("border")) {
        const Json& border = sprite["border"];
        if (!border.is_array() || border.size() != 4 ||
            !std::all_of(border.begin(), border.end(),
                         [](const Json& v) { return v.is_number(); })) {
          throw AtlasError(path + ".border: expected [left, top, right, bottom]");
        }
        entry.info.borderLeft = Number(border[0], path + ".border[0]");
        entry.info.borderTop = Number(border[1], path + ".border[1]");
        entry.info.borderRight = Number(border[2], path + ".border[2]");
        entry.info.borderBottom = Number(border[3], path + ".border[3]");
      }
      parsed.emplace_back(Text(sprite, "name", path), entry);
    }
  } catch (const Json::exception& error) {
    Log::Error("Bad atlas {}: {}", file.string(), error.what());
    return false;
  } catch (const AtlasError& error) {
    Log::Error("Bad atlas {}: {}", file.string(), error.what());
    return false;
  }
  // Taken before the push, so it is the new texture's index: 0 for the first atlas loaded. An
  // index stays right when the vector grows and moves its elements.
  const std::size_t textureIndex = _textures.size();
  _textures.push_back(texture);
  for (auto& [name, entry] : parsed) {
    entry.texture = textureIndex;
    // Replaces the whole entry, texture index included, so a redefined sprite follows its new
    // atlas. The earlier texture stays in the list, which keeps other indices correct. Within one
    // atlas, too, the last sprite of a name wins.
    _entries.insert_or_assign(std::move(name), entry);
  }
  return true;
}

// The map's transparent comparison looks up a string_view without building a string. The pointer
// stays valid as more atlases load, though loading the same name again changes what it points to.
const SpriteCatalog::Entry* SpriteCatalog::Find(std::string_view name) const {
  auto found = _entries.find(name);
  return found == _entries.end() ? nullptr : &found->second;
}

}  // namespace engine
