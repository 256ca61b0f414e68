#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The engine's debug log. Debug lines and warnings can be switched off (start-up does so;
// --verbose brings them back); errors, the failures a player must hear of, always go out.
class Log {
 public:
  enum class Level { DEBUG, INFO, WARNING, ERROR };

  static void SetDebugEnabled(bool enabled);
  static bool DebugEnabled();
  // Verbose mode prints debug lines even when the game switched them off.
  static void SetVerbose(bool verbose);
  static void Write(Level level, std::string_view text);

  template <typename... Args>
  static void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (DebugEnabled()) Write(Level::DEBUG, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::INFO, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::WARNING, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::ERROR, fmt::format(format, std::forward<Args>(args)...));
  }
};

// Captures log lines while alive; tests use it to check that a warning was written.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::string& Text() const { return _text; }
  bool Contains(std::string_view part) const { return _text.find(part) != std::string::npos; }
  void Append(std::string_view line);

 private:
  std::string _text;
  LogCapture* _previous = nullptr;
};

}  // namespace engine
