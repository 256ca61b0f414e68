#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bus/event_names.h"

// Money and heroes of the player. Changes fire their events on the bus; nothing here saves.
class InventoryData {
 public:
  static constexpr std::string_view EVENT_MONEY_CHANGE = InventoryDataEvents::EVENT_MONEY_CHANGE;
  static constexpr std::string_view EVENT_HERO_SELECTED = InventoryDataEvents::EVENT_HERO_SELECTED;
  static constexpr std::string_view EVENT_HERO_POSSESSED =
      InventoryDataEvents::EVENT_HERO_POSSESSED;
  // A new player's first hero is drawn from the heroes the shop sells, 0 to this id.
  static constexpr std::int32_t LAST_FIRST_HERO = 4;

  std::int64_t Money = 0;
  std::vector<std::int32_t> HerosPossessed;
  std::int32_t HeroInBattle = 0;

  // Owns and selects one hero drawn uniformly from 0 to LAST_FIRST_HERO. Fires nothing.
  void Init();
  int PossessedHeroCount() const { return static_cast<int>(HerosPossessed.size()); }
  bool IsHeroPossessed(int heroId) const;
  // Appends a hero not yet owned and fires EVENT_HERO_POSSESSED (body: the id, int32).
  void PossessHero(int heroId);
  // Sets the hero in play, owned or not, and always fires EVENT_HERO_SELECTED (body: int32).
  void SelectHero(int heroId);
  // Both fire EVENT_MONEY_CHANGE with the new Money (int64). Money may go below zero; it stops
  // at the ends of the 64-bit range.
  void AddMoney(std::int64_t money);
  void ConsumeMoney(std::int64_t money);

  // Compact JSON, members in declaration order.
  std::string ToJson() const;
  // Raises DataFormatError for JSON that is not such a record.
  static InventoryData FromJson(std::string_view json);

  bool operator==(const InventoryData&) const = default;
};
