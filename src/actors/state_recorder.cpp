#include "actors/state_recorder.h"

#include "actors/hero_actor.h"
#include "engine/core/node.h"
#include "engine/core/time.h"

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
  _records.push_back({static_cast<float>(engine::Time::time()), hero->CurrentState()});
}

std::optional<HeroStateRecord> StateRecorder::PopRecord() {
  if (_records.empty()) return std::nullopt;
  HeroStateRecord oldest = std::move(_records.front());
  _records.pop_front();
  return oldest;
}
