#include "actors/state_recorder.h"

#include <algorithm>

#include "actors/hero_actor.h"
#include "engine/core/node.h"
#include "engine/core/time.h"

namespace {

// How many records ahead of the oldest to fetch: a few cache lines' worth.
constexpr std::size_t PREFETCH_AHEAD = 8;

}  // namespace

void StateRecorder::SetTargetHero(HeroActor* hero) {
  _hero = hero;
}

void StateRecorder::Start() {
  if (!_hero) _hero = GetComponent<HeroActor>();
}

void StateRecorder::FixedUpdate() {
  if (!_startRecording) return;
  HeroActor* hero = _hero.Get();
  if (hero == nullptr) return;
  if (_count == _records.size()) {
    // Full: lay the records out again from the oldest, in twice the room.
    std::vector<HeroStateRecord> grown;
    grown.reserve(std::max<std::size_t>(64, _records.size() * 2));
    for (std::size_t i = 0; i < _count; ++i) grown.push_back(_records[ringIndex(i)]);
    grown.resize(grown.capacity());
    _records = std::move(grown);
    _head = 0;
  }
  _records[ringIndex(_count)] = {static_cast<float>(engine::Time::time()), hero->CurrentState()};
  ++_count;
}

std::size_t StateRecorder::ringIndex(std::size_t fromHead) const {
  const std::size_t at = _head + fromHead;
  return at < _records.size() ? at : at - _records.size();
}

std::optional<HeroStateRecord> StateRecorder::PopRecord() {
  if (_count == 0) return std::nullopt;
  const HeroStateRecord oldest = _records[_head];
  if (++_head == _records.size()) _head = 0;
  // The oldest records were written seconds ago and have left the cache: the ones popped in the
  // next steps are fetched now, so the shadow never waits on memory for its step.
  __builtin_prefetch(&_records[ringIndex(PREFETCH_AHEAD)]);
  --_count;
  return oldest;
}
