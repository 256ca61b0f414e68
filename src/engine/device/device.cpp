/*
 * Answers questions about language, window size, version and data folder from one process-wide
 * state, the environment and the user database. An override held in that state is looked at first,
 * and the environment is read anew at each call that gets past it. Nothing here locks the state.
 */
#include "engine/device/device.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "engine/core/version.h"

namespace engine {
namespace {

constexpr int DEFAULT_SCREEN_WIDTH = 1136;
constexpr int DEFAULT_SCREEN_HEIGHT = 640;

struct DeviceState {
  std::optional<SystemLanguage> languageOverride;
  int screenWidth = DEFAULT_SCREEN_WIDTH;
  int screenHeight = DEFAULT_SCREEN_HEIGHT;
  std::filesystem::path dataFolderOverride;
};

// The first call registers, once, a callback that puts every field back to its default. The
// callback can name the static without capturing it, but must not run before this initialiser has
// returned, since it assigns to the finished object.
DeviceState& State() {
  static DeviceState state = [] {
    ProcessState::OnReset([] { state = DeviceState{}; });
    return DeviceState{};
  }();
  return state;
}

// Unset and empty variables look the same to the callers. The view points into the environment
// itself, so it must not be kept across a change of that variable.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view{} : std::string_view(value);
}

std::filesystem::path HomeFolder() {
  if (std::string_view home = Environment("HOME"); !home.empty()) return std::string(home);
  // The user database stands in when HOME is unset or empty. The entry lies in storage that a
  // later getpwuid call may overwrite; the returned path holds its own copy.
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return std::filesystem::current_path();
}

}  // namespace

SystemLanguage Device::Language() {
  if (State().languageOverride) return *State().languageOverride;
  // The first variable with a value decides, even when it names no known language: LC_ALL=C with
  // LANG=de_DE gives UNKNOWN, not GERMAN.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string_view value = Environment(variable); !value.empty()) {
      return LanguageFromLocale(value);
    }
  }
  return SystemLanguage::UNKNOWN;
}

bool Device::SetLanguageOverride(std::string_view code) {
  const SystemLanguage language = LanguageFromLocale(code);
  if (language == SystemLanguage::UNKNOWN) return false;
  State().languageOverride = language;
  return true;
}

void Device::ClearLanguageOverride() {
  State().languageOverride.reset();
}

int Device::ScreenWidth() {
  return State().screenWidth;
}
int Device::ScreenHeight() {
  return State().screenHeight;
}

void Device::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1) return;
  State().screenWidth = width;
  State().screenHeight = height;
}

std::string_view Device::ApplicationVersion() {
  return APPLICATION_VERSION;
}

std::filesystem::path Device::DataFolderLocation() {
  if (!State().dataFolderOverride.empty()) return State().dataFolderOverride;
  // The XDG base directory rules ignore a relative XDG_DATA_HOME.
  const std::filesystem::path xdgDataHome(std::string(Environment("XDG_DATA_HOME")));
  // An unset variable gives an empty path, which is not absolute either, so it also falls through
  // to the home folder.
  if (xdgDataHome.is_absolute()) return xdgDataHome / "drellin";
  return HomeFolder() / ".local" / "share" / "drellin";
}

std::optional<std::filesystem::path> Device::PersistentDataPath() {
  // Made sure of at every call: a test or the player may have removed it meanwhile.
  std::filesystem::path folder = DataFolderLocation();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The path may already be taken by something other than a folder; this check makes sure that
  // ends as an error, whatever create_directories reported.
  if (!error && !std::filesystem::is_directory(folder, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) {
    Log::Error("Cannot create the data folder {}: {}", folder.string(), error.message());
    return std::nullopt;
  }
  return folder;
}

void Device::SetDataFolderOverride(std::filesystem::path folder) {
  State().dataFolderOverride = std::move(folder);
}

}  // namespace engine
