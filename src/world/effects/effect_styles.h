#pragma once

#include "world/effects/burst_style.h"

// The bursts of a run, one per moment, drawn by the effects atlas ("fx_*" sprites).
namespace EffectStyles {

// Gold sparks flying up and out of a coin the hero takes.
const BurstStyle& CoinSparks();
// The larger shower of a treasure, a bonus or a power-up taken.
const BurstStyle& PrizeSparks();
// Dust kicked sideways from under the hero's feet on a landing.
const BurstStyle& LandingDust();
// Pale twinkles rising around a shadow that wakes.
const BurstStyle& WakeShimmer();
// Dark shards scattering from a shadow (or any mob) as it dies.
const BurstStyle& DeathShards();
// Bright stars bursting from the hero as it is hit.
const BurstStyle& HitStars();

}  // namespace EffectStyles
