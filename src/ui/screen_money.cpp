/*
 * Turns the current game counter's money into label text, read afresh on each call.
 */
#include "ui/screen_money.h"

#include <fmt/format.h>

#include "play/game_counter.h"

std::string CurrentMoneyText() {
  const GameCounter* counter = GameCounter::CurrentGame();
  return fmt::format("{0}", counter != nullptr ? counter->CurrentMoney() : 0);
}
