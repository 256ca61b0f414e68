#pragma once

#include <string>
#include <string_view>

#include "bus/singleton.h"

// The analytics keys and channel of a build. They come from the build's settings file, never
// from code.
struct AppLoggerSettings {
  std::string appKeyIos;      // 24 hexadecimal characters
  std::string appKeyAndroid;  // 24 hexadecimal characters
  std::string channel;        // one of AppLogger::ChannelId
};

// Reports play to the analytics SDK: stages started, finished and failed, retries, heroes bought
// and used, scores and best-score buckets. Keeps the stage in play so later reports refer to it.
class AppLogger : public ISingleton {
 public:
  static constexpr std::string_view LEVEL_DEFAULT = "level.99.00";

  struct ChannelId {
    static constexpr std::string_view APPLE = "Apple";
    static constexpr std::string_view GLOBAL = "Global";
    static constexpr std::string_view GOOGLE_PLAY = "GooglePlay";
    static constexpr std::string_view AMAZON = "Amazon";
    static constexpr std::string_view CHINA = "China";
    static constexpr std::string_view CHINA_163 = "163";
    static constexpr std::string_view CHINA_TAPTAP = "TapTap";
  };

  struct ITEMS {
    static constexpr std::string_view RETRY_BY_MONEY = "RetryByMoney";
    static constexpr std::string_view RETRY_BY_ADS = "RetryByAds";
  };

  static AppLogger* Instance() { return Singleton<AppLogger>::Instance(); }
  // The keys and channel the SDK starts with; set them before the first initOnce().
  static void SetSettings(AppLoggerSettings settings);
  static const AppLoggerSettings& Settings();

  bool Init() override;
  // Starts the SDK the first time only. The desktop build reports as the Android build does,
  // so it starts with the Android key.
  void initOnce();

  // "level.SS.LL": stage and sub-level, each at least two digits.
  static std::string Level(int level, int subLevel);
  // "Hero_NN".
  static std::string getRoleId(int roleId);
  // "BestScoreNNN" with the bucket's upper bound, "BestScore150plus" from 150 on.
  static std::string BestScoreName(int score);

  // An empty id stands for LEVEL_DEFAULT.
  void StartLevel(std::string_view levelId);
  void StartLevel(int level, int subLevel);
  // An empty id reports the stage in play; any other id becomes the stage in play.
  void FinishLevel(std::string_view levelId = "");
  void FailLevel(std::string_view levelId = "");
  void RetryByMoney();
  void RetryByAds();
  void BuyRole(int roleId, int price);
  void UseRole(int roleId);
  void ScoreEvent(int score);
  void BestScoreEvent(int score);

  const std::string& CurrentLevelId() const { return _currentLevelId; }

 private:
  const std::string& TakeLevelId(std::string_view levelId);

  bool _inited = false;
  std::string _currentLevelId;
};
