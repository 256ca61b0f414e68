/*
 * Turns a replay into text and back: a header line, the description and the start state as one
 * line of JSON each, the frames, and an end line with the frame count and a checksum. FromText
 * checks the header, the end line and the checksum before it parses the rest, so damage is mostly
 * caught early. The JSON helpers throw on a bad value, and their callers turn that into a reason
 * in error. Writers and readers come in pairs that must agree on keys and on positions within
 * arrays. Save and Load wrap the text in a file, while ReadInfo stops after the description.
 */
#include "services/replay/replay_tape.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/version.h"
#include "engine/prefs/atomic_file_writer.h"
#include "services/replay/replay_text.h"

namespace {

using Json = nlohmann::ordered_json;

using namespace replay_text;

// A whole number of the type's range. The JSON reader's own conversion of a fraction or an
// out-of-range value to an integer type is undefined, and a damaged file holds both.
template <typename T>
T whole(const Json& value) {
  // Unsigned is tested first because the library also calls unsigned numbers integers, and the
  // largest ones do not fit the signed type. For an 8-bit type 255 passes and 256 throws, and so
  // does a fraction such as 3.0.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (std::in_range<T>(number)) return static_cast<T>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (std::in_range<T>(number)) return static_cast<T>(number);
  }
  throw std::invalid_argument("a number out of range");
}

float single(const Json& value) {
  // Anything that is not a number becomes infinity, so the one range test below refuses it too.
  const double number = value.is_number() ? value.get<double>() : HUGE_VAL;
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // as well.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
    throw std::invalid_argument("a number out of range");
  }
  return static_cast<float>(number);
}

Json touchesJson(const std::vector<engine::Touch>& touches) {
  Json list = Json::array();
  for (const engine::Touch& touch : touches) {
    // Each touch is a plain array of id, x, y and phase, which inputFromJson reads back by
    // position.
    list.push_back({touch.id, touch.position.x, touch.position.y, static_cast<int>(touch.phase)});
  }
  return list;
}

Json inputJson(const engine::Input::State& state) {
  Json held = Json::array();
  Json down = Json::array();
  for (std::size_t index = 0; index < engine::Input::KEY_COUNT; ++index) {
    // Keys go by name rather than by index, and keys with nothing to tell are left out; the reader
    // leaves those at their defaults.
    if (state.heldBy[index] != 0) held.push_back({KEY_NAMES[index], state.heldBy[index]});
    if (state.downForFixedStep[index]) down.push_back(KEY_NAMES[index]);
  }
  Json carried = Json::array();
  for (const engine::InputEvent& event : state.carried) carried.push_back(inputToken(event));
  return {{"held", held},
          {"down", down},
          {"touches", touchesJson(state.touches)},
          {"carried", carried},
          {"touch_in_use", state.touchInUse}};
}

engine::Input::State inputFromJson(const Json& json) {
  engine::Input::State state;
  for (const Json& entry : json.at("held")) {
    const auto key = keyNamed(entry.at(0).get<std::string>());
    if (!key) throw std::invalid_argument("unknown key");
    state.heldBy[static_cast<std::size_t>(*key)] = whole<std::uint8_t>(entry.at(1));
  }
  for (const Json& entry : json.at("down")) {
    const auto key = keyNamed(entry.get<std::string>());
    if (!key) throw std::invalid_argument("unknown key");
    state.downForFixedStep[static_cast<std::size_t>(*key)] = true;
  }
  for (const Json& entry : json.at("touches")) {
    const int phase = whole<int>(entry.at(3));
    // Checked before the cast to the enumeration; ENDED is taken as the highest phase, so a phase
    // added after it would be refused here.
    if (phase < 0 || phase > static_cast<int>(engine::TouchPhase::ENDED)) {
      throw std::invalid_argument("unknown touch phase");
    }
    state.touches.push_back({whole<int>(entry.at(0)),
                             {single(entry.at(1)), single(entry.at(2))},
                             static_cast<engine::TouchPhase>(phase)});
  }
  for (const Json& entry : json.at("carried")) {
    ReplayFrame holder;
    // A carried event is stored as a frame's input token, so a leading 0 makes it a frame line the
    // ordinary reader accepts. It must yield exactly one event.
    if (!readFrameLine("0 " + entry.get<std::string>(), holder) || holder.input.size() != 1) {
      throw std::invalid_argument("unreadable touch");
    }
    state.carried.push_back(holder.input.front());
  }
  state.touchInUse = json.at("touch_in_use").get<bool>();
  return state;
}

