#include "bot/bot_hero_record.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace {

// The hero's path is kept this long: longer than the most shadows ever wait.
constexpr double HISTORY_SECONDS = 40.0;
// The record's cells: wider than PATH_FIT, so a place that fits lies in the cell of the shadow or
// one next to it. Cells share buckets; the bucket count is a power of two.
constexpr float CELLS_PER_UNIT = 4.0f;
static_assert(1.0f / CELLS_PER_UNIT > BotHeroRecord::PATH_FIT);
constexpr std::size_t BUCKETS = 4096;
constexpr std::int64_t NO_STEP = -1;

// The cell a coordinate lies in; far or undefined places all share one.
std::int64_t cellOf(float v) {
  const float cell = std::floor(v * CELLS_PER_UNIT);
  return cell > -1.0e9f && cell < 1.0e9f ? static_cast<std::int64_t>(cell) : 0;
}

std::size_t bucketOf(std::int64_t x, std::int64_t y) {
  const auto hash =
      static_cast<std::uint64_t>(x) * 73856093u ^ static_cast<std::uint64_t>(y) * 19349663u;
  return static_cast<std::size_t>(hash & (BUCKETS - 1));
}

float distanceSquared(engine::Vec2 a, engine::Vec2 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy;
}

inline BotHeroRecord::Box merged(const BotHeroRecord::Box& a, const BotHeroRecord::Box& b) {
  return {{std::min(a.low.x, b.low.x), std::min(a.low.y, b.low.y)},
          {std::max(a.high.x, b.high.x), std::max(a.high.y, b.high.y)}};
}

}  // namespace

void BotHeroRecord::Add(double time, engine::Vec2 position) {
  // The oldest step goes once it is past the record's length, making room for this one.
  if (_count > 2 && (*this)[0].time < time - HISTORY_SECONDS) {
    _oldest = (_oldest + 1) % _capacity;
    --_count;
    ++_firstNumber;
  }
  if (_count == _capacity) {
    // Full: grow, the steps laid out oldest first again.
    _capacity = std::max<std::size_t>(64, _capacity * 2);
    std::vector<Step> grown(2 * _capacity);
    for (std::size_t i = 0; i < _count; ++i) grown[i] = grown[i + _capacity] = (*this)[i];
    _history = std::move(grown);
    _oldest = 0;
    // Room for a block more than the record holds, so that a block's place in the ring comes
    // round again only once all of its steps are gone.
    _blocks.resize(std::bit_ceil(_capacity / BLOCK + 2));
    for (std::size_t i = 0; i < _count; ++i) {
      addToBlock(_firstNumber + static_cast<std::int64_t>(i), (*this)[i].position, i == 0);
    }
  }
  if (_bucketNewest.empty()) _bucketNewest.assign(BUCKETS, NO_STEP);
  std::int64_t& newest = _bucketNewest[bucketOf(cellOf(position.x), cellOf(position.y))];
  const std::size_t at = (_oldest + _count) % _capacity;
  _history[at] = _history[at + _capacity] = {time, position, newest};
  newest = _firstNumber + static_cast<std::int64_t>(_count);
  addToBlock(newest, position, false);
  ++_count;
}

void BotHeroRecord::Clear() {
  _oldest = 0;
  _count = 0;
  _firstNumber = 0;
  std::fill(_bucketNewest.begin(), _bucketNewest.end(), NO_STEP);
}

void BotHeroRecord::addToBlock(std::int64_t number, engine::Vec2 position, bool first) {
  Box& box = blockOf(number);
  box =
      first || number % BLOCK == 0 ? Box{position, position} : merged(box, Box{position, position});
}

std::size_t BotHeroRecord::FirstAfter(double time) const {
  std::size_t low = 0;
  std::size_t high = _count;
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if ((*this)[middle].time < time) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

std::size_t BotHeroRecord::FirstAfter(double time, std::size_t hint) const {
  // The answer is most often the hint or a step next to it.
  std::size_t at = std::min(hint, _count);
  for (int moves = 0; moves < 4; ++moves) {
    if (at > 0 && (*this)[at - 1].time >= time) {
      --at;
    } else if (at < _count && (*this)[at].time < time) {
      ++at;
    } else {
      return at;
    }
  }
  return FirstAfter(time);
}

std::optional<engine::Vec2> BotHeroRecord::PlaceAt(double time) const {
  std::size_t cursor = FirstAfter(time);
  return PlaceAt(time, cursor);
}

std::optional<engine::Vec2> BotHeroRecord::PlaceAt(double time, std::size_t& cursor) const {
  if (_count == 0 || time < (*this)[0].time || time > (*this)[_count - 1].time) {
    return std::nullopt;
  }
  while (cursor < _count && (*this)[cursor].time < time) ++cursor;
  return Between(time, cursor);
}

std::optional<float> BotHeroRecord::BestLag(engine::Vec2 at, double now) const {
  constexpr float FIT = PATH_FIT * PATH_FIT;
  std::optional<float> best;
  if (_bucketNewest.empty()) return best;
  // The nearest place that fits; of equally near ones, the latest.
  float bestDistance = FIT;
  std::int64_t bestNumber = NO_STEP;
  const std::int64_t cellX = cellOf(at.x);
  const std::int64_t cellY = cellOf(at.y);
  std::array<std::size_t, 9> searched{};
  std::size_t searchedCount = 0;
  for (std::int64_t y = cellY - 1; y <= cellY + 1; ++y) {
    for (std::int64_t x = cellX - 1; x <= cellX + 1; ++x) {
      const std::size_t bucket = bucketOf(x, y);
      const auto end = searched.begin() + static_cast<std::ptrdiff_t>(searchedCount);
      if (std::find(searched.begin(), end, bucket) != end) continue;
      searched[searchedCount++] = bucket;
      for (std::int64_t number = _bucketNewest[bucket]; number >= _firstNumber;
           number = numbered(number).older) {
        const Step& seen = numbered(number);
        const float lag = static_cast<float>(now - seen.time);
        if (lag < MIN_LAG) continue;
        const float distance = distanceSquared(seen.position, at);
        if (distance < bestDistance || (best && distance == bestDistance && number > bestNumber)) {
          bestDistance = distance;
          bestNumber = number;
          best = lag;
        }
      }
    }
  }
  return best;
}

BotHeroRecord::Box BotHeroRecord::Around(std::size_t from, double until) const {
  // Each block's last step, as an index into the record, from the block of `from` on.
  std::int64_t index = (_firstNumber + static_cast<std::int64_t>(from)) / BLOCK;
  auto end = static_cast<std::size_t>((index + 1) * BLOCK - 1 - _firstNumber);
  const Step* steps = &(*this)[0];
  Box box = block(index);
  while (end < _count - 1 && steps[end].time < until) {
    box = merged(box, block(++index));
    end += BLOCK;
  }
  return box;
}
