/*
 * Keeps a started flag and turns parameter texts into numbers and booleans. StringToType filters
 * out absent and empty texts, then picks a converter by type; ToInt and ToFloat share ParseWhole,
 * and ToBool falls back on ToInt.
 */
#include "services/analytics/vek_app_logger.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "engine/core/process_state.h"

namespace {

bool inited = false;
// Exists for its initialiser: the comma expression registers the reset hook during static
// initialisation, then yields true.
const bool initedResets = (engine::ProcessState::OnReset([] { inited = false; }), true);

// Returns a view into the caller's text, without copying. A plus before a minus is kept, so "+-5"
// fails to parse instead of becoming -5.
std::string_view TrimNumber(std::string_view text) {
  const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  // from_chars takes no plus sign; a parameter text may carry one.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  text = TrimNumber(text);
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing must reach the end of the text, so "12px" fails although 12 was read into value; use
  // value only on true. Out-of-range numbers fail through the error code.
  return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

void VekAppLogger::Init(std::string_view, std::string_view) {
  inited = true;
}
bool VekAppLogger::Inited() {
  return inited;
}

void VekAppLogger::BeginLevel(std::string_view) {}
void VekAppLogger::EndCurrentLevel(bool) {}
void VekAppLogger::LogEvent(std::string_view) {}
void VekAppLogger::Collect(std::string_view, int) {}
void VekAppLogger::UserItem(std::string_view, int) {}

bool VekAppLogger::HasOnlineKey(std::string_view) {
  return true;
}

int VekAppLogger::ToInt(std::string_view text, int defaultValue) {
  int value = 0;
  if (ParseWhole(text, value)) return value;
  engine::Log::Warning("[StringToType] Can't convert [{}] to int value", text);
  return defaultValue;
}

float VekAppLogger::ToFloat(std::string_view text, float defaultValue) {
  float value = 0.0f;
  if (ParseWhole(text, value)) return value;
  engine::Log::Warning("[StringToType] Can't convert [{}] to float value", text);
  return defaultValue;
}

// Besides yes and true in any letter case, a whole number above zero is true: "2" is true, "0" and
// "-1" are false. Other words, such as "no", fail in ToInt with a warning and give false.
bool VekAppLogger::ToBool(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "yes" || lower == "true") return true;
  return ToInt(text, 0) > 0;
}

void VekAppLogger::ReportUnsupported(std::string_view text, std::string_view typeName) {
  engine::Log::Error("[StringToType] Don't support converting [{}] to type [{}]", text, typeName);
}
