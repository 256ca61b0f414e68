#pragma once

#include <string>

// A custom property of a Tiled map, layer or tile set. Tiled writes its name as "name"; every
// value is kept as text.
struct TiledProperty {
  std::string key;
  std::string value;
};
