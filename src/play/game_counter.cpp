/*
 * Keeps the running totals of a run and settles them with the saved account at its end. Setters
 * store a value first and then fire it on the bus, so observers receive what the counter already
 * holds, while _gameData gathers the counts that go into the history. The account, price and hero
 * come through replaceable links shared by the process. FinishGame must come after the last change
 * to the score, because it banks the score once and then closes the run.
 */
#include "play/game_counter.h"

#include <any>
#include <utility>

#include "bus/vek_control_center.h"
#include "data/game_data.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"
#include "play/data_config.h"
#include "services/adverts/ads_manager.h"
#include "services/analytics/app_logger.h"

namespace {

// The initializer runs on the first call and registers the reset hook just that once. The hook
// needs no capture because instance is static, and it puts back empty links, so nothing plugged in
// earlier outlasts a process reset.
GameCounterLinks& links() {
  static GameCounterLinks instance = [] {
    engine::ProcessState::OnReset([] { instance = GameCounterLinks{}; });
    return GameCounterLinks{};
  }();
  return instance;
}

void fire(std::string_view eventName, std::any body) {
  VekControlCenter::Instance().FireEvent(eventName, std::move(body));
}

// Analytics are optional: without a logger the callable is not run at all, so it must not carry
// work the game depends on.
template <typename Report>
void report(Report&& call) {
  if (AppLogger* logger = AppLogger::Instance()) call(*logger);
}

}  // namespace

void GameCounter::SetLinks(GameCounterLinks newLinks) {
  links() = std::move(newLinks);
}

const GameCounterLinks& GameCounter::Links() {
  return links();
}

GameCounter::GameCounter() {
  // The starting values go through the setters so the screens hear the zeros.
  SetPickupPicked(0);
  SetScore(0);
}

void GameCounter::OnEnable() {
  VekControlCenter::Instance().RegisterEventObserverEx(this);
}

void GameCounter::OnDisable() {
  VekControlCenter::Instance().UnregisterEventObserverEx(this);
}

bool GameCounter::OnEvent(const IVekEvent& /*eventData*/) {
  return true;
}

void GameCounter::SetScore(std::int32_t score) {
  _score = score;
  fire(EVENT_SCORE_UPDATED, std::any(_score));
}

void GameCounter::SetPickupPicked(std::int32_t count) {
  _pickupPicked = count;
  engine::Log::Debug("Pickup: {0}", _pickupPicked);
  fire(EVENT_PICKUP_COUNT_CHANGE, std::any(_pickupPicked));
}

void GameCounter::SetTreasurePicked(std::int32_t count) {
  _treasurePicked = count;
  engine::Log::Debug("Treasure: {0}", _treasurePicked);
  fire(EVENT_TREASURE_COUNT_CHANGE, std::any(_treasurePicked));
}

GameData* GameCounter::account() const {
  // Calling an empty std::function throws, so the link is tested before use; callers have to
  // handle a null account.
  return links().CurrentAccount ? links().CurrentAccount() : nullptr;
}

std::int32_t GameCounter::RetryPrice() {
  return links().RetryPrice ? links().RetryPrice() : DataConfig::CurrentRetryPrice();
}

std::int64_t GameCounter::CurrentMoney() const {
  const GameData* saved = account();
  std::int64_t money = saved != nullptr ? saved->Inventory().Money : 0;
  // The score counts only while it is unbanked. With 100 saved and a score of 30 this gives 130;
  // FinishGame moves the 30 into the inventory and sets _finished, so the answer stays 130.
  if (!_finished) money += _score;
  return money;
}

bool GameCounter::CanRetryByMoney() const {
  return CurrentMoney() >= static_cast<std::int64_t>(RetryPrice());
}

bool GameCounter::CanRetryByAds() const {
  return !_rewardedAdsPlayed &&
         (AdsManager::IsVideoAdsReady() || AdsManager::IsInterstitialReady());
}

void GameCounter::PickPickup(ActorType pickupType, std::int32_t pickupScore) {
  if (pickupType == ActorType::PICKUP) SetPickupPicked(_pickupPicked + 1);
  SetScore(_score + pickupScore);
  _gameData.AddCoin(pickupScore);
}

