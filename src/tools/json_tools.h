#pragma once

// Includes nlohmann/json: include this only where objects are built from JSON files.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "tools/io_tools.h"

namespace ZuGame {

// Builds objects from JSON text resources. T is read with nlohmann's from_json (and written with
// to_json for overriding).
class JsonTools {
 public:
  // A new T read from the resource; absent, with the reason in the log, when the resource is
  // missing or empty or does not read as a T.
  template <typename T>
  static std::optional<T> CreateObjectFromJsonFile(std::string_view jsonPath) {
    std::optional<T> result;
    std::string text;
    IOTools::LoadTextFromFile(jsonPath, text);
    if (!text.empty()) {
      try {
        result = nlohmann::json::parse(text).get<T>();
      } catch (const nlohmann::json::exception& error) {
        engine::Log::Warning("{}: {}", jsonPath, error.what());
      }
    } else {
      engine::Log::Warning("Can't or Empty file: {}", jsonPath);
    }
    if (!result) engine::Log::Warning("Failed to Parse json to object: {}", jsonPath);
    return result;
  }

  // Overwrites the fields of `object` whose members the resource names, nested objects member by
  // member. `object` is unchanged when the resource is missing, empty or does not read as a T.
  template <typename T>
  static void OverrideObjectWithJsonFile(std::string_view jsonPath, T& object) {
    std::string text;
    if (!IOTools::LoadTextFromFile(jsonPath, text)) return;
    try {
      nlohmann::json merged = object;
      merged.update(nlohmann::json::parse(text), true);
      object = merged.get<T>();
    } catch (const nlohmann::json::exception& error) {
      engine::Log::Warning("Failed to override object with json: {}: {}", jsonPath, error.what());
    }
  }
};

}  // namespace ZuGame
