#include "world/effects/effect_styles.h"

#include <string>

namespace {

std::array<engine::SpriteName, 3> frames(const char* stem) {
  const std::string base(stem);
  return {engine::SpriteName::Of(base + "_0"), engine::SpriteName::Of(base + "_1"),
          engine::SpriteName::Of(base + "_2")};
}

BurstStyle makeCoinSparks() {
  BurstStyle style;
  style.frames = frames("fx_spark");
  // Enough to read as a burst around a coin a third of a unit wide, few enough to stay cheap.
  style.count = 9;
  style.speedMin = 1.4f;
  style.speedMax = 3.0f;
  style.heading = 90.0f;
  style.spread = 110.0f;
  style.gravity = 5.0f;
  style.drag = 1.5f;
  style.lifeMin = 0.35f;
  style.lifeMax = 0.55f;
  style.fadeFrom = 0.55f;
  style.jitter = {0.08f, 0.08f};
  return style;
}

BurstStyle makePrizeSparks() {
  BurstStyle style = makeCoinSparks();
  style.count = 18;
  style.speedMax = 4.0f;
  style.lifeMax = 0.8f;
  style.jitter = {0.25f, 0.2f};
  return style;
}

BurstStyle makeLandingDust() {
  BurstStyle style;
  style.frames = frames("fx_dust");
  // Two low fans, left and right along the ground, that the drag stops within half a unit.
  style.count = 10;
  style.speedMin = 1.2f;
  style.speedMax = 2.6f;
  style.heading = 18.0f;
  style.spread = 16.0f;
  style.bothSides = true;
  style.gravity = 1.0f;
  style.drag = 3.5f;
  style.lifeMin = 0.3f;
  style.lifeMax = 0.45f;
  style.fadeFrom = 0.3f;
  style.jitter = {0.25f, 0.02f};
  return style;
}

BurstStyle makeWakeShimmer() {
  BurstStyle style;
  style.frames = frames("fx_shimmer");
  // A slow rising column that covers the shadow's body (about one unit tall) as it turns live.
  style.count = 12;
  style.speedMin = 0.4f;
  style.speedMax = 1.2f;
  style.heading = 90.0f;
  style.spread = 35.0f;
  style.gravity = -0.5f;
  style.drag = 0.5f;
  style.lifeMin = 0.4f;
  style.lifeMax = 0.7f;
  style.fadeFrom = 0.4f;
  style.jitter = {0.3f, 0.45f};
  return style;
}

BurstStyle makeDeathShards() {
  BurstStyle style;
  style.frames = frames("fx_shard");
  style.count = 14;
  style.speedMin = 1.5f;
  style.speedMax = 3.6f;
  style.heading = 90.0f;
  style.spread = 180.0f;
  style.gravity = 6.0f;
  style.drag = 1.0f;
  style.lifeMin = 0.45f;
  style.lifeMax = 0.75f;
  style.fadeFrom = 0.5f;
  style.jitter = {0.2f, 0.35f};
  return style;
}

BurstStyle makeHitStars() {
  BurstStyle style;
  style.frames = frames("fx_star");
  // A ring round the hero's body that the freeze-frame holds, then flies apart.
  style.count = 10;
  style.startRadius = 0.45f;
  style.speedMin = 2.0f;
  style.speedMax = 4.0f;
  style.heading = 90.0f;
  style.spread = 180.0f;
  style.drag = 3.0f;
  style.lifeMin = 0.25f;
  style.lifeMax = 0.4f;
  style.fadeFrom = 0.4f;
  style.jitter = {0.05f, 0.05f};
  return style;
}

}  // namespace

namespace EffectStyles {

const BurstStyle& CoinSparks() {
  static const BurstStyle style = makeCoinSparks();
  return style;
}
const BurstStyle& PrizeSparks() {
  static const BurstStyle style = makePrizeSparks();
  return style;
}
const BurstStyle& LandingDust() {
  static const BurstStyle style = makeLandingDust();
  return style;
}
const BurstStyle& WakeShimmer() {
  static const BurstStyle style = makeWakeShimmer();
  return style;
}
const BurstStyle& DeathShards() {
  static const BurstStyle style = makeDeathShards();
  return style;
}
const BurstStyle& HitStars() {
  static const BurstStyle style = makeHitStars();
  return style;
}

}  // namespace EffectStyles
