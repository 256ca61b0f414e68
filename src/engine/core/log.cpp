/*
 * Sends a log line to the active capture if there is one, otherwise through level checks to a
 * coloured stderr logger. Two flags decide what passes: debug lines and warnings need either, info
 * needs verbose, errors need none.
 */
#include "engine/core/log.h"
#include "engine/core/process_state.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

bool debugEnabled = true;
bool verbose = false;
LogCapture* activeCapture = nullptr;
// The comma expression exists for its side effect: initialising this constant registers the reset
// of both flags.
const bool flagsReset = (ProcessState::OnReset([] {
                           debugEnabled = true;
                           verbose = false;
                         }),
                         true);

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto created = spdlog::stderr_color_mt("drellin");
    created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    created->set_level(spdlog::level::debug);
    return created;
  }();
  return *logger;
}

}  // namespace

void Log::SetDebugEnabled(bool enabled) {
  debugEnabled = enabled;
}
bool Log::DebugEnabled() {
  // A capture counts as enabled, otherwise Log::Debug would skip formatting and the capture would
  // miss the line.
  return debugEnabled || verbose || activeCapture != nullptr;
}
void Log::SetVerbose(bool enabled) {
  verbose = enabled;
}

void Log::Write(Level level, std::string_view text) {
  // A capture takes lines of every level, whatever the flags, and keeps them off stderr.
  if (activeCapture != nullptr) {
    activeCapture->Append(text);
    return;
  }
  switch (level) {
    case Level::DEBUG:
      if (debugEnabled || verbose) Logger().debug(text);
      break;
    case Level::INFO:
      if (verbose) Logger().info(text);
      break;
    case Level::WARNING:
      // Warnings belong to the debug log: a player sees them with --verbose, errors always.
      if (debugEnabled || verbose) Logger().warn(text);
      break;
    case Level::ERROR:
      Logger().error(text);
      break;
  }
}

// Captures nest; the inner one must end first, since each restores its predecessor.
LogCapture::LogCapture() : _previous(activeCapture) {
  activeCapture = this;
}
LogCapture::~LogCapture() {
  activeCapture = _previous;
}
void LogCapture::Append(std::string_view line) {
  _text.append(line);
  _text.push_back('\n');
}

}  // namespace engine