// The clock, the steps and the advert state are arrays without names, so a field added in the
// middle shifts what startFromJson reads. Times and steps are written as strings through exact and
// come back through exactFromJson, not as JSON numbers.
Json startJson(const ReplayStart& start) {
  const engine::FrameClock& clock = start.clock;
  const engine::AdsSdk::State& ads = start.ads;
  return {
      {"clock",
       {exact(clock.time), exact(clock.fixedTime), exact(clock.unscaledTime), exact(clock.realtime),
        exact(clock.deltaTime), exact(clock.unscaledDeltaTime), clock.frameCount}},
      {"steps",
       {exact(start.timeScale), exact(start.fixedDeltaTime), exact(start.maximumDeltaTime)}},
      {"random", {start.seed, start.draws}},
      {"input", inputJson(start.input)},
      {"ads",
       {ads.enabled, ads.autoClose, ads.bannerInstance, exact(ads.bannerVerticalMargin),
        ads.loading, exact(ads.loadStartedAt), ads.interstitialReady, ads.showing,
        exact(ads.shownAt), exact(ads.now)}},
      {"advert_counter", start.advertCounter}};
}

double exactFromJson(const Json& json) {
  const auto value = readExact(json.get<std::string>());
  if (!value) throw std::invalid_argument("unreadable number");
  return *value;
}

ReplayStart startFromJson(const Json& json) {
  ReplayStart start;
  const Json& clock = json.at("clock");
  start.clock.time = exactFromJson(clock.at(0));
  start.clock.fixedTime = exactFromJson(clock.at(1));
  start.clock.unscaledTime = exactFromJson(clock.at(2));
  start.clock.realtime = exactFromJson(clock.at(3));
  start.clock.deltaTime = exactFromJson(clock.at(4));
  start.clock.unscaledDeltaTime = exactFromJson(clock.at(5));
  start.clock.frameCount = whole<std::int64_t>(clock.at(6));
  const Json& steps = json.at("steps");
  start.timeScale = exactFromJson(steps.at(0));
  start.fixedDeltaTime = exactFromJson(steps.at(1));
  start.maximumDeltaTime = exactFromJson(steps.at(2));
  // The negated comparisons also refuse NaN for the two step lengths. A time scale of 0 is
  // accepted.
  if (!(start.fixedDeltaTime > 0.0) || !(start.maximumDeltaTime > 0.0) || start.timeScale < 0.0) {
    throw std::invalid_argument("unusable time steps");
  }
  start.seed = whole<std::uint32_t>(json.at("random").at(0));
  start.draws = whole<std::uint64_t>(json.at("random").at(1));
  start.input = inputFromJson(json.at("input"));
  const Json& ads = json.at("ads");
  start.ads.enabled = ads.at(0).get<bool>();
  start.ads.autoClose = ads.at(1).get<bool>();
  start.ads.bannerInstance = ads.at(2).get<std::string>();
  start.ads.bannerVerticalMargin = static_cast<float>(exactFromJson(ads.at(3)));
  start.ads.loading = ads.at(4).get<bool>();
  start.ads.loadStartedAt = exactFromJson(ads.at(5));
  start.ads.interstitialReady = ads.at(6).get<bool>();
  start.ads.showing = ads.at(7).get<bool>();
  start.ads.shownAt = exactFromJson(ads.at(8));
  start.ads.now = exactFromJson(ads.at(9));
  start.advertCounter = whole<std::int32_t>(json.at("advert_counter"));
  return start;
}

Json infoJson(const ReplayInfo& info) {
  Json json = {{"game", info.gameVersion},
               {"driver", info.driver},
               {"level", info.level},
               {"hero", info.hero},
               {"heroes", info.heroes},
               {"money", info.money},
               {"best_score", info.bestScore},
               {"level_best_score", info.levelBestScore},
               {"rules", info.rules},
               {"date", info.date},
               {"time", info.time},
               {"score", info.score},
               {"new_record", info.newRecord},
               {"record_run", info.recordRun}};
  // The bot's keys exist only for a bot's run, and infoFromJson asks for them under the same
  // condition.
  if (info.driver == "bot") {
    json["bot"] = {
        {"run", info.botRun}, {"seed", info.botSeed}, {"run_seconds", info.botRunSeconds}};
  }
  return json;
}

