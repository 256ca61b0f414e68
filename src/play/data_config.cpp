/*
 * Finds hero and shop records by scanning in list order and returning copies, so an unknown id
 * gives a default record; the retry price can be asked for without an instance.
 */
#include "play/data_config.h"

void DataConfig::Awake() {
  DestroyExtraObjects(*this);
}

HeroData DataConfig::GetHeroData(std::int32_t heroId) const {
  for (const HeroData& hero : _Heros) {
    if (hero.HeroId == heroId) return hero;
  }
  return {};
}

HeroShopData DataConfig::GetHeroShopData(std::int32_t heroId) const {
  for (const HeroShopData& entry : _HerosInShop) {
    if (entry.HeroId == heroId) return entry;
  }
  return {};
}

std::int32_t DataConfig::CurrentRetryPrice() {
  const DataConfig* config = Instance();
  return config != nullptr ? config->_RetryPrice : DEFAULT_RETRY_PRICE;
}
