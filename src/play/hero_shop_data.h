#pragma once

#include <cstdint>

// One entry of the hero shop.
struct HeroShopData {
  std::int32_t HeroId = 0;
};
