#pragma once

#include <ctime>
#include <filesystem>

namespace engine {

// "<folder>/screen_<width>x<height>_<yyyy-MM-dd_HH-mm-ss>.png" for a screenshot of a screen of
// that size taken at that local time; "..._<n>.png" (n from 2) when that file already exists, so
// screenshots taken within one second keep each other.
std::filesystem::path ScreenshotFileName(const std::filesystem::path& folder, int width, int height,
                                         const std::tm& localTime);

}  // namespace engine
