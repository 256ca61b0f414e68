#pragma once

class HeroActor;

// What the counter asks of a live shadow. ShadowActor implements it: DelayMove and
// StartFollowHero come with MobActor, Dead with Actor.
class IShadowActor {
 public:
  virtual ~IShadowActor() = default;
  // Seconds by which each live shadow spaces the start of the next one.
  virtual float DelayMove() const = 0;
  virtual void StartFollowHero(HeroActor* hero, float delay) = 0;
  virtual void Dead() = 0;
};
