#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bus/event_names.h"
#include "bus/singleton_component.h"
#include "bus/vek_event_observer.h"
#include "data/history_data.h"
#include "play/actor_type.h"
#include "play/i_shadow_actor.h"

class GameData;
class HeroActor;

// How the counter reaches what other parts of the game own: the saved account (the
// application's), the retry price (the data configuration's) and the scene's hero. Their owners
// plug them in when they start (GameCounter::SetLinks); tests plug in their own. An unset link
// reads as absent: no account, the scene's data's retry price, no hero.
struct GameCounterLinks {
  std::function<GameData*()> CurrentAccount;  // GameApplication::CurrentAccount
  std::function<std::int32_t()> RetryPrice;   // a price of its own instead of the scene's data
  std::function<HeroActor*()> ActiveHero;     // HeroActor::ActiveHero
};

// The bookkeeper of one run of one stage: score, counts, the live shadows, the retry rule, and
// at the end of the run the banking of the score into the saved account. One lives in the game
// scene; others reach it through CurrentGame(). Changes the screens show are fired on the bus
// with the new value as body: Score, PickupPicked, TreasurePicked and ShadowCount as
// std::int32_t, the run's shadow total and kill counts as std::int64_t.
class GameCounter : public SingletonComponent<GameCounter>,
                    public IVekEventObserverEx,
                    public GameCounterEvents {
 public:
  static GameCounter* CurrentGame() { return Instance(); }
  static void SetLinks(GameCounterLinks links);
  // Coins for a retry: the price link's, else DataConfig::CurrentRetryPrice(). Read at each call.
  static std::int32_t RetryPrice();
  static const GameCounterLinks& Links();

  GameCounter();

  bool Finished() const { return _finished; }
  void SetFinished(bool finished) { _finished = finished; }
  std::int32_t RetryCount() const { return _retryCount; }
  void SetRetryCount(std::int32_t count) { _retryCount = count; }
  bool RewardedAdsPlayed() const { return _rewardedAdsPlayed; }
  void SetRewardedAdsPlayed(bool played) { _rewardedAdsPlayed = played; }
  std::int32_t CurrentLevel() const { return _levelId; }
  void SetCurrentLevel(std::int32_t levelId) { _levelId = levelId; }
  bool NewRecord() const { return _newRecord; }
  void SetNewRecord(bool value) { _newRecord = value; }
  bool NewLevelRecord() const { return _newLevelRecord; }
  void SetNewLevelRecord(bool value) { _newLevelRecord = value; }

  std::int32_t Score() const { return _score; }
  void SetScore(std::int32_t score);
  std::int32_t PickupPicked() const { return _pickupPicked; }
  void SetPickupPicked(std::int32_t count);
  std::int32_t TreasurePicked() const { return _treasurePicked; }
  void SetTreasurePicked(std::int32_t count);
  std::int64_t BossKills() const { return _gameData.BossKills; }
  std::int64_t ShadowKills() const { return _gameData.ShadowKills; }
  // This run's counters, in the record type of the lifetime history.
  const HistoryData& RunHistory() const { return _gameData; }
  // Live shadows, oldest first.
  const std::vector<IShadowActor*>& Shadows() const { return _shadows; }

  // The saved money plus, until the run is finished, the score not yet banked.
  std::int64_t CurrentMoney() const;
  // One retry per run.
  bool CanRetry() const { return _retryCount <= 0; }
  bool CanRetryByMoney() const;
  bool CanRetryByAds() const;
  bool ShouldPlayRewardedAds() const { return _rewardedAdsPlayed; }

  // A pickup the hero took, by its type and score: every pickup adds its score to the run, only
  // plain pickups (PICKUP) count as picked.
  void PickPickup(ActorType pickupType, std::int32_t pickupScore);
  // A new shadow; it starts following the hero later the more shadows are alive.
  void AddShadow(IShadowActor& shadow);
  // Kills the newest live shadow; nothing when none is alive.
  void RemoveLastShadow();
  void AddBoss();
  void AddBossKills(std::int64_t count);
  void AddShadowKills(std::int64_t count);
  void AddHeroKilled();
  void AddShadowKiller();

  // Pays the retry price from the saved money (which may go below zero, to be made good by the
  // score at the end of the run) and saves it. The caller checks CanRetryByMoney first.
  void RetryByMoney();
  // Marks the run as owing an advert, which the result screen shows.
  void RetryByAds();
  // Banks the run into the saved account once; later calls do nothing.
  void FinishGame();

  bool OnEvent(const IVekEvent& eventData) override;
  const std::vector<std::string>& InterestedEvents() const override { return _interestedEvents; }

  void OnEnable() override;
  void OnDisable() override;

  // Live shadows; always the length of Shadows().
  std::int32_t ShadowCount = 0;

 private:
  GameData* account() const;

  bool _finished = false;
  std::int32_t _retryCount = 0;
  bool _rewardedAdsPlayed = false;
  std::int32_t _levelId = 0;
  std::int32_t _score = 0;
  bool _newRecord = false;
  bool _newLevelRecord = false;
  std::int32_t _pickupPicked = 0;
  std::int32_t _treasurePicked = 0;
  HistoryData _gameData;
  std::vector<IShadowActor*> _shadows;
  std::vector<std::string> _interestedEvents;
};
