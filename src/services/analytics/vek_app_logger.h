#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// The in-house analytics facade. It has no SDK behind it: reports go nowhere and there are no
// online parameters, so every online value is its default.
class VekAppLogger {
 public:
  static void Init(std::string_view appKey, std::string_view channel = "");
  static bool Inited();

  static void BeginLevel(std::string_view levelName = "");
  static void EndCurrentLevel(bool success = true);
  static void LogEvent(std::string_view eventName);
  static void Collect(std::string_view itemId, int count = 1);
  static void UserItem(std::string_view itemId, int count = 1);

  static bool HasOnlineKey(std::string_view key);

  template <typename T>
  static T OnlineValue(std::string_view key, T defaultValue) {
    static_cast<void>(key);
    return defaultValue;
  }

  // Converts an online-parameter text to T (text, int, float or bool). An absent text, an empty
  // one (except for text) or one that does not convert gives the default; a failed conversion
  // and an unsupported T are logged.
  template <typename T>
  static T StringToType(std::optional<std::string_view> text, T defaultValue) {
    if (!text) return defaultValue;
    if constexpr (std::is_same_v<T, std::string>) {
      return std::string(*text);
    } else {
      if (text->empty()) return defaultValue;
      if constexpr (std::is_same_v<T, int>) {
        return ToInt(*text, defaultValue);
      } else if constexpr (std::is_same_v<T, float>) {
        return ToFloat(*text, defaultValue);
      } else if constexpr (std::is_same_v<T, bool>) {
        return ToBool(*text);
      } else {
        ReportUnsupported(*text, TypeName<T>());
        return defaultValue;
      }
    }
  }

 private:
  static int ToInt(std::string_view text, int defaultValue);
  static float ToFloat(std::string_view text, float defaultValue);
  static bool ToBool(std::string_view text);
  static void ReportUnsupported(std::string_view text, std::string_view typeName);

  // The readable name of T, taken from the compiler's signature of this function.
  template <typename T>
  static constexpr std::string_view TypeName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    const size_t start = signature.find("T = ");
    if (start == std::string_view::npos) return signature;
    signature.remove_prefix(start + 4);
    return signature.substr(0, signature.find_first_of(";]"));
  }
};