ReplayInfo infoFromJson(const Json& json) {
  ReplayInfo info;
  info.gameVersion = json.at("game").get<std::string>();
  info.driver = json.at("driver").get<std::string>();
  // Settled early because the driver decides below whether the bot's part is required.
  if (info.driver != "bot" && info.driver != "player") {
    throw std::invalid_argument("unknown player");
  }
  info.level = whole<std::int32_t>(json.at("level"));
  info.hero = whole<std::int32_t>(json.at("hero"));
  // The library would also loop over a single value as if it were a list, and items() would number
  // the entries of an array, so the kinds are checked before the loops.
  if (!json.at("heroes").is_array() || !json.at("rules").is_object()) {
    throw std::invalid_argument("heroes or rules of the wrong kind");
  }
  for (const Json& hero : json.at("heroes")) info.heroes.push_back(whole<std::int32_t>(hero));
  info.money = whole<std::int64_t>(json.at("money"));
  info.bestScore = whole<std::int32_t>(json.at("best_score"));
  info.levelBestScore = whole<std::int32_t>(json.at("level_best_score"));
  for (const auto& [rule, value] : json.at("rules").items()) {
    info.rules[rule] = whole<std::int32_t>(value);
  }
  info.date = json.at("date").get<std::string>();
  info.time = whole<std::int64_t>(json.at("time"));
  info.score = whole<std::int32_t>(json.at("score"));
  info.newRecord = json.at("new_record").get<bool>();
  info.recordRun = json.at("record_run").get<bool>();
  if (info.driver == "bot") {
    const Json& bot = json.at("bot");
    info.botRun = whole<std::int32_t>(bot.at("run"));
    info.botSeed = whole<std::uint32_t>(bot.at("seed"));
    info.botRunSeconds = single(bot.at("run_seconds"));
  }
  return info;
}

std::string headerLine() {
  return fmt::format("{} {}", ReplayTape::HEADER, ReplayTape::FORMAT);
}

std::optional<ReplayInfo> infoFromLine(std::string_view line, std::string& error) {
  try {
    // Both the parser's errors and the exceptions thrown by the helpers derive from
    // std::exception, so one handler turns them all into a reason.
    return infoFromJson(Json::parse(line));
  } catch (const std::exception& failure) {
    error = fmt::format("its description is unreadable ({})", failure.what());
    return std::nullopt;
  }
}

bool readHeader(std::string_view line, std::string& error) {
  // The whole line must match, format number included; a line that only begins like a header gets
  // the message about another format.
  if (line == headerLine()) return true;
  if (line.starts_with(ReplayTape::HEADER)) {
    error = fmt::format("it is a replay of another format ({}; this game reads {})", line,
                        headerLine());
  } else {
    error = "it is not a Drellin replay";
  }
  return false;
}

}  // namespace

// Lists the fields one by one, so a field added to the start state has to be added here or
// differences in it go unnoticed.
bool ReplayStart::operator==(const ReplayStart& other) const {
  const auto clockOf = [](const engine::FrameClock& c) {
    return std::tuple(c.time, c.fixedTime, c.unscaledTime, c.realtime, c.deltaTime,
                      c.unscaledDeltaTime, c.frameCount);
  };
  return clockOf(clock) == clockOf(other.clock) && timeScale == other.timeScale &&
         fixedDeltaTime == other.fixedDeltaTime && maximumDeltaTime == other.maximumDeltaTime &&
         seed == other.seed && draws == other.draws && input == other.input && ads == other.ads &&
         advertCounter == other.advertCounter;
}

std::string ReplayTape::ToText() const {
  std::string text = headerLine() + "\n";
  text += infoJson(info).dump() + "\n";
  text += startJson(start).dump() + "\n";
  std::size_t index = 0;
  while (index < frames.size()) {
    const ReplayFrame& frame = frames[index];
    text += frameLine(frame) + "\n";
    ++index;
    // Quiet frames as long as the one before them are one line.
    std::size_t repeats = 0;
    // Only the duration of a folded frame survives, so quiet has to be false for a frame that
    // holds more. One frame followed by four quiet ones of the same delta becomes its own line and
    // "=4".
    while (index < frames.size() && quiet(frames[index]) && frames[index].delta == frame.delta) {
      ++repeats;
      ++index;
    }
    if (repeats > 0) text += fmt::format("={}\n", repeats);
  }
  // The checksum is taken before the end line is appended, so it covers every line above it, with
  // their line breaks.
  text += fmt::format("end {} {:016x}\n", frames.size(), checksum(text));
  return text;
}

