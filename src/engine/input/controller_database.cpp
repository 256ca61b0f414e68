/*
 * Reads controller mappings from a text file, checks each line and hands the ones for this
 * platform to SDL. AddFromDataFolder finds the file and logs the outcome, AddFromFile goes through
 * the lines and fills a Report, and ProblemWith judges a single line without changing anything.
 * The helpers pass string views into the line being read, so their results last only as long as
 * that text does. A bad line is counted and passed over, while a read error ends the reading but
 * leaves the mappings already added in SDL.
 */
#include "engine/input/controller_database.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace engine {
namespace {

// Bad lines named in the report; the rest are only counted.
constexpr int LISTED_PROBLEMS = 3;
constexpr std::size_t GUID_DIGITS = 32;
// Elements that say where or when a mapping applies rather than what a control does.
constexpr std::array<std::string_view, 5> CONDITION_KEYS{"platform", "hint", "crc",
                                                         "sdk>=", "sdk<="};

// The cast in the lambda is needed because std::isspace is undefined for negative char values. A
// text of nothing but spaces ends up empty.
std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

// Empty text is refused explicitly, since all_of is true for an empty range and "b" or "h.4" would
// otherwise lack a number and still pass.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
}

bool IsGuid(std::string_view text) {
  // A word that is accepted in place of the hex digits.
  if (text == "xinput") return true;
  return text.size() == GUID_DIGITS && std::all_of(text.begin(), text.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) != 0;
         });
}

// A joystick input: button "b3", hat "h0.4", axis "a2" (half "+a2"/"-a2", inverted "a2~").
bool IsJoystickInput(std::string_view value) {
  if (value.size() >= 2 && value[0] == 'b') return AllDigits(value.substr(1));
  if (value.size() >= 2 && value[0] == 'h') {
    const std::size_t dot = value.find('.');
    // The dot is at index 1 or later because the first character is 'h', so dot - 1 cannot wrap.
    // For "h0.4" the dot is at 2 and the parts are "0" and "4".
    return dot != std::string_view::npos && AllDigits(value.substr(1, dot - 1)) &&
           AllDigits(value.substr(dot + 1));
  }
  // Sign and tilde may come together, so "-a2~" is reduced to "a2". They belong to axes only:
  // "+b3" becomes "b3" here and fails the test for 'a'.
  if (!value.empty() && (value[0] == '+' || value[0] == '-')) value.remove_prefix(1);
  if (!value.empty() && value.back() == '~') value.remove_suffix(1);
  return value.size() >= 2 && value[0] == 'a' && AllDigits(value.substr(1));
}

// A control SDL knows: a button, or an axis or half of one ("+leftx").
bool IsKnownControl(std::string_view key) {
  if (!key.empty() && (key[0] == '+' || key[0] == '-')) key.remove_prefix(1);
  // SDL's lookups take null-terminated strings, which a view into the middle of a line is not.
  const std::string name(key);
  return SDL_GameControllerGetButtonFromString(name.c_str()) != SDL_CONTROLLER_BUTTON_INVALID ||
         SDL_GameControllerGetAxisFromString(name.c_str()) != SDL_CONTROLLER_AXIS_INVALID;
}

// Splits "a,b,c," into its comma-separated fields; the empty field after a last comma is dropped.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  while (!line.empty()) {
    const std::size_t comma = line.find(',');
    // An empty field between two commas is kept: "a,,b" gives three fields.
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  return fields;
}

// The value of the line's "platform:" element, empty when it has none.
std::string_view PlatformOf(std::string_view line) {
  for (std::string_view field : Fields(line)) {
    field = Trimmed(field);
    // The prefix is nine characters long and must be in lower case. A shorter field just compares
    // unequal, since substr stops at its end.
    if (field.substr(0, 9) == "platform:") return Trimmed(field.substr(9));
  }
  return {};
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

void NoteProblem(ControllerDatabase::Report& report, int lineNumber, std::string_view problem) {
  // Counted before the limit is tested, so the fourth and later problems raise the count without
  // adding text.
  ++report.bad;
  if (report.bad > LISTED_PROBLEMS) return;
  if (!report.problems.empty()) report.problems += "; ";
  report.problems += fmt::format("line {}: {}", lineNumber, problem);
}

}  // namespace

