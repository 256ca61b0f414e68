#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/vec.h"

// The hero's path over the last seconds as the bot saw it, a step a frame, oldest first. A live
// shadow walks the same path a fixed time behind the hero: the record tells how far behind from
// where the shadow is, and where it will be.
class BotHeroRecord {
 public:
  struct Step {
    double time = 0.0;
    engine::Vec2 position;
    // The number of the step before it in the same bucket of places; -1 when it is the first.
    std::int64_t older = -1;
  };
  struct Box {
    engine::Vec2 low;
    engine::Vec2 high;
  };

  // A shadow is on the hero's path when it is this close to where the hero was; it never runs
  // closer behind than MIN_LAG.
  static constexpr float PATH_FIT = 0.12f;
  static constexpr float MIN_LAG = 0.3f;

  // Adds the hero's place at `time`, later than the last step's; the oldest step goes once it is
  // older than the record keeps.
  void Add(double time, engine::Vec2 position);
  void Clear();

  std::size_t Count() const { return _count; }
  // The i-th step, oldest first.
  const Step& operator[](std::size_t i) const { return _history[_oldest + i]; }
  // Steps are numbered in the order they were recorded: the number of the oldest one kept.
  std::int64_t FirstNumber() const { return _firstNumber; }
  // The index of the first step at or after `time` (the count when there is none); the same,
  // looked for first round `hint`.
  std::size_t FirstAfter(double time) const;
  std::size_t FirstAfter(double time, std::size_t hint) const;
  // The hero's position at `time`, between two recorded frames; none outside the record. The
  // second is for times asked in order: `cursor` is moved on to the first step at or after `time`.
  std::optional<engine::Vec2> PlaceAt(double time) const;
  std::optional<engine::Vec2> PlaceAt(double time, std::size_t& cursor) const;
  // The steps, oldest first, in one piece (while the record holds any).
  const Step* Steps() const { return &_history[_oldest]; }
  // The hero's position at `time`, within the record, with `low` the first step at or after it.
  engine::Vec2 Between(double time, std::size_t low) const { return Between(Steps(), time, low); }
  // The same over the record's steps.
  static engine::Vec2 Between(const Step* steps, double time, std::size_t low) {
    if (low == 0) return steps[0].position;
    const Step& a = steps[low - 1];
    const Step& b = steps[low];
    const float f = static_cast<float>((time - a.time) / (b.time - a.time));
    // A jump between two frames is the stage's edge, crossed: no point lies between.
    if (std::abs(b.position.x - a.position.x) > 1.0f) return f < 0.5f ? a.position : b.position;
    return engine::Vec2{a.position.x + (b.position.x - a.position.x) * f,
                        a.position.y + (b.position.y - a.position.y) * f};
  }
  // How long before `now` the hero was nearest `at` (the latest of equally near moments), at
  // least MIN_LAG ago and within PATH_FIT; none when it never was.
  std::optional<float> BestLag(engine::Vec2 at, double now) const;
  // A box round the places of the steps from `from` on to the first one at or after `until`
  // (which must lie within the record); it may take in a few steps more on either side.
  Box Around(std::size_t from, double until) const;

 private:
  // The step numbered `number` (still kept).
  const Step& numbered(std::int64_t number) const {
    return (*this)[static_cast<std::size_t>(number - _firstNumber)];
  }
  Box& blockOf(std::int64_t number) {
    return _blocks[static_cast<std::size_t>(number / BLOCK) & (_blocks.size() - 1)];
  }
  const Box& block(std::int64_t index) const {
    return _blocks[static_cast<std::size_t>(index) & (_blocks.size() - 1)];
  }
  // Puts the step numbered `number` in its block's box: the block's first when `first`.
  void addToBlock(std::int64_t number, engine::Vec2 position, bool first);

  // The record is cut into blocks of this many steps, each with the box round its places.
  static constexpr std::int64_t BLOCK = 8;

  // A ring of the steps: _count of them from _oldest on, wrapping round after _capacity. Each
  // step is kept twice, at its place in the ring and _capacity on, so the steps from _oldest on
  // lie in one piece. It grows while the record is shorter than it keeps and never shrinks, so it
  // allocates nothing once it has its size.
  std::vector<Step> _history;
  std::size_t _capacity = 0;
  std::size_t _oldest = 0;
  std::size_t _count = 0;
  std::int64_t _firstNumber = 0;
  // The places the hero went, in square cells hashed into buckets: the newest step in each
  // bucket, which links to the one before (the links run from new to old, so those of steps no
  // longer kept end the walk). A shadow's place is looked up in the cells around it only.
  std::vector<std::int64_t> _bucketNewest;
  // The box round the places of each block (numbered from a multiple of BLOCK on), in a ring of
  // a power of two of them; a block whose oldest steps are gone keeps them in its box.
  std::vector<Box> _blocks;
};
