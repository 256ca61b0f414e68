/*
 * Loads the build's settings from a JSON file and keeps one copy for the whole process. Load reads
 * the file, Parse fills and checks a separate object, and SetCurrent moves it into the storage
 * that Current reads. A failure at any step comes before that move.
 */
#include "services/settings/build_settings.h"
#include "engine/core/process_state.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

constexpr char TITLE_SEPARATOR = '|';

// The storage is created on first use, and its initialiser registers the reset hook just once. The
// hook names the static variable directly, so it needs no capture and can run long after this
// call.
BuildSettings& CurrentStorage() {
  static BuildSettings current = [] {
    engine::ProcessState::OnReset([] { current = BuildSettings{}; });
    return BuildSettings{};
  }();
  return current;
}

// A number or null is refused like a missing key, not converted. An empty text passes here.
bool ReadText(const nlohmann::json& root, const char* key, std::string& out, std::string& error,
              const std::string& source) {
  auto found = root.find(key);
  if (found == root.end() || !found->is_string()) {
    error = source + ": \"" + key + "\" is missing or not a text";
    return false;
  }
  out = found->get<std::string>();
  return true;
}

}  // namespace

const BuildSettings& BuildSettings::Current() {
  return CurrentStorage();
}

void BuildSettings::SetCurrent(BuildSettings settings) {
  CurrentStorage() = std::move(settings);
}

// 16 digits, the slash at index 16 and 10 digits make 27. The cast matters because isdigit is
// undefined for negative char values.
bool BuildSettings::IsValidValueStoreKey(const std::string& key) {
  if (key.size() != 27 || key[16] != '/') return false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (i != 16 && !std::isdigit(static_cast<unsigned char>(key[i]))) return false;
  }
  return true;
}

// Needs exactly one bar with text on both sides: "A|B" passes, while "|B", "A|" and "A|B|C" do
// not.
bool BuildSettings::IsValidDisplayTitle(const std::string& title) {
  const std::size_t bar = title.find(TITLE_SEPARATOR);
  return bar != std::string::npos && bar > 0 && bar + 1 < title.size() &&
         title.find(TITLE_SEPARATOR, bar + 1) == std::string::npos;
}

std::string BuildSettings::DisplayTitle(LanguageEnum language) const {
  const std::size_t bar = displayTitle.find(TITLE_SEPARATOR);
  // A title without a bar, such as the empty one before loading, is returned whole.
  if (bar == std::string::npos) return displayTitle;
  return language == LanguageEnum::CHINESE ? displayTitle.substr(0, bar)
                                           : displayTitle.substr(bar + 1);
}

// Writes to out only after every check has passed.
bool BuildSettings::Parse(const std::string& text, const std::string& source, BuildSettings& out,
                          std::string& error) {
  // Blank text would fail as invalid JSON anyway; testing it first gives a clearer message.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    error = source + ": is empty";
    return false;
  }
  // Without exceptions: syntax faults and numbers no double holds (1e999) are both refused here.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = source + ": not a JSON object: the text is not valid JSON";
    return false;
  }
  if (!root.is_object()) {
    error = source + ": not a JSON object";
    return false;
  }
  BuildSettings parsed;
  // The pointers lead into parsed, so the table must be used up before parsed is moved out. Its
  // order decides which bad field is reported first.
  const std::pair<const char*, std::string*> fields[] = {
      {"displayTitle", &parsed.displayTitle},
      {"valueStoreKey", &parsed.valueStoreKey},
      {"valueStoreDefaultKey", &parsed.valueStoreDefaultKey},
      {"bannerAdUnitId", &parsed.bannerAdUnitId},
      {"interstitialAdUnitId", &parsed.interstitialAdUnitId},
      {"analyticsAppKeyAndroid", &parsed.analyticsAppKeyAndroid},
      {"analyticsAppKeyIos", &parsed.analyticsAppKeyIos},
      {"analyticsChannel", &parsed.analyticsChannel},
  };
  for (const auto& [key, target] : fields) {
    if (!ReadText(root, key, *target, error, source)) return false;
  }
  if (!IsValidDisplayTitle(parsed.displayTitle)) {
    error = source + ": \"displayTitle\" must be the Chinese title, \"|\" and the English title";
    return false;
  }
  if (!IsValidValueStoreKey(parsed.valueStoreKey)) {
    error = source + ": \"valueStoreKey\" must be 16 digits, a slash and 10 digits";
    return false;
  }
  // The advert and analytics fields have no such check: they must be present but may be empty.
  if (parsed.valueStoreDefaultKey.empty()) {
    error = source + ": \"valueStoreDefaultKey\" must not be empty";
    return false;
  }
  out = std::move(parsed);
  return true;
}

bool BuildSettings::Load(const std::filesystem::path& file, std::string& error) {
  // Binary mode hands the bytes to the parser without newline translation.
  std::ifstream input(file, std::ios::binary);
  if (!input) {
    error = file.string() + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << input.rdbuf();
  BuildSettings parsed;
  if (!Parse(text.str(), file.string(), parsed, error)) return false;
  SetCurrent(std::move(parsed));
  return true;
}