std::string ControllerDatabase::ProblemWith(std::string_view line) {
  const std::vector<std::string_view> fields = Fields(Trimmed(line));
  // The last comma adds no field, so "GUID,name," has two fields and is refused.
  if (fields.size() < 3) return "expected \"GUID,name,mappings\"";
  if (!IsGuid(Trimmed(fields[0]))) return "the controller GUID is not 32 hex digits";
  if (Trimmed(fields[1]).empty()) return "the controller has no name";
  for (std::size_t i = 2; i < fields.size(); ++i) {
    const std::string_view element = Trimmed(fields[i]);
    if (element.empty()) continue;
    const std::size_t colon = element.find(':');
    // The first colon divides the element, so a value may hold more of them. A colon at the start
    // would leave the control without a name.
    if (colon == std::string_view::npos || colon == 0) {
      return fmt::format("\"{}\" is not \"control:input\"", element);
    }
    const std::string_view key = element.substr(0, colon);
    const std::string_view value = element.substr(colon + 1);
    // The values of these elements, such as a platform name, are not joystick inputs and are not
    // checked as such.
    if (std::find(CONDITION_KEYS.begin(), CONDITION_KEYS.end(), key) != CONDITION_KEYS.end()) {
      continue;
    }
    // "a:q7" is refused, while an unknown control may have any value. Spaces beside the colon are
    // not trimmed, so "a: b0" fails as well.
    if (IsKnownControl(key) && !IsJoystickInput(value)) {
      return fmt::format("\"{}\" names no button, axis or hat of the joystick", element);
    }
  }
  return {};
}

ControllerDatabase::Report ControllerDatabase::AddFromFile(const std::filesystem::path& file) {
  Report report;
  std::error_code error;
  // On Linux a directory can be opened and fails only when read, so the kind of file is tested
  // before opening.
  if (!std::filesystem::is_regular_file(file, error)) {
    report.readError = error ? error.message() : "not a file";
    return report;
  }
  std::ifstream in(file);
  if (!in) {
    report.readError = std::strerror(errno);
    return report;
  }
  const std::string_view platform = SDL_GetPlatform();
  std::string text;
  // Blank lines and comments are counted too, so the numbers in the report match those in an
  // editor.
  for (int lineNumber = 1; std::getline(in, text); ++lineNumber) {
    const std::string_view line = Trimmed(text);
    if (line.empty() || line.front() == '#') continue;
    // Comes before the platform test, so a malformed line counts as bad even when it is meant for
    // another platform.
    if (std::string problem = ProblemWith(line); !problem.empty()) {
      NoteProblem(report, lineNumber, problem);
      continue;
    }
    const std::string_view linePlatform = PlatformOf(line);
    // A line without a platform is taken on all of them.
    if (!linePlatform.empty() && !SameTextIgnoringCase(linePlatform, platform)) continue;
    // SDL returns 1 for a new mapping and 0 for an updated one; both count as added.
    if (SDL_GameControllerAddMapping(std::string(line).c_str()) < 0) {
      NoteProblem(report, lineNumber, SDL_GetError());
      continue;
    }
    ++report.added;
  }
  // Reaching the end of the file also stops the loop, but only a real read failure sets the bad
  // bit.
  if (in.bad()) report.readError = std::strerror(errno);
  return report;
}

void ControllerDatabase::AddFromDataFolder() {
  // DataFolderLocation is used rather than PersistentDataPath so that looking for an optional file
  // does not create the folder.
  const std::filesystem::path file = Device::DataFolderLocation() / FILE_NAME;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return;
  const Report report = AddFromFile(file);
  // The player put the file there to use a controller: what went wrong shows without --verbose.
  if (!report.readError.empty()) {
    Log::Error("Cannot read the controller mappings in {}: {}", file.string(), report.readError);
  } else if (report.bad > 0) {
    Log::Error("Skipped {} bad line(s) of the controller mappings in {} ({}); {} mapping(s) read",
               report.bad, file.string(), report.problems, report.added);
  } else {
    Log::Info("Read {} controller mapping(s) from {}", report.added, file.string());
  }
}

}  // namespace engine
