#pragma once

// The draw order of everything the content builds, in one list: a higher order draws in front.
namespace DrawOrder {

// World sprites. The parallax layers count up from LAYER_BASE, far behind everything.
inline constexpr int LAYER_BASE = -300;
// Platforms behind the actors on them.
inline constexpr int PLATFORM = -10;
// Snow drifts just behind the ground, so only their tops show above the ground line.
inline constexpr int SNOW_DRIFT = -6;
// The ground over the platform tiles, so the lowest row, which lies on the ground line, shows as
// the ground itself rather than as a second strip below it; the secret space's walls with it.
inline constexpr int GROUND = -5;
inline constexpr int SECRET_WALL = -5;
// Pickups behind the actors, in front of platforms; their glow just in front of them.
inline constexpr int PICKUP = 5;
inline constexpr int PICKUP_EFFECT = 6;
// The boss's warning signs behind the actors, in front of platforms and pickups.
inline constexpr int SKILL_ALERT = 8;
// A shadow just behind the hero it replays.
inline constexpr int SHADOW = 9;
inline constexpr int HERO = 10;
inline constexpr int HERO_EFFECT = 11;
// The boss and what it sends in front of the hero: they must never hide behind it.
inline constexpr int MINION = 11;
inline constexpr int BOSS = 12;
inline constexpr int CURSE = 13;
// Particles in front of every actor, so a burst never hides behind what made it.
inline constexpr int EFFECT = 14;
// The secret space's cover hides whoever is inside.
inline constexpr int SECRET_COVER = 20;
// The arrows at the view's edges in front of everything in the world.
inline constexpr int EDGE_MARKER = 25;

// Screen canvases. The home menu at the back and its pop-ups in front; the quit question in
// front of those. In a run the heads-up display is in front of the on-screen pad (0), its pop-ups
// in front of it, and the result screen in front of all.
inline constexpr int HOME_SCREEN = 0;
inline constexpr int HOME_POPUP = 10;
inline constexpr int QUIT_PROMPT = 20;
// The run's flashes and the boss's card between the pad and the heads-up display.
inline constexpr int GAME_EFFECTS = 5;
inline constexpr int GAME_PLAY = 10;
inline constexpr int GAME_POPUP = 20;
inline constexpr int RESULT_SCREEN = 30;
// The strip over a replay being watched, in front of every screen.
inline constexpr int WATCH_BANNER = 40;

}  // namespace DrawOrder
