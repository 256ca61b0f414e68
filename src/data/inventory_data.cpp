/*
 * Holds the player's money and heroes, announcing changes on the bus. Each method that fires
 * changes the data first, so a handler reading the inventory sees the new state. FromJson fills
 * the fields directly and Init is silent too, so loading or resetting notifies nobody.
 */
#include "data/inventory_data.h"

#include <algorithm>

#include "bus/vek_control_center.h"
#include "data/checked_math.h"
#include "data/record_json.h"
#include "engine/core/random.h"

// Appends without clearing, so it belongs on an empty inventory; a second call could list the same
// hero twice.
void InventoryData::Init() {
  const std::int32_t hero = engine::Random::Shared().Range(0, LAST_FIRST_HERO);
  HerosPossessed.push_back(hero);
  HeroInBattle = hero;
}

bool InventoryData::IsHeroPossessed(int heroId) const {
  return std::find(HerosPossessed.begin(), HerosPossessed.end(), heroId) != HerosPossessed.end();
}

void InventoryData::PossessHero(int heroId) {
  // Owning a hero twice would inflate PossessedHeroCount, so a repeat adds nothing and fires
  // nothing.
  if (IsHeroPossessed(heroId)) return;
  HerosPossessed.push_back(heroId);
  VekControlCenter::Instance().FireEvent(EVENT_HERO_POSSESSED, std::int32_t{heroId});
}

void InventoryData::SelectHero(int heroId) {
  HeroInBattle = heroId;
  VekControlCenter::Instance().FireEvent(EVENT_HERO_SELECTED, std::int32_t{heroId});
}

void InventoryData::AddMoney(std::int64_t money) {
  Money = SaturatingAdd(Money, money);
  VekControlCenter::Instance().FireEvent(EVENT_MONEY_CHANGE, Money);
}

void InventoryData::ConsumeMoney(std::int64_t money) {
  // Subtracts directly because negating the smallest 64-bit value would overflow. Consuming 30
  // from 20 leaves -10; callers wanting a limit must check first.
  Money = SaturatingSubtract(Money, money);
  VekControlCenter::Instance().FireEvent(EVENT_MONEY_CHANGE, Money);
}

std::string InventoryData::ToJson() const {
  const RecordJson::Json json = {
      {"Money", Money}, {"HerosPossessed", HerosPossessed}, {"HeroInBattle", HeroInBattle}};
  return json.dump();
}

InventoryData InventoryData::FromJson(std::string_view json) {
  const RecordJson::Json object = RecordJson::ParseObject(json, "inventory");
  InventoryData inventory;
  RecordJson::Read(object, "Money", inventory.Money);
  RecordJson::Read(object, "HerosPossessed", inventory.HerosPossessed);
  RecordJson::Read(object, "HeroInBattle", inventory.HeroInBattle);
  return inventory;
}
