// The settings file as the game checks it at start-up: settings with a valid value store key,
// or an error naming the file.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/settings/build_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  BuildSettings settings;
  std::string error;
  if (BuildSettings::Parse(text, "settings.json", settings, error)) {
    if (!BuildSettings::IsValidValueStoreKey(settings.valueStoreKey)) std::abort();
  } else if (error.find("settings.json") == std::string::npos) {
    std::abort();
  }
  return 0;
}
