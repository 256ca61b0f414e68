/*
 * Gives every index the same configured marker and start spots; the inherited target position
 * stays the cast position.
 */
#include "actors/summon_fire_trap.h"

engine::Vec3 SummonFireTrap::GetAlertPosition(int /*idx*/) {
  return _AlertPosition;
}

engine::Vec3 SummonFireTrap::GetStartPosition(int /*idx*/) {
  return _StartPosition;
}
