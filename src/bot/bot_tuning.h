#pragma once

// The bot's tuned numbers: distances in world units, times in game seconds, costs in units of
// running, in one list apart from the brain that plays by them.
namespace bot_tuning {

// Platform tops closer than this are one row.
inline constexpr float ROW_MERGE = 0.15f;
// How far the hero may stand above or below a floor's top and still be on it.
inline constexpr float STAND_TOLERANCE = 0.2f;
// Half the hero's body width: it still stands on a floor whose end it overhangs by this much.
inline constexpr float HERO_HALF_WIDTH = 0.25f;
// A wall reaching into the hero's height above its feet, past what the feet step over
// (STAND_TOLERANCE), stops it.
inline constexpr float HERO_HEIGHT = 0.9f;
// From the ground jump to the landing on the row above: about 0.35 s up and 0.15 s down with
// the hero's tuned jump and gravity.
inline constexpr float CLIMB_FLIGHT_SECONDS = 0.5f;
// Two rows up, with the air jump at the top of the first: about 0.75 s in the air.
inline constexpr float DOUBLE_CLIMB_FLIGHT_SECONDS = 0.75f;
// Pickups hover up to this high over the floor they are taken from.
inline constexpr float PICKUP_HOVER = 1.0f;
// Landings and take-offs keep this far from a floor's ends, for the error of the flight guess.
inline constexpr float EDGE_MARGIN = 0.3f;
inline constexpr float SCAN_STEP = 0.1f;
// Turning round for a take-off must save this much running, or the bot would dither between
// two take-offs of about the same worth.
inline constexpr float TURN_COST = 1.0f;
// A pickup one row away is worth this many units of running.
inline constexpr float ROW_COST = 3.0f;
// A pickup near a danger is worth this much less.
inline constexpr float DANGER_COST = 6.0f;
inline constexpr float DANGER_NEAR_PICKUP = 1.0f;
// Pickups and spots this close to the boss cost this much more: it flies at the hero.
inline constexpr float BOSS_REACH = 2.5f;
inline constexpr float BOSS_COST = 6.0f;
// Each shadow on the stage makes a shadow killer worth this many units of running more.
inline constexpr float KILLER_PULL = 3.0f;
// The bot does not turn round towards a danger this close on its row.
inline constexpr float TURN_DANGER = 1.5f;
// A change of plan to dodge must put the first touch of a danger off by this many seconds.
inline constexpr float DODGE_GAIN = 0.05f;
// Vertical band of the hero's row in which a danger can touch it.
inline constexpr float DANGER_BAND = 0.8f;
// A landing spot this close to a danger is no landing.
inline constexpr float DANGER_AT_LANDING = 1.0f;
inline constexpr float REACHED = 0.3f;
// A pickup higher than this above the hero's feet is out of reach without a jump.
inline constexpr float PICKUP_REACH = 0.6f;
// A pickup the hero has stood at for this long without taking it (out of reach, or not one the
// hero can take) is left alone for IGNORE_SECONDS.
inline constexpr float HOVER_SECONDS = 1.0f;
inline constexpr float IGNORE_SECONDS = 10.0f;
inline constexpr float SAME_PICKUP = 0.3f;
// Gaps up to this wide are jumped; wider ones are dropped through.
inline constexpr float GAP_JUMP = 1.6f;
// A wander target not reached by then is given up.
inline constexpr float TARGET_SECONDS = 8.0f;
// A pickup chased this long without taking it is left alone for IGNORE_SECONDS: the way the bot
// sees to it does not get there.
inline constexpr float CHASE_SECONDS = 12.0f;
// Pressing a direction while slower than this fraction of the run speed counts as stuck.
inline constexpr float STUCK_SPEED = 0.2f;
inline constexpr float STUCK_JUMP_SECONDS = 0.4f;
inline constexpr float STUCK_TURN_SECONDS = 1.2f;
// After turning round from an obstacle the bot keeps the new way that long, whatever it aims at.
inline constexpr float TURN_HOLD_SECONDS = 1.5f;
// At the top of a climbing jump (vertical speed below this) the air jump is used if needed.
inline constexpr float APEX_SPEED = 0.5f;
inline constexpr float MISSED_ROW = 0.1f;

}  // namespace bot_tuning
