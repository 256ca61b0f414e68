#pragma once

#include "actors/minion_actor.h"

class HeroActor;

// The speed curse riding on the hero: from its first entry into ALIVE the hero's speed factor is
// CurseValue; its death puts the factor back to 1. Curses do not stack: the factor is set, not
// multiplied, and the first curse to end restores 1.
class CurseActor : public MinionActor {
 public:
  float CurseValue() const { return _curseValue; }
  void SetCurseValue(float value) { _curseValue = value; }
  // The cursed hero is the one the mob attacks (TargetHero).
  void SetTargetHero(HeroActor* hero);

  // Ends the curse first, then dies as a mob.
  void Dead() override;

 protected:
  void onEnterAliveStateFirstTime() override;

 private:
  float _curseValue = 1.0f;
};
