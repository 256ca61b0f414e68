#include "engine/core/sprite_name.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace engine {
namespace {

// Looks names up by string_view without making a string.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

struct NameTable {
  // A deque keeps every interned text where it is while the table grows.
  std::deque<std::string> texts{std::string()};
  std::unordered_map<std::string, std::uint32_t, NameHash, std::equal_to<>> ids{{"", 0}};
};

NameTable& table() {
  static NameTable instance;
  return instance;
}

}  // namespace

SpriteName SpriteName::Of(std::string_view name) {
  NameTable& names = table();
  auto found = names.ids.find(name);
  if (found != names.ids.end()) return SpriteName(found->second);
  const auto id = static_cast<std::uint32_t>(names.texts.size());
  names.texts.emplace_back(name);
  names.ids.emplace(names.texts.back(), id);
  return SpriteName(id);
}

const std::string& SpriteName::Text() const {
  return table().texts[_id];
}

}  // namespace engine
