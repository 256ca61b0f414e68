/*
 * Keeps short made-up tapes in a temporary folder and checks which of them the library still lists
 * and in what order. Ordinary runs are cut down to the newest KEPT_RUNS, a record run stays beside
 * them, and files that do not read as replays are neither listed nor deleted.
 */
#include "services/replay/replay_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/version.h"

namespace {

class ReplayLibraryTest : public ::testing::Test {
 protected:
  // The replays lie one level below a folder named after the process, so removing the parent
  // clears both.
  ~ReplayLibraryTest() override { std::filesystem::remove_all(folder.parent_path()); }

  ReplayTape run(std::int64_t time, std::int32_t score, bool recordRun = false) const {
    ReplayTape tape;
    tape.info.gameVersion = engine::APPLICATION_VERSION;
    tape.info.time = time;
    tape.info.score = score;
    tape.info.recordRun = recordRun;
    tape.frames.resize(3, ReplayFrame{1.0 / 60.0, {}, {}, {}, {}});
    return tape;
  }

  // Must stay declared before `library`, which is built from it.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("replay_library_test_" + std::to_string(getpid())) / "replays";
  ReplayLibrary library{folder};
};

TEST_F(ReplayLibraryTest, KeepsTheLastRunsAndEveryRecordRunNewestFirst) {
  std::string error;
  ASSERT_TRUE(library.Keep(run(1000, -1, true), error)) << error;
  // Runs of the same second get names of their own.
  for (int index = 0; index < 25; ++index) {
    ASSERT_TRUE(library.Keep(run(2000 + index / 2, index), error)) << error;
  }
  const std::vector<KeptReplay> kept = library.List();
  ASSERT_EQ(kept.size(), ReplayLibrary::KEPT_RUNS + 1);
  EXPECT_EQ(kept.front().info.score, 24);
  // The scores run from 0 to 24, so the newest 20 end at 5. Scores 4 and 5 share the time 2002, so
  // the cut also depends on the order within one second.
  EXPECT_EQ(kept[ReplayLibrary::KEPT_RUNS - 1].info.score, 5);
  // At time 1000 it is the oldest run, and only its record mark saves it from the cut.
  EXPECT_TRUE(kept.back().info.recordRun);
  EXPECT_TRUE(kept.back().file.filename().string().starts_with(ReplayLibrary::RECORD_PREFIX));
}

TEST_F(ReplayLibraryTest, AFileThatIsNoReplayIsLeftAloneAndNotListed) {
  std::string error;
  ASSERT_TRUE(library.Keep(run(3000, 7), error)) << error;
  std::ofstream(folder / "run-19990101-000000.replay") << "not a replay\n";
  std::ofstream(folder / "notes.txt") << "mine\n";
  const std::vector<KeptReplay> kept = library.List();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.front().info.score, 7);
  EXPECT_TRUE(std::filesystem::exists(folder / "run-19990101-000000.replay"));
  EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
}

}  // namespace
