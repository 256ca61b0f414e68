#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "actors/hero_state_record.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

class HeroActor;

// Records the hero's state every physics step while switched on, first in first out. A shadow
// consumes one record per step once its wait is over, so it runs as many steps behind the hero as
// were recorded during the wait. The queue is kept while recording is off.
class StateRecorder : public engine::Component {
 public:
  HeroActor* TargetHero() const { return _hero.Get(); }
  void SetTargetHero(HeroActor* hero);
  void StartRecord(bool v = true) { _startRecording = v; }
  bool IsRecording() const { return _startRecording; }

  // The oldest record, taken off the queue; none when the queue is empty.
  std::optional<HeroStateRecord> PopRecord();
  std::size_t RecordCount() const { return _count; }

  // Without a hero set, takes the HeroActor on its own node.
  void Start() override;
  void FixedUpdate() override;

 private:
  // Where the record `fromHead` places after the oldest lies in the ring (less than twice its
  // size on).
  std::size_t ringIndex(std::size_t fromHead) const;

  engine::Handle<HeroActor> _hero;
  bool _startRecording = false;
  // A ring: _count records from _head on, wrapping; it grows by doubling and never shrinks, so
  // steady recording allocates nothing.
  std::vector<HeroStateRecord> _records;
  std::size_t _head = 0;
  std::size_t _count = 0;
};