void GameCounter::AddShadow(IShadowActor& shadow) {
  _gameData.AddShadow(1);
  ++ShadowCount;
  // Only the pointer is kept, so the shadow has to stay alive until RemoveLastShadow takes it off
  // the list.
  _shadows.push_back(&shadow);
  HeroActor* hero = links().ActiveHero ? links().ActiveHero() : nullptr;
  // ShadowCount already includes this shadow. With a DelayMove of 0.4 the first shadow starts
  // after 0.9 seconds and the second after 1.3.
  shadow.StartFollowHero(hero, static_cast<float>(ShadowCount) * shadow.DelayMove() + 0.5f);
  fire(EVENT_SHADOW_COUNT_CHANGE, std::any(ShadowCount));
  fire(EVENT_SHADOW_TOTAL_COUNT_CHANGE, std::any(_gameData.Shadow));
}

void GameCounter::RemoveLastShadow() {
  if (_shadows.empty()) return;
  --ShadowCount;
  IShadowActor* newest = _shadows.back();
  _shadows.pop_back();
  // The count and the list are both shortened before Dead() runs, so code it calls sees them agree
  // and no longer finds this shadow.
  newest->Dead();
  fire(EVENT_SHADOW_COUNT_CHANGE, std::any(ShadowCount));
  AddShadowKills(1);
}

void GameCounter::AddBoss() {
  _gameData.AddBoss(1);
}

void GameCounter::AddBossKills(std::int64_t count) {
  _gameData.AddBossKills(count);
  fire(EVENT_BOSS_KILL_CHANGE, std::any(_gameData.BossKills));
}

void GameCounter::AddShadowKills(std::int64_t count) {
  _gameData.AddShadowKills(count);
  fire(EVENT_SHADOW_KILL_CHANGE, std::any(_gameData.ShadowKills));
}

void GameCounter::AddHeroKilled() {
  _gameData.AddKilled(1);
}

void GameCounter::AddShadowKiller() {
  _gameData.AddShadowKiller(1);
}

void GameCounter::RetryByMoney() {
  GameData* saved = account();
  if (saved == nullptr) {
    engine::Log::Error("GameCounter: no saved account, the retry price cannot be paid");
    // Leaving before the count rises keeps CanRetry() true after a payment that did not happen.
    return;
  }
  // CanRetryByMoney also counts the unbanked score. With 5 saved, a score of 30 and a price of 20,
  // the retry is allowed, the inventory drops to -15, and banking the 30 later brings it to 15.
  saved->Inventory().ConsumeMoney(RetryPrice());
  saved->SaveInventory(true);
  ++_retryCount;
  report([](AppLogger& logger) { logger.RetryByMoney(); });
}

void GameCounter::RetryByAds() {
  // This also makes CanRetryByAds() false for the rest of the run, unless SetRewardedAdsPlayed
  // clears it.
  _rewardedAdsPlayed = true;
  ++_retryCount;
  report([](AppLogger& logger) { logger.RetryByAds(); });
}

void GameCounter::FinishGame() {
  if (_finished) return;
  GameData* saved = account();
  if (saved == nullptr) {
    // Without an account the run cannot be banked; leave it open rather than claim it was.
    engine::Log::Error("GameCounter: no saved account, the run's score is not banked");
    return;
  }
  _newRecord = saved->UpdateScore(_score);

  saved->Inventory().AddMoney(static_cast<std::int64_t>(_score));
  saved->SaveInventory(false);

  engine::Log::Debug("CurrentGame: {0}", _gameData.ToString());
  saved->History().Add(_gameData);
  engine::Log::Debug("History: {0}", saved->History().ToString());
  saved->SaveHistory(false);

  GameData::LevelData level = saved->GetLevel(_levelId);
  _newLevelRecord = level.UpdateScore(_score);
  // The level record was changed in a local variable, so it has to be handed back before
  // SaveLevel.
  saved->UpdateLevelData(_levelId, level);
  saved->SaveLevel(false);

  saved->Save();
  // Set only once everything is handed over: it blocks a second banking and stops CurrentMoney
  // from adding the score again.
  _finished = true;

  report([this](AppLogger& logger) {
    logger.ScoreEvent(_score);
    if (_newRecord) logger.BestScoreEvent(_score);
  });
}
