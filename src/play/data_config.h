#pragma once

#include <cstdint>
#include <vector>

#include "bus/singleton_component.h"
#include "play/hero_data.h"
#include "play/hero_shop_data.h"

// The game's static data: the hero catalogue, the shop's entries and the retry price. The first
// one survives scene changes; the copy each later scene brings destroys itself.
class DataConfig : public SingletonComponent<DataConfig> {
 public:
  static constexpr std::int32_t DEFAULT_RETRY_PRICE = 20;

  std::vector<HeroData> _Heros;
  std::vector<HeroShopData> _HerosInShop;
  // Coins for one retry.
  std::int32_t _RetryPrice = DEFAULT_RETRY_PRICE;

  // The retry price of the scene's data, or DEFAULT_RETRY_PRICE when there is none.
  static std::int32_t CurrentRetryPrice();

  // A copy of the first hero with that id, or an empty record.
  HeroData GetHeroData(std::int32_t heroId) const;
  // The first shop entry with that id, or an entry with id 0.
  HeroShopData GetHeroShopData(std::int32_t heroId) const;

  void Awake() override;
};
