#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class TiledMap;

// Reading the game's built-in text resources and text files in the player's data folder. Every
// operation returns true on success and logs the reason otherwise. Paths are relative to their
// folder; a path that would leave it (absolute, or climbing out with "..") is refused.
class IOTools {
 public:
  // The folder SaveTextFile, ReadTextFile and CreateFolder work in; start-up sets it to the
  // device's persistent data folder. Until then those operations fail.
  static void SetDataFolder(std::filesystem::path folder);
  static const std::filesystem::path& DataFolder();

  // Why a built-in text resource gave no text.
  enum class ResourceFault { NONE, OUTSIDE_ASSETS, MISSING, EMPTY };

  // A built-in text resource: `filePath` is relative to the assets folder and given without
  // extension (".json" or ".txt" is tried, then the name as it is). Empty files fail too.
  static bool LoadTextFromFile(std::string_view filePath, std::string& content);
  // The same reading without a word in the log, for callers that report the fault themselves.
  static ResourceFault ReadResource(std::string_view filePath, std::string& content);
  // The resource read as a Tiled map, without TiledMap::Init. False when it is missing, empty or
  // cannot be read as a map.
  static bool LoadTileMap(std::string_view filePath, std::optional<TiledMap>& tileMap);

  // Creates or truncates the file and writes `content` and a line end.
  static bool SaveTextFile(std::string_view fileRelativePath, std::string_view content);
  static bool ReadTextFile(std::string_view fileRelativePath, std::string& content);
  // Succeeds when the folder exists afterwards.
  static bool CreateFolder(std::string_view folderPath);
};
