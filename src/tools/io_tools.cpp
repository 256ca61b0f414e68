/*
 * Reads text from the assets folder and reads, writes and makes folders in the data folder. Every
 * path given by a caller first passes through Inside, which joins it to its folder or refuses it,
 * so no file is opened on a raw path. Resource reads share one routine that returns a fault code,
 * and the logging variant and the tile map loader are built on top of it. The data folder is one
 * process-wide value, which must be set before any data file call can succeed.
 */
#include "tools/io_tools.h"

#include <array>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "tools/tiled_map.h"

namespace {

namespace fs = std::filesystem;

// The first call creates the folder value and registers a callback that empties it again on a
// process reset. The callback is registered once, since a function-local static is initialised
// once.
fs::path& DataFolderStorage() {
  static fs::path folder = [] {
    engine::ProcessState::OnReset([] { folder = fs::path{}; });
    return fs::path{};
  }();
  return folder;
}

// `relative` joined to `folder`, or nothing when it is not a plain path inside the folder.
std::optional<fs::path> Inside(const fs::path& folder, std::string_view relative) {
  // Normalising first folds inner steps, so "a/../b" becomes "b" and is accepted, while
  // "a/../../b" becomes "../b". In a normalised relative path any remaining ".." stands at the
  // front, so checking the first part is enough.
  const fs::path path = fs::path(std::string(relative)).lexically_normal();
  if (relative.empty() || path.has_root_path() || path.has_root_name()) return std::nullopt;
  const auto first = path.begin();
  if (first == path.end() || *first == "..") return std::nullopt;
  return folder / path;
}

std::optional<fs::path> InDataFolder(std::string_view relative, std::string_view action) {
  const fs::path& folder = DataFolderStorage();
  if (folder.empty()) {
    engine::Log::Error("{} [{}] failed: the data folder is not set", action, relative);
    return std::nullopt;
  }
  std::optional<fs::path> path = Inside(folder, relative);
  if (!path) {
    engine::Log::Error("{} [{}] failed: the path leaves the data folder", action, relative);
  }
  return path;
}

// Binary mode keeps line ends as they are stored. When the file does not open, `content` is left
// untouched, so callers clear it themselves or read into a local.
bool ReadWhole(const fs::path& path, std::string& content) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  content.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

// The resource file for a path given without extension.
std::optional<fs::path> FindResource(const fs::path& base) {
  static constexpr std::array<std::string_view, 3> SUFFIXES = {".json", ".txt", ""};
  for (std::string_view suffix : SUFFIXES) {
    fs::path candidate = base;
    // The suffix is appended to the name and never replaces part of it: "level.1" becomes
    // "level.1.json". Array order decides when several files exist, so ".json" wins over ".txt".
    candidate += std::string(suffix);
    std::error_code error;
    if (fs::is_regular_file(candidate, error)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

void IOTools::SetDataFolder(std::filesystem::path folder) {
  DataFolderStorage() = std::move(folder);
}

const std::filesystem::path& IOTools::DataFolder() {
  return DataFolderStorage();
}

// `content` is filled only with NONE and is empty after any fault. A file that exists but cannot
// be opened counts as MISSING.
IOTools::ResourceFault IOTools::ReadResource(std::string_view filePath, std::string& content) {
  content.clear();
  const std::optional<fs::path> base = Inside(engine::AssetPaths::Root(), filePath);
  if (!base) return ResourceFault::OUTSIDE_ASSETS;
  const std::optional<fs::path> file = FindResource(*base);
  std::string text;
  if (!file || !ReadWhole(*file, text)) return ResourceFault::MISSING;
  if (text.empty()) return ResourceFault::EMPTY;
  content = std::move(text);
  return ResourceFault::NONE;
}

bool IOTools::LoadTextFromFile(std::string_view filePath, std::string& content) {
  switch (ReadResource(filePath, content)) {
    case ResourceFault::OUTSIDE_ASSETS:
      engine::Log::Warning("Can't load file: {} (not a path inside the assets folder)", filePath);
      return false;
    case ResourceFault::MISSING:
      engine::Log::Warning("Can't load file: {}", filePath);
      return false;
    case ResourceFault::EMPTY:
      engine::Log::Warning("Possible empty file: {}", filePath);
      return false;
    case ResourceFault::NONE:
      break;
  }
  engine::Log::Debug("load file: {}", filePath);
  engine::Log::Debug("Content:\n{}", content);
  return true;
}

bool IOTools::LoadTileMap(std::string_view filePath, std::optional<TiledMap>& tileMap) {
  tileMap.reset();
  std::string text;
  if (!LoadTextFromFile(filePath, text)) return false;
  tileMap = TiledMap::FromJson(text, filePath);
  return tileMap.has_value();
}

bool IOTools::SaveTextFile(std::string_view fileRelativePath, std::string_view content) {
  const std::optional<fs::path> path = InDataFolder(fileRelativePath, "Save file");
  if (!path) return false;
  std::ofstream file(*path, std::ios::binary | std::ios::trunc);
  if (!file) {
    engine::Log::Error("Open/Create file [{}] failed", path->string());
    return false;
  }
  // The added line end is part of the file, so text saved as "abc" comes back from ReadTextFile as
  // "abc\n".
  file << content << '\n';
  // Closing flushes what is still buffered, so a write that fails late shows up in the check below
  // only after this call.
  file.close();
  if (file.fail()) {
    const std::error_code error(errno, std::generic_category());
    engine::Log::Error("Write to file [{}] failed: \n{}", path->string(), error.message());
    return false;
  }
  return true;
}

bool IOTools::ReadTextFile(std::string_view fileRelativePath, std::string& content) {
  content.clear();
  const std::optional<fs::path> path = InDataFolder(fileRelativePath, "Read file");
  if (!path) return false;
  std::error_code error;
  // An empty file is a success here, unlike in ReadResource.
  if (!fs::is_regular_file(*path, error) || !ReadWhole(*path, content)) {
    content.clear();
    engine::Log::Warning("File not exist: {}", path->string());
    return false;
  }
  return true;
}

bool IOTools::CreateFolder(std::string_view folderPath) {
  const std::optional<fs::path> path = InDataFolder(folderPath, "Create folder");
  if (!path) return false;
  std::error_code error;
  // create_directories also returns false when the folder already exists, so its result is ignored
  // and the check below decides.
  fs::create_directories(*path, error);
  if (!fs::is_directory(*path)) {
    engine::Log::Error("Create folder [{}] failed: {}", path->string(), error.message());
    return false;
  }
  return true;
}
