/*
 * Checks the text form of a replay tape: what ToText writes, FromText must read back as an equal
 * tape, and a broken text must be refused with a fitting reason. The text has a format line, a
 * description, the start state, the frames and an end line with the frame count and a checksum.
 * sampleTape supplies the tape for all the tests. Some tests damage its text directly, others
 * alter the body and seal it again, so that the reader gets past the checksum to its later checks.
 * The last test does the round trip through files.
 */
#include "services/replay/replay_tape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/core/version.h"

namespace {

using engine::InputEvent;
using engine::InputSource;
using engine::Key;
using Kind = engine::InputEvent::Kind;

// Only the fields a key event needs are set; the rest keep their defaults. `touch` below does the
// same for touches.
InputEvent key(Kind kind, Key which, InputSource source = InputSource::KEYBOARD) {
  InputEvent event;
  event.kind = kind;
  event.key = which;
  event.source = source;
  return event;
}

InputEvent touch(Kind kind, int id, engine::Vec2 position = {}) {
  InputEvent event;
  event.kind = kind;
  event.touchId = id;
  event.position = position;
  return event;
}

// A tape with every kind of thing a frame and a start can hold, in values that only read back
// bit for bit when they are written exactly.
ReplayTape sampleTape() {
  ReplayTape tape;
  tape.info.gameVersion = engine::APPLICATION_VERSION;
  tape.info.driver = "bot";
  tape.info.level = 3;
  tape.info.hero = 2;
  tape.info.heroes = {0, 2};
  // Too large for 32 bits, as is the number of draws below.
  tape.info.money = 123456789012;
  tape.info.bestScore = 40;
  tape.info.levelBestScore = 31;
  tape.info.rules = {{"forgiving_jumps", 1}};
  tape.info.date = "2025-01-02 03:04";
  tape.info.time = 1735786000;
  tape.info.score = 17;
  tape.info.newRecord = true;
  tape.info.botRun = 4;
  // Above the signed 32-bit limit of 2147483647 but within the unsigned one, so reading it as a
  // signed number would fail.
  tape.info.botSeed = 4000000000u;
  tape.info.botRunSeconds = 12.5f;

  tape.start.clock = {123.456789, 123.44, 130.1, 131.000001, 1.0 / 60.0, 1.0 / 60.0, 7777};
  tape.start.timeScale = 1.0;
  tape.start.seed = 7;
  tape.start.draws = 9876543210;
  tape.start.input.heldBy[static_cast<std::size_t>(Key::LEFT)] = 3;
  tape.start.input.downForFixedStep[static_cast<std::size_t>(Key::SPACE)] = true;
  tape.start.input.touches = {{1, {10.25f, 20.5f}, engine::TouchPhase::MOVED}};
  tape.start.input.carried = {touch(Kind::TOUCH_UP, 1)};
  tape.start.input.touchInUse = true;
  tape.start.ads.loading = true;
  tape.start.ads.loadStartedAt = 129.9;
  tape.start.ads.bannerInstance = "banner";
  tape.start.advertCounter = 4;

  ReplayFrame first;
  first.delta = 1.0 / 60.0;
  // One event of each kind. Values such as 0.1f and 1e-7f have no exact binary form, so rounding
  // in the text would show up as a difference.
  first.input = {key(Kind::KEY_DOWN, Key::RIGHT),
                 key(Kind::KEY_UP, Key::SPACE, InputSource::CONTROLLER),
                 touch(Kind::TOUCH_DOWN, 2, {0.1f, 639.9f}),
                 touch(Kind::TOUCH_MOVE, 2, {1e-7f, 3.0f}), touch(Kind::TOUCH_UP, 2)};
  tape.frames.push_back(first);
  ReplayFrame quiet;
  quiet.delta = 1.0 / 60.0;
  // Forty equal frames without input become the single line "=40", which later tests look for in
  // the text.
  tape.frames.insert(tape.frames.end(), 40, quiet);
  ReplayFrame longFrame;
  longFrame.delta = 1.0 / 3.0;
  longFrame.realDelta = 2.75;
  longFrame.flow = {{false, "Event.UI.No.Retry"}, {true, "Command.Game.PlayGame"}};
  // The top bit is set, so the value needs all 64 bits and does not fit a signed number.
  longFrame.check = 0xfedcba9876543210ull;
  tape.frames.push_back(longFrame);
  ReplayFrame odd;
  odd.delta = 0.0169999;
  // Quiet frames of another length, which must not be merged with the earlier run. The tape now
  // has 1 + 40 + 1 + 3 = 45 frames.
  tape.frames.insert(tape.frames.end(), 3, odd);
  return tape;
}

TEST(ReplayTapeTest, TextReadsBackAsTheSameTape) {
  const ReplayTape tape = sampleTape();
  const std::string text = tape.ToText();
  std::string error;
  const auto read = ReplayTape::FromText(text, error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->info, tape.info);
  EXPECT_EQ(read->start, tape.start);
  EXPECT_EQ(read->frames, tape.frames);
  // Quiet frames of one length are one line, so a bot's hour is not a megabyte.
  EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 15);
  // Writing the tape that was read gives the same text again, so nothing is lost or reordered on
  // the way.
  EXPECT_EQ(read->ToText(), text);
}

