#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/device/system_language.h"

namespace engine {

// What the game asks of the device it runs on. Process-wide state: start-up sets the overrides
// from the command line and the window reports its size.
class Device {
 public:
  // The override if one is set, else the language of LC_ALL, LC_MESSAGES or LANG (the first one
  // set and not empty, as POSIX looks them up).
  static SystemLanguage Language();
  // Sets the language the game sees (`--lang zh|zh-tw|en`, or any locale name). Returns false
  // and keeps the current override when the code names no known language.
  static bool SetLanguageOverride(std::string_view code);
  static void ClearLanguageOverride();

  // Always false: the game runs on desktops here.
  static bool IsMobilePlatform() { return false; }

  // The size of the game's window in pixels; 1136 x 640 until the window reports its own.
  static int ScreenWidth();
  static int ScreenHeight();
  // Sizes below one pixel (a minimised window) are ignored.
  static void SetScreenSize(int width, int height);

  static std::string_view ApplicationVersion();

  // Where saved data lives: the override if set, else $XDG_DATA_HOME/drellin (when absolute) or
  // ~/.local/share/drellin. Does not touch the disk.
  static std::filesystem::path DataFolderLocation();
  // The data folder, created with its parents when missing. Absent, with an error in the log
  // naming the folder and the reason, when it cannot be created.
  static std::optional<std::filesystem::path> PersistentDataPath();
  // `--data-dir`: the folder itself is used, without a "drellin" below it. Empty clears.
  static void SetDataFolderOverride(std::filesystem::path folder);
};

}  // namespace engine