std::optional<ReplayTape> ReplayTape::FromText(std::string_view text, std::string& error) {
  std::vector<std::string_view> lines;
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t end = text.find('\n', position);
    if (end == std::string_view::npos) {
      // A last line without a line break is still collected; the test for the end line refuses
      // such a text afterwards.
      lines.push_back(text.substr(position));
      break;
    }
    lines.push_back(text.substr(position, end - position));
    position = end + 1;
  }
  if (lines.empty() || !readHeader(lines.front(), error)) {
    if (lines.empty()) error = "it is empty";
    return std::nullopt;
  }
  const std::string_view last = lines.back();
  const bool ended = last.starts_with("end ") && text.ends_with('\n');
  // Four lines are the least a tape can have: header, description, start and end. A tape without
  // frames therefore passes.
  if (!ended || lines.size() < 4) {
    error = "it is cut short (no end line)";
    return std::nullopt;
  }
  // Leaves out the last line and its line break, which gives exactly the text ToText took the
  // checksum of.
  const std::size_t bodySize = text.size() - last.size() - 1;
  std::istringstream endLine{std::string(last.substr(4))};
  std::size_t count = 0;
  std::string sum;
  endLine >> count >> sum;
  if (!endLine || sum != fmt::format("{:016x}", checksum(text.substr(0, bodySize)))) {
    error = "it is damaged (its checksum does not match)";
    return std::nullopt;
  }
  // The checksum does not cover the end line itself, so the count is limited before it decides how
  // many frames the repeat lines may create.
  if (count > MAX_FRAMES) {
    error = fmt::format("its end line claims {} frames, more than a run records", count);
    return std::nullopt;
  }
  ReplayTape tape;
  auto info = infoFromLine(lines[1], error);
  if (!info) return std::nullopt;
  tape.info = std::move(*info);
  try {
    tape.start = startFromJson(Json::parse(lines[2]));
  } catch (const std::exception& failure) {
    error = fmt::format("its start is unreadable ({})", failure.what());
    return std::nullopt;
  }
  // Starts after the header, description and start, and stops short of the end line.
  for (std::size_t index = 3; index + 1 < lines.size(); ++index) {
    const std::string_view line = lines[index];
    if (line.starts_with('=')) {
      const auto repeats = readNumber<std::size_t>(line.substr(1));
      // A repeat needs a frame before it, and the size is compared with count first so that the
      // subtraction cannot wrap. With a count of 10 and 7 frames read, "=3" fits and "=4" is
      // refused.
      if (!repeats || tape.frames.empty() || tape.frames.size() > count ||
          *repeats > count - tape.frames.size()) {
        error = fmt::format("line {} is unreadable", index + 1);
        return std::nullopt;
      }
      ReplayFrame quietFrame;
      // Input, flow, check and real length stay empty in the repeated frames.
      quietFrame.delta = tape.frames.back().delta;
      tape.frames.insert(tape.frames.end(), *repeats, quietFrame);
      continue;
    }
    ReplayFrame frame;
    if (!readFrameLine(line, frame)) {
      error = fmt::format("line {} is unreadable", index + 1);
      return std::nullopt;
    }
    tape.frames.push_back(std::move(frame));
  }
  // Single frame lines are not limited in the loop, so this catches too many as well as too few.
  if (tape.frames.size() != count) {
    error =
        fmt::format("it holds {} frames, not the {} its end line says", tape.frames.size(), count);
    return std::nullopt;
  }
  return tape;
}

// Reads two lines and no checksum, which keeps listing cheap, but a file whose description reads
// well can still be refused by Load.
std::optional<ReplayInfo> ReplayTape::ReadInfo(const std::filesystem::path& file,
                                               std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::string header;
  std::string line;
  if (!in || !std::getline(in, header)) {
    error = "it cannot be read";
    return std::nullopt;
  }
  if (!readHeader(header, error)) return std::nullopt;
  if (!std::getline(in, line)) {
    error = "it is cut short (no description)";
    return std::nullopt;
  }
  return infoFromLine(line, error);
}

bool ReplayTape::Save(const std::filesystem::path& file, std::string& error) const {
  return engine::AtomicFileWriter::Write(file, ToText(), error);
}

std::optional<ReplayTape> ReplayTape::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "it cannot be read";
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file leaves the text empty, and FromText then reports it as such.
  text << in.rdbuf();
  return FromText(text.str(), error);
}

std::optional<std::string> ReplayTape::RefusalReason() const {
  // The versions must be equal, so older and newer recordings are both refused. Load does not ask
  // this, so whoever plays a loaded tape has to.
  if (info.gameVersion == engine::APPLICATION_VERSION) return std::nullopt;
  return fmt::format("it was recorded by Drellin {} and this is Drellin {}", info.gameVersion,
                     engine::APPLICATION_VERSION);
}