TEST(ReplayTapeTest, DamagedCutOrForeignTextIsRefusedWithTheReason) {
  const std::string good = sampleTape().ToText();
  std::string flipped = good;
  // Turns RIGHT into LIGHT and keeps the length. The expected reason is "damaged", so the checksum
  // has to be compared before the frame lines are judged.
  flipped[flipped.find("RIGHT")] = 'L';
  // The reasons also fix the order of the checks: with 99 in its first line the text no longer
  // matches its checksum either, yet the format must be named. Cutting 5 characters takes the last
  // line break and four digits of the checksum.
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"empty", "", "empty"},
      {"not a replay", "hello\nworld\n", "not a Drellin replay"},
      {"another format", "drellin-replay 99\n" + good.substr(good.find('\n') + 1),
       "another format"},
      {"cut in the frames", good.substr(0, good.size() / 2), "cut short"},
      {"cut in the end line", good.substr(0, good.size() - 5), "cut short"},
      {"one letter changed", flipped, "damaged"},
  };
  for (const auto& failure : cases) {
    std::string error;
    EXPECT_FALSE(ReplayTape::FromText(failure.text, error)) << failure.name;
    EXPECT_NE(error.find(failure.reason), std::string::npos) << failure.name << ": " << error;
  }
}

// The body with an end line whose checksum matches it, claiming `frames` frames.
std::string sealed(const std::string& body, std::size_t frames) {
  // This is 64-bit FNV-1a: xor with the byte, then multiply, wrapping on overflow. It has to match
  // the reader's checksum, or every sealed text would be refused as damaged.
  std::uint64_t hash = 14695981039346656037ull;
  // The bytes are taken as unsigned; a negative char would be sign-extended and change the upper
  // bits of the hash.
  for (unsigned char c : body) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // The longest line takes 4 + 20 + 1 + 16 + 1 characters and the closing zero, 43 in all.
  char end[64];
  std::snprintf(end, sizeof end, "end %zu %016llx\n", frames,
                static_cast<unsigned long long>(hash));
  return body + end;
}

// Replaces the first match only. A missing pattern fails the test, since the unchanged text would
// not contain the fault the case is about.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(ReplayTapeTest, ABadBodyWithAGoodChecksumIsStillRefused) {
  const std::string good = sampleTape().ToText();
  // Cuts off the end line and keeps the line break before it, so `sealed` can add a new one
  // directly.
  const std::string body = good.substr(0, good.rfind("end "));
  const std::size_t frames = sampleTape().frames.size();
  std::string oddLine = body;
  oddLine.insert(oddLine.find("\n=40"), " ?what");
  // Quiet runs that together hold more frames than the end line claims: each alone fits.
  std::string overRun = body;
  // Skips the 4 characters of the first match and adds a second run. The body then holds 85 frames
  // against the 45 claimed, though 40 alone would fit.
  overRun.insert(overRun.find("\n=40") + 4, "\n=40");
  const struct {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"a line no frame reads as", sealed(oddLine, frames), "line 4 is unreadable"},
      {"quiet runs past the count", sealed(overRun, frames), "unreadable"},
      {"a level no whole number holds",
       sealed(replaced(body, "\"level\":3", "\"level\":1e300"), frames),
       "description is unreadable"},
      {"a fraction of a seed",
       sealed(replaced(body, "\"random\":[7", "\"random\":[3.5e38"), frames),
       "start is unreadable"},
      // Read as claimed, this would ask for terabytes of frames.
      {"a count beyond any run", sealed(body + "=999999999999\n", 1000000000000), "claims"},
  };
  for (const auto& failure : cases) {
    std::string error;
    EXPECT_FALSE(ReplayTape::FromText(failure.text, error)) << failure.name;
    EXPECT_NE(error.find(failure.reason), std::string::npos) << failure.name << ": " << error;
  }
}

TEST(ReplayTapeTest, ATapeOfAnotherVersionOfTheGameIsRefusedToPlay) {
  ReplayTape tape = sampleTape();
  // A tape of the running version gives no reason, so an empty result means it may be played.
  EXPECT_FALSE(tape.RefusalReason());
  tape.info.gameVersion = "0.0.1-old";
  const auto reason = tape.RefusalReason();
  ASSERT_TRUE(reason);
  EXPECT_NE(reason->find("0.0.1-old"), std::string::npos);
  EXPECT_NE(reason->find(engine::APPLICATION_VERSION), std::string::npos);
}

TEST(ReplayTapeTest, SavedFilesLoadAndTheirInfoReadsAlone) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("replay_tape_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const ReplayTape tape = sampleTape();
  std::string error;
  ASSERT_TRUE(tape.Save(folder / "run.replay", error)) << error;
  const auto loaded = ReplayTape::Load(folder / "run.replay", error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->frames, tape.frames);
  // Reads the description without handing back the frames, and it must equal the one in the full
  // tape.
  const auto info = ReplayTape::ReadInfo(folder / "run.replay", error);
  ASSERT_TRUE(info) << error;
  EXPECT_EQ(*info, tape.info);
  // A missing file gives an empty result and an error text, not an exception.
  EXPECT_FALSE(ReplayTape::Load(folder / "missing.replay", error));
  EXPECT_NE(error.find("cannot be read"), std::string::npos);
  std::filesystem::remove_all(folder);
}

}  // namespace
