#pragma once

#include <string>
#include <vector>

#include "bus/vek_event_observer.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

struct BurstStyle;
class CameraKick;
class HitStop;
class ParticlePool;
class ScreenFlash;

// Answers what the run announces on the bus with something to see: sparks for a pickup the
// hero takes, dust on a landing, a flash, stars and a freeze-frame on a hit, a shimmer when a
// shadow wakes and shards when it dies, and the boss's entrance (the screen darkens, the camera
// rumbles, the boss's card rises). It only reads what the events carry and never changes the
// run, except for the freeze-frame, which stops game time for a few frames after a hit the
// hero survives (a hit that ends the last life already stops it).
class GameEffects : public engine::Component, public IVekEventObserverEx {
 public:
  // Frames a hit the hero survives freezes the world for.
  static constexpr int HIT_STOP_FRAMES = 5;
  // A fall shorter than this (seconds) lands without dust: steps and small hops stay quiet.
  static constexpr float DUST_MIN_FALL = 0.2f;

  // Scene data; each part may be missing, and its moments are then left out.
  engine::Handle<ParticlePool> _Particles;
  engine::Handle<CameraKick> _CameraKick;
  engine::Handle<HitStop> _HitStop;
  engine::Handle<ScreenFlash> _Flash;

  const std::vector<std::string>& InterestedEvents() const override;
  bool OnEvent(const IVekEvent& eventData) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void onPickupDead(const IVekEvent& eventData);
  void onLand(const IVekEvent& eventData);
  void onHit(const IVekEvent& eventData);
  void onBossBorn();
  // A burst at the event's actor, `rise` units above its feet.
  void burstAt(const IVekEvent& eventData, const BurstStyle& style, float rise);

  bool _registered = false;
};
