#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names the in-house analytics facade reports under, and its second pair of application
// keys (32 hexadecimal characters each; build settings).
class AppLoggerConfigs {
 public:
  static void SetKeys(std::string keyIos, std::string keyAndroid);
  // The Android member of the pair.
  static const std::string& Key();
  // No channel is configured for this facade.
  static std::optional<std::string> Channel() { return std::nullopt; }

  struct Events {
    static constexpr std::string_view SCORE = "Score";
    // "SCORE/N" with the score in hundreds.
    static std::string ScoreEvent(int score);
  };

  struct Items {
    static constexpr std::string_view BOOST = "Boost";
    static constexpr std::string_view CUBE = "Cube";
    static constexpr std::string_view FIRST_BLOOD = "FirstBlood";
    static constexpr std::string_view RETRY_BY_AD = "Retry.AD";
    static constexpr std::string_view RETRY_BY_CA = "Retry.CA";
    static constexpr std::string_view RETRY = "Retry.All";
    static constexpr std::string_view NO_RETRY = "Retry.NO";
    // "FirstBlood/N" with the score in hundreds.
    static std::string FirstBlood(int score);
  };
};
