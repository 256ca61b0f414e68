/*
 * Loads one JSON file per supported language, checks that their keys agree and merges them into
 * one resource per key. A lookup goes from key to resource through a hash index, then from
 * language to a position in that resource's values. Both steps depend on order: the values follow
 * _SupportLanguages, and the index must be rebuilt whenever _Strings changes, which SetStrings
 * does.
 */
#include "services/localization/vek_localization_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/asset_paths.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view TEXTS_FOLDER = "texts";

// One language's file as key -> text, in key order.
bool readTexts(const std::filesystem::path& file, std::map<std::string, std::string>& out,
               std::string& error) {
  std::ifstream input(file, std::ios::binary);
  if (!input) {
    error = file.string() + ": cannot be read";
    return false;
  }
  std::stringstream text;
  text << input.rdbuf();
  // With exceptions turned off, malformed text comes back as a discarded value, which is tested
  // next, instead of throwing.
  const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
  if (root.is_discarded()) {
    error = file.string() + ": the text is not valid JSON";
    return false;
  }
  if (!root.is_object()) {
    error = file.string() + ": not a JSON object of texts by key";
    return false;
  }
  for (const auto& [key, value] : root.items()) {
    if (!value.is_string()) {
      error = file.string() + ": the value of \"" + key + "\" is not a text";
      return false;
    }
    out.emplace(key, value.get<std::string>());
  }
  return true;
}

// The first key of `have` that `other` lacks, if any.
const std::string* firstMissing(const std::map<std::string, std::string>& have,
                                const std::map<std::string, std::string>& other) {
  for (const auto& entry : have) {
    if (other.find(entry.first) == other.end()) return &entry.first;
  }
  return nullptr;
}

}  // namespace

VekLocalizationManager& VekLocalizationManager::Shared() {
  return *Singleton<VekLocalizationManager>::Instance();
}

bool VekLocalizationManager::Init() {
  // Init succeeds even if loading fails, so the failure has to be read from LoadError() and not
  // from the result.
  Load(engine::AssetPaths::Resolve(TEXTS_FOLDER), _loadError);
  return true;
}

std::string VekLocalizationManager::FileNameOf(engine::SystemLanguage language) {
  switch (language) {
    case engine::SystemLanguage::ENGLISH:
      return "en.json";
    case engine::SystemLanguage::CHINESE_SIMPLIFIED:
      return "zh.json";
    default:
      // A language added to _SupportLanguages also needs a case above, because Load builds its
      // file path from this name.
      return {};
  }
}

bool VekLocalizationManager::Load(const std::filesystem::path& folder, std::string& error) {
  // Everything is read into local tables first, so an early return leaves the live strings and
  // their index untouched.
  std::vector<std::map<std::string, std::string>> tables(_SupportLanguages.size());
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < _SupportLanguages.size(); ++i) {
    files.push_back(folder / FileNameOf(_SupportLanguages[i]));
    if (!readTexts(files[i], tables[i], error)) return false;
  }
  // Comparing each table with the first in both directions proves that all key sets are equal.
  // With keys A and B in en.json and A and C in zh.json, the first check stops at B and blames
  // zh.json; C would be found by the second check once B is there.
  for (std::size_t i = 1; i < tables.size(); ++i) {
    if (const std::string* key = firstMissing(tables[0], tables[i])) {
      error = files[i].string() + ": has no text for \"" + *key + "\", which " +
              files[0].filename().string() + " has";
      return false;
    }
    if (const std::string* key = firstMissing(tables[i], tables[0])) {
      error = files[0].string() + ": has no text for \"" + *key + "\", which " +
              files[i].filename().string() + " has";
      return false;
    }
  }
  std::vector<StringResource> strings;
  if (!tables.empty()) {
    for (const auto& entry : tables[0]) {
      StringResource resource;
      resource.Key = entry.first;
      // The key check above guarantees that at() finds the entry. Values are added in table order,
      // so position 1 holds the text of _SupportLanguages[1].
      for (const auto& table : tables) resource.ResourceValues.push_back(table.at(entry.first));
      strings.push_back(std::move(resource));
    }
  }
  SetStrings(std::move(strings));
  error.clear();
  return true;
}

void VekLocalizationManager::SetStrings(std::vector<StringResource> strings) {
  _Strings = std::move(strings);
  reindex();
}

// The index stores positions in _Strings, so changing that vector without coming through here
// leaves them stale. If two resources share a key, emplace keeps the first.
void VekLocalizationManager::reindex() {
  _stringIndex.clear();
  for (std::size_t i = 0; i < _Strings.size(); ++i) _stringIndex.emplace(_Strings[i].Key, i);
}

// Gives the position of the language's value in each resource. An unsupported language takes the
// position of _DefaultLanguage, which is 0 for English in the initial list, and 0 is also the
// answer if the default is not listed.
std::size_t VekLocalizationManager::languageIndex(engine::SystemLanguage language) const {
  auto found = std::find(_SupportLanguages.begin(), _SupportLanguages.end(), language);
  if (found == _SupportLanguages.end()) {
    found = std::find(_SupportLanguages.begin(), _SupportLanguages.end(), _DefaultLanguage);
  }
  return found == _SupportLanguages.end()
             ? 0
             : static_cast<std::size_t>(found - _SupportLanguages.begin());
}

bool VekLocalizationManager::HasString(std::string_view key) const {
  return _stringIndex.find(std::string(key)) != _stringIndex.end();
}

std::string VekLocalizationManager::GetString(std::string_view key,
                                              engine::SystemLanguage language) const {
  const auto found = _stringIndex.find(std::string(key));
  const std::size_t index = languageIndex(language);
  // SetStrings accepts resources with fewer values than there are languages, so the position is
  // checked. A resource with a single value has no text at position 1, and the lookup falls
  // through to the key.
  if (found != _stringIndex.end() && index < _Strings[found->second].Values().size()) {
    return _Strings[found->second].Values()[index];
  }
  // Reports are counted by key alone, so a key that fails in one language is not logged again for
  // another.
  if (_reportedKeys.insert(std::string(key)).second) {
    engine::Log::Error("No text for the key \"{0}\": the key is shown instead", key);
  }
  return std::string(key);
}
