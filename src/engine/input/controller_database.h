#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Controller mappings a player adds to SDL's built-in ones: a `gamecontrollerdb.txt` in the
// community format ("GUID,name,a:b0,leftx:a0,...,platform:Linux,", one controller a line, `#`
// comments) put into the data folder. Mappings from the SDL_GAMECONTROLLERCONFIG environment
// variable stay in force over the file's: SDL ranks them above every mapping added here.
class ControllerDatabase {
 public:
  static constexpr std::string_view FILE_NAME = "gamecontrollerdb.txt";

  struct Report {
    int added = 0;  // lines SDL took (one the environment outranks changes nothing)
    int bad = 0;    // lines skipped as malformed
    // The first bad lines, as "line N: why", joined by "; ".
    std::string problems;
    // Set when the file exists but cannot be read.
    std::string readError;
  };

  // Adds the data folder's file when there is one, with one log line: the count taken, or a
  // warning naming the file and its first bad lines. Never fails. Legal once SDL's game
  // controller subsystem is up.
  static void AddFromDataFolder();
  // Adds the file's mappings for this platform (lines naming another platform are skipped);
  // malformed lines are skipped and counted. Legal once SDL's game controller subsystem is up.
  static Report AddFromFile(const std::filesystem::path& file);
  // Why the line is no controller mapping, or empty when it is one. Unknown element names pass
  // (newer databases name buttons an older SDL does not have; SDL skips those elements).
  static std::string ProblemWith(std::string_view line);
};

}  // namespace engine
