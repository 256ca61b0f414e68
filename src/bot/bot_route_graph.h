#pragma once

#include <optional>
#include <vector>

#include "bot/bot_world_view.h"

// The ways between the floors of a stage as the bot sees them, by the moves a player makes
// surely: up, a jump onto a floor of the next row above or a jump and the air jump onto one of
// the second, where the two overlap (the platforms are one-way, the hero rises through them);
// down, walking off a floor's end and falling onto the highest floor below the spot just past
// it; round, walking off the stage's edge onto the floor of the same row at the other edge (or
// falling there). A wall standing at a floor's end closes that end: nobody walks off through it.
// Jumps across gaps reach more, so a floor reached here is surely reachable.
class BotRouteGraph {
 public:
  // How a step leaves a floor: jumping up, or walking off its left or right end.
  enum class Move { UP, LEFT, RIGHT };
  struct Step {
    Move move = Move::UP;
    // The floor the step lands on (an index into the view's floors).
    std::size_t floor = 0;
  };

  // Rows of the stage are this far apart; a floor this much higher than another is one row up.
  static constexpr float ROW_HEIGHT = 1.2f;

  // Rebuilds the ways from the view's floors, walls and edges; given the same ones as last time
  // it keeps the ways (and the last search) as they are.
  void Build(const BotWorldView& view);
  // The floor whose top the feet at `at` are on or hover just above (within `reach`), the
  // highest below them; past every floor's ends, one the hero's body still overhangs from its
  // end; none outside them all. A piece lying on a longer floor of its row counts as that floor.
  std::optional<std::size_t> FloorAt(engine::Vec2 at, float reach) const;
  // Whether `to` can be reached from `from`.
  bool Reaches(std::size_t from, std::size_t to) const;
  // The first step of a shortest way from `from` to `to`; none when there is no way or they are
  // the same floor.
  std::optional<Step> FirstStep(std::size_t from, std::size_t to) const;

 private:
  // The floor a fall at x from height `below` lands on: the highest whose top is under it.
  std::optional<std::size_t> landing(float x, float below) const;
  std::optional<std::size_t> floorAt(engine::Vec2 at, float reach, float overhang) const;
  bool walledEnd(std::size_t floor, int direction) const;
  std::optional<std::size_t> stepOff(std::size_t from, int direction) const;
  // Breadth-first from `from`: each floor's first step on a shortest way there.
  void search(std::size_t from) const;

  std::vector<BotWorldView::Floor> _floors;
  std::vector<BotWorldView::Wall> _walls;
  // The floor each one counts as: itself, or the longer floor of its row that it lies on.
  std::vector<std::size_t> _alias;
  float _left = 0.0f;
  float _right = 0.0f;
  std::vector<std::vector<Step>> _ways;
  // The last search, kept: the bot asks about one floor many times a frame.
  mutable std::optional<std::size_t> _searchedFrom;
  mutable std::vector<std::optional<Step>> _firstSteps;
  mutable std::vector<bool> _reached;
  // The floors of the search still to look from, in order.
  mutable std::vector<std::size_t> _open;
};
