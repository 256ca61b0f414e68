/*
 * Picks a folder for the result card, writes the PNG under an unused name and shortens its path
 * for display. Folder tries the environment, then user-dirs.dirs, then the data folder, and Save
 * gives up if none is found.
 */
#include "screens/share_card.h"

#include <fmt/format.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/device/device.h"
#include "engine/render/image.h"

namespace {

// An unset variable gives an empty path, which is not absolute, so callers fall through to their
// next source.
std::filesystem::path environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path home() {
  return environment("HOME");
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs: a "$HOME/"-relative or absolute path.
std::filesystem::path fromUserDirs() {
  std::filesystem::path config = environment("XDG_CONFIG_HOME");
  if (!config.is_absolute()) config = home() / ".config";
  std::ifstream file(config / "user-dirs.dirs");
  std::string line;
  constexpr std::string_view KEY = "XDG_PICTURES_DIR=\"";
  while (std::getline(file, line)) {
    if (!line.starts_with(KEY) || !line.ends_with('"')) continue;
    // Cuts the 18-character key and the closing quote: "$HOME/Pictures" remains, and dropping its
    // first 5 characters below leaves "/Pictures" to append to the home folder.
    std::string value = line.substr(KEY.size(), line.size() - KEY.size() - 1);
    if (value.starts_with("$HOME")) return home().string() + value.substr(5);
    return value;
  }
  return {};
}

std::string stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0.
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

std::filesystem::path ShareCard::Folder() {
  std::filesystem::path pictures = environment("XDG_PICTURES_DIR");
  if (!pictures.is_absolute()) pictures = fromUserDirs();
  // Passing an error code keeps a missing or unreadable folder from throwing; the check just
  // fails.
  std::error_code failure;
  // The user directories name the home folder for a directory that is switched off.
  const bool usable = pictures.is_absolute() && std::filesystem::is_directory(pictures, failure) &&
                      !std::filesystem::equivalent(pictures, home(), failure);
  if (usable) return pictures;
  return engine::Device::PersistentDataPath().value_or(std::filesystem::path());
}

std::optional<std::filesystem::path> ShareCard::Save(const engine::Image& card,
                                                     std::int32_t score) {
  if (card.Empty()) return std::nullopt;
  const std::filesystem::path folder = Folder();
  if (folder.empty()) return std::nullopt;
  const std::string base = fmt::format("drellin-{}-{}", score, stamp());
  std::filesystem::path file = folder / (base + ".png");
  // A second card with the same score in the same second gets "-2", the next "-3".
  for (int count = 2; std::filesystem::exists(file); ++count) {
    file = folder / fmt::format("{}-{}.png", base, count);
  }
  if (!engine::SavePng(card, file)) return std::nullopt;
  return file;
}

std::string ShareCard::Shown(const std::filesystem::path& file) {
  const std::string text = file.string();
  const std::string homeText = home().string();
  // The slash matters: with home "/home/user", a file under "/home/user2" must not be shortened.
  if (!homeText.empty() && text.starts_with(homeText + "/"))
    return "~" + text.substr(homeText.size());
  return text;
}
