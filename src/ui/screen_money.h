#pragma once

#include <string>

// What the in-game screens show as the player's money: the run's current money (saved money
// plus the score not yet banked), in plain decimal; "0" outside a run.
std::string CurrentMoneyText();
