#include "engine/render/screenshot_name.h"

#include <fmt/format.h>

#include <string>

namespace engine {

std::filesystem::path ScreenshotFileName(const std::filesystem::path& folder, int width, int height,
                                         const std::tm& localTime) {
  const std::string name =
      fmt::format("screen_{}x{}_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.png", width, height,
                  localTime.tm_year + 1900, localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
  return folder / name;
}

}  // namespace engine
