/*
 * Builds the screenshot's path from size and time, then probes the disk for a free name.
 */
#include "engine/render/screenshot_name.h"

#include <fmt/format.h>

#include <string>
#include <system_error>

namespace engine {

std::filesystem::path ScreenshotFileName(const std::filesystem::path& folder, int width, int height,
                                         const std::tm& localTime) {
  // Years in std::tm count from 1900 and months from 0: 124 and 0 print as 2024-01.
  const std::string stem =
      fmt::format("screen_{}x{}_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", width, height,
                  localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
  std::filesystem::path path = folder / (stem + ".png");
  std::error_code error;
  // With an error code, a failed check counts as "does not exist" and ends the loop.
  for (int copy = 2; std::filesystem::exists(path, error); ++copy) {
    path = folder / fmt::format("{}_{}.png", stem, copy);
  }
  return path;
}

}  // namespace engine
