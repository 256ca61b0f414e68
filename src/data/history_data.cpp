/*
 * Adds up the counters and converts them to and from JSON. Every addition, including the merge of
 * another record, goes through the single-counter methods and so through SaturatingAdd. A new
 * counter needs its own line in Add, ToJson and FromJson, whereas the defaulted comparison picks
 * it up by itself.
 */
#include "data/history_data.h"

#include <fmt/format.h>

#include "data/checked_math.h"
#include "data/record_json.h"

// Two below the 64-bit maximum, adding 5 gives the maximum. A negative amount lowers the counter
// and stops at the minimum; the other counters behave alike.
void HistoryData::AddCoin(std::int64_t amount) {
  Coin = SaturatingAdd(Coin, amount);
}
void HistoryData::AddShadowKiller(std::int64_t amount) {
  ShadowKiller = SaturatingAdd(ShadowKiller, amount);
}
void HistoryData::AddBoss(std::int64_t amount) {
  Boss = SaturatingAdd(Boss, amount);
}
void HistoryData::AddShadow(std::int64_t amount) {
  Shadow = SaturatingAdd(Shadow, amount);
}
void HistoryData::AddKilled(std::int64_t amount) {
  Killed = SaturatingAdd(Killed, amount);
}
void HistoryData::AddBossKills(std::int64_t amount) {
  BossKills = SaturatingAdd(BossKills, amount);
}
void HistoryData::AddShadowKills(std::int64_t amount) {
  ShadowKills = SaturatingAdd(ShadowKills, amount);
}

// Each counter saturates on its own, so one at its limit does not hold back the rest. Passing the
// record itself simply doubles it, since each value is copied before it is changed.
void HistoryData::Add(const HistoryData& other) {
  AddCoin(other.Coin);
  AddShadowKiller(other.ShadowKiller);
  AddBoss(other.Boss);
  AddShadow(other.Shadow);
  AddKilled(other.Killed);
  AddBossKills(other.BossKills);
  AddShadowKills(other.ShadowKills);
}

std::string HistoryData::ToString() const {
  return fmt::format(
      "[HistoryData]\n Coin: {}\n ShadowKiller: {}\n Boss: {}\n Shadow: {}\n Killed: {}", Coin,
      ShadowKiller, Boss, Shadow, Killed);
}

std::string HistoryData::ToJson() const {
  const RecordJson::Json json = {{"Coin", Coin},
                                 {"ShadowKiller", ShadowKiller},
                                 {"Boss", Boss},
                                 {"Shadow", Shadow},
                                 {"Killed", Killed},
                                 {"BossKills", BossKills},
                                 {"ShadowKills", ShadowKills}};
  return json.dump();
}

// Fills a local record that starts at zero, so an exception on the way hands no half-read record
// to the caller. The names must match those written by ToJson.
HistoryData HistoryData::FromJson(std::string_view json) {
  const RecordJson::Json object = RecordJson::ParseObject(json, "history");
  HistoryData history;
  RecordJson::Read(object, "Coin", history.Coin);
  RecordJson::Read(object, "ShadowKiller", history.ShadowKiller);
  RecordJson::Read(object, "Boss", history.Boss);
  RecordJson::Read(object, "Shadow", history.Shadow);
  RecordJson::Read(object, "Killed", history.Killed);
  RecordJson::Read(object, "BossKills", history.BossKills);
  RecordJson::Read(object, "ShadowKills", history.ShadowKills);
  return history;
}
