/*
 * Raises a stage's best score and reports whether it changed.
 */
#include "data/level_data.h"

bool LevelData::UpdateScore(int score) {
  if (BestScore >= score) return false;
  BestScore = score;
  return true;
}
