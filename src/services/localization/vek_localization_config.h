#pragma once

#include <string>
#include <vector>

// The shapes of the localisation tables: one resource per key, with one value per supported
// language, in the order of the manager's supported languages.
struct VekLocalizationConfig {
  template <typename R>
  struct LocalizedResource {
    std::string Key;
    std::vector<R> ResourceValues;
  };

  // A text per language.
  struct StringResource : LocalizedResource<std::string> {
    const std::vector<std::string>& Values() const { return ResourceValues; }
  };

  // A picture per language, by sprite name.
  struct TextrueResource : LocalizedResource<std::string> {
    const std::vector<std::string>& Values() const { return ResourceValues; }
  };
};
