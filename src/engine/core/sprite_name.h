#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A sprite's atlas name, interned: a small id that copies and compares without touching the
// text, so state that names sprites every step (a hero's snapshot, a sprite renderer) allocates
// nothing. Ids stay valid for the whole process; the empty name is id 0.
class SpriteName {
 public:
  SpriteName() = default;
  // The id of a name, interned on first use.
  static SpriteName Of(std::string_view name);

  const std::string& Text() const;
  bool Empty() const { return _id == 0; }
  // The id itself: small and dense (ids count up from 0 as names are interned), so it can index
  // a table.
  std::uint32_t Id() const { return _id; }
  bool operator==(const SpriteName& other) const = default;

 private:
  explicit SpriteName(std::uint32_t id) : _id(id) {}
  std::uint32_t _id = 0;
};

}  // namespace engine
