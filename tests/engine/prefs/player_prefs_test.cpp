/*
 * Checks that a store of integer and text entries survives on disk through reloads, interrupted or
 * failed writes and damaged files. Each test works in its own temporary folder: it opens a
 * PlayerPrefs there, changes entries in memory, and lets Save, Close or destruction write them
 * out. A second PlayerPrefs opened on the same folder then shows what reached the disk. Crashes
 * and damage are staged by putting files in the folder directly, and log messages are checked
 * through a LogCapture created before the call that should write them.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/atomic_file_writer.h"
#include "engine/prefs/player_prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::AtomicFileWriter;
using engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
 protected:
  // The process id and test name keep tests that run at the same time apart. The folder is only
  // cleared, not created, so Open has to cope with a missing one.
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("drellin-prefs-" + std::to_string(::getpid()) + "-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path storeFile() const { return folder / PlayerPrefs::FILE_NAME; }
  // Binary mode keeps the bytes exactly as given, which the later byte-for-byte comparison relies
  // on. The temporary stream closes at the end of the statement, so the content is on disk before
  // a store opens it.
  void writeStoreFile(const std::string& content) const {
    fs::create_directories(folder);
    std::ofstream(storeFile(), std::ios::binary) << content;
  }
  // Needs an existing folder, since iterating a missing one throws. The files come in no
  // particular order, so callers must not rely on which is first.
  std::vector<fs::path> filesKeptAside() const {
    std::vector<fs::path> kept;
    for (const auto& file : fs::directory_iterator(folder)) {
      if (file.path().filename().string().starts_with("prefs.json.unreadable-")) {
        kept.push_back(file.path());
      }
    }
    return kept;
  }
  static std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path folder;
};

TEST_F(PlayerPrefsTest, EntriesSurviveAReload) {
  {
    PlayerPrefs prefs;
    ASSERT_TRUE(prefs.Open(folder / "nested")) << "a missing folder is created";
    prefs.SetInt("CONFIG.SOUND.ON", 0);
    // The lowest 32-bit integer, written as a difference because 2147483648 does not fit an int
    // before the minus sign is applied.
    prefs.SetInt("negative", -2147483647 - 1);
    prefs.SetString("GAMEDATA.INVENTORY", "AAAA+/==");
    // Quotes and line breaks need escaping in JSON, and the multi-byte characters must come back
    // unchanged, in a key as well as in a value.
    prefs.SetString("text \"quoted\" \xe4\xb8\xad", "line\nbreak \xe6\x96\x87");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
    ASSERT_TRUE(prefs.Save());
  }
  // A fresh object holds nothing in memory, so whatever it returns was read from the file.
  PlayerPrefs reloaded;
  ASSERT_TRUE(reloaded.Open(folder / "nested"));
  EXPECT_EQ(reloaded.GetInt("CONFIG.SOUND.ON", 1), 0);
  EXPECT_EQ(reloaded.GetInt("negative"), -2147483647 - 1);
  EXPECT_EQ(reloaded.GetString("GAMEDATA.INVENTORY"), "AAAA+/==");
  EXPECT_EQ(reloaded.GetString("text \"quoted\" \xe4\xb8\xad"), "line\nbreak \xe6\x96\x87");
  EXPECT_FALSE(reloaded.HasKey("gone"));
}

TEST_F(PlayerPrefsTest, TypesAndDefaultsFollowTheStoredKind) {
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(folder));
  prefs.SetInt("number", 7);
  prefs.SetString("text", "seven");
  EXPECT_EQ(prefs.GetInt("absent", 3), 3);
  EXPECT_EQ(prefs.GetInt("text", 3), 3) << "a text does not read as an integer";
  EXPECT_EQ(prefs.GetString("number", "none"), "none");
  // Setting a key with the other kind replaces the entry, kind included.
  prefs.SetString("number", "now a text");
  EXPECT_EQ(prefs.GetString("number"), "now a text");
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("text"));
  ASSERT_TRUE(prefs.Save());
  PlayerPrefs reloaded;
  reloaded.Open(folder);
  EXPECT_FALSE(reloaded.HasKey("number")) << "DeleteAll reaches the file";
}

TEST_F(PlayerPrefsTest, InvalidUtf8IsRefusedAndTheStoreStillSaves) {
  engine::LogCapture log;
  PlayerPrefs prefs;
  ASSERT_TRUE(prefs.Open(folder));
  // The byte 0xff never occurs in UTF-8. The next line tries a key instead, with a lead byte that
  // has no continuation byte after it.
  EXPECT_FALSE(prefs.SetString("bad", "\xff\xfe"));
  EXPECT_FALSE(prefs.SetInt("\xc3", 1));
  EXPECT_FALSE(prefs.HasKey("bad"));
  EXPECT_TRUE(log.Contains("not valid UTF-8"));
  // A refused text must not stay behind in the store, where it could make this later save fail.
  prefs.SetInt("good", 1);
  EXPECT_TRUE(prefs.Save());
}

TEST_F(PlayerPrefsTest, AFlushInterruptedBeforeTheRenameLeavesTheOldStoreReadable) {
  {
    PlayerPrefs prefs;
    prefs.Open(folder);
    prefs.SetInt("GAMEDATA.BEST_SCORE", 100);
    ASSERT_TRUE(prefs.Save());
  }
  // What a crash leaves when it strikes between writing the temporary file and renaming it: a
  // newer (here half-written) temporary file beside the intact old store.
  std::string error;
  ASSERT_TRUE(AtomicFileWriter::WriteTemporary(storeFile(), "{\"format\":1,\"entr", error));
  ASSERT_TRUE(fs::exists(AtomicFileWriter::TemporaryPathFor(storeFile())));

  // Capturing starts only now, so the check for "unreadable" covers the reopening alone.
  engine::LogCapture log;
  PlayerPrefs afterCrash;
  ASSERT_TRUE(afterCrash.Open(folder));
  EXPECT_EQ(afterCrash.GetInt("GAMEDATA.BEST_SCORE"), 100);
  EXPECT_TRUE(filesKeptAside().empty());
  EXPECT_FALSE(log.Contains("unreadable"));

  afterCrash.SetInt("GAMEDATA.BEST_SCORE", 200);
  ASSERT_TRUE(afterCrash.Save()) << "the stale temporary file does not block the next flush";
  EXPECT_FALSE(fs::exists(AtomicFileWriter::TemporaryPathFor(storeFile())));
  PlayerPrefs reloaded;
  reloaded.Open(folder);
  EXPECT_EQ(reloaded.GetInt("GAMEDATA.BEST_SCORE"), 200);
}

TEST_F(PlayerPrefsTest, AFailedFlushReportsAndKeepsTheChangesPending) {
  engine::LogCapture log;
  PlayerPrefs prefs;
  prefs.SetInt("x", 1);
  EXPECT_FALSE(prefs.Save()) << "no file opened";
  ASSERT_TRUE(prefs.Open(folder));
  // Set again after opening, so the test does not depend on what Open does with entries set before
  // it.
  prefs.SetInt("x", 1);
  // A non-empty directory in the temporary file's place makes the write fail, whatever rights the
  // user running the test has.
  fs::create_directories(AtomicFileWriter::TemporaryPathFor(storeFile()) / "blocker");
  EXPECT_FALSE(prefs.Save());
  EXPECT_TRUE(prefs.HasPendingChanges());
  EXPECT_TRUE(log.Contains("prefs.json.tmp"));
  fs::remove_all(AtomicFileWriter::TemporaryPathFor(storeFile()));
  EXPECT_TRUE(prefs.Save());
  EXPECT_FALSE(prefs.HasPendingChanges());
}

TEST_F(PlayerPrefsTest, AnUnreadableStoreIsKeptAsideAndReported) {
  // Each content is paired with a text the log must contain. Faults of the file as a whole get a
  // general reason, while a bad entry is named by its key. 4294967296 is 2^32, too large for a
  // 32-bit integer, and an entry with both "int" and "text" has no single kind. The last content
  // starts with a zero byte, so its length is passed explicitly; otherwise the string would end
  // there.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"format\":1,\"entries\":{\"a\":{\"int\":1}", "not valid JSON"},
      {"[1,2,3]", "not a stored preferences file"},
      {"{\"format\":2,\"entries\":{}}", "not a stored preferences file"},
      {"{\"format\":\"1\",\"entries\":{}}", "not a stored preferences file"},
      {"{\"format\":1,\"entries\":[]}", "not a stored preferences file"},
      {"{\"format\":1,\"entries\":{\"a\":{\"int\":\"1\"}}}", "\"a\""},
      {"{\"format\":1,\"entries\":{\"big\":{\"int\":4294967296}}}", "\"big\""},
      {"{\"format\":1,\"entries\":{\"a\":{\"int\":1,\"text\":\"x\"}}}", "\"a\""},
      {std::string("\x00\x01\xff", 3), "not valid JSON"},
  };
  for (const auto& [content, reason] : cases) {
    SCOPED_TRACE(reason);
    // Clearing the folder for each case is what lets exactly one kept file be expected below.
    fs::remove_all(folder);
    writeStoreFile(content);
    engine::LogCapture log;
    PlayerPrefs prefs;
    EXPECT_FALSE(prefs.Open(folder));
    EXPECT_FALSE(prefs.HasKey("a"));
    const auto kept = filesKeptAside();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]), content) << "the player's file is kept byte for byte";
    EXPECT_TRUE(log.Contains(storeFile().string()));
    EXPECT_TRUE(log.Contains(kept[0].string()));
    EXPECT_TRUE(log.Contains(reason));

    // Although Open returned false, the store has to be usable and saved under the normal name.
    prefs.SetInt("fresh", 1);
    EXPECT_TRUE(prefs.Save()) << "the game goes on with a new store";
    EXPECT_EQ(readFile(kept[0]), content) << "and the kept file is not overwritten";
  }
}

TEST_F(PlayerPrefsTest, ASecondUnreadableStoreDoesNotReplaceTheFirstKeptOne) {
  engine::LogCapture log;
  writeStoreFile("first broken");
  PlayerPrefs prefs;
  prefs.Open(folder);
  // Closing before the second broken file is written means that a flush on closing cannot
  // overwrite it.
  prefs.Close();
  writeStoreFile("second broken");
  prefs.Open(folder);
  const auto kept = filesKeptAside();
  ASSERT_EQ(kept.size(), 2u);
  // Compared only for being different, because the directory order does not tell which was kept
  // first.
  EXPECT_NE(readFile(kept[0]), readFile(kept[1]));
}

TEST_F(PlayerPrefsTest, CloseAndDestructionFlushPendingChanges) {
  {
    PlayerPrefs prefs;
    prefs.Open(folder);
    prefs.SetInt("closed", 1);
    prefs.Close();
    EXPECT_FALSE(prefs.HasKey("closed"));
  }
  {
    // This store is neither saved nor closed, so its destructor must write. It must also carry
    // over "closed", which the previous store left in the file.
    PlayerPrefs prefs;
    prefs.Open(folder);
    prefs.SetInt("destroyed", 2);
  }
  PlayerPrefs reloaded;
  reloaded.Open(folder);
  EXPECT_EQ(reloaded.GetInt("closed"), 1);
  EXPECT_EQ(reloaded.GetInt("destroyed"), 2);
}

}  // namespace
