/*
 * Checks how IOTools reads and writes text in the data folder and loads text resources from the
 * assets folder. ToolsTest gives each test a fresh data folder and points the assets at the
 * fixtures. The calls report failure by returning false and logging the reason, so the failure
 * tests open a LogCapture before making them. Paths for the data folder are relative to it and may
 * not lead out of it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tools/io_tools.h"
#include "tools_fixture.h"

namespace {

using ::testing::HasSubstr;

class IOToolsTest : public ToolsTest {};

TEST_F(IOToolsTest, ASavedFileReadsBackWithALineEnd) {
  ASSERT_TRUE(IOTools::CreateFolder("runs"));
  ASSERT_TRUE(IOTools::SaveTextFile("runs/last.txt", "score 12"));
  // Starting from other text shows that reading replaces the content instead of adding to it.
  std::string content = "stale";
  ASSERT_TRUE(IOTools::ReadTextFile("runs/last.txt", content));
  EXPECT_EQ(content, "score 12\n");

  // Saving again truncates rather than appends.
  ASSERT_TRUE(IOTools::SaveTextFile("runs/last.txt", "x"));
  ASSERT_TRUE(IOTools::ReadTextFile("runs/last.txt", content));
  // The second text is shorter than the first, so anything left of "score 12" would show here.
  EXPECT_EQ(content, "x\n");
}

TEST_F(IOToolsTest, CreatingAnExistingFolderSucceedsAndKeepsItsFiles) {
  ASSERT_TRUE(IOTools::SaveTextFile("kept.txt", "a"));
  // The dot names the data folder itself, which already exists and holds kept.txt.
  EXPECT_TRUE(IOTools::CreateFolder("."));
  // One call makes both levels, and the repeated call must succeed although there is nothing left
  // to make.
  EXPECT_TRUE(IOTools::CreateFolder("nested/deeper"));
  EXPECT_TRUE(IOTools::CreateFolder("nested/deeper"));
  EXPECT_TRUE(std::filesystem::exists(IOTools::DataFolder() / "kept.txt"));
}

TEST_F(IOToolsTest, FailuresAreReportedWithTheFullPath) {
  engine::LogCapture log;
  std::string content = "stale";
  EXPECT_FALSE(IOTools::ReadTextFile("missing.txt", content));
  // A failed read empties the string, so a caller that ignores the result does not go on with old
  // text.
  EXPECT_EQ(content, "");
  EXPECT_THAT(log.Text(),
              HasSubstr("File not exist: " + (IOTools::DataFolder() / "missing.txt").string()));

  // Saving does not create parent folders: no/such is absent, so the file cannot be opened.
  EXPECT_FALSE(IOTools::SaveTextFile("no/such/folder.txt", "a"));
  EXPECT_THAT(log.Text(),
              HasSubstr("Open/Create file [" +
                        (IOTools::DataFolder() / "no/such/folder.txt").string() + "] failed"));

  // An ordinary file already has this name, so a folder cannot be made there.
  ASSERT_TRUE(IOTools::SaveTextFile("plain", "a"));
  EXPECT_FALSE(IOTools::CreateFolder("plain"));
  EXPECT_THAT(log.Text(), HasSubstr("Create folder ["));
}

TEST_F(IOToolsTest, PathsThatLeaveTheDataFolderAreRefused) {
  // In "a/../../escaped.txt" the first climb cancels "a" and the second leaves the folder, so a
  // path is judged by where it ends up, not by how it begins. An absolute path and an empty one
  // are refused too.
  for (const char* path : {"../escaped.txt", "a/../../escaped.txt", "/tmp/escaped.txt", ""}) {
    engine::LogCapture log;
    std::string content;
    EXPECT_FALSE(IOTools::SaveTextFile(path, "a")) << path;
    EXPECT_FALSE(IOTools::ReadTextFile(path, content)) << path;
    EXPECT_FALSE(IOTools::CreateFolder(path)) << path;
    EXPECT_THAT(log.Text(), HasSubstr("leaves the data folder")) << path;
  }
  // The data folder lies directly inside the sandbox, so "../escaped.txt" would have landed here.
  EXPECT_FALSE(std::filesystem::exists(Sandbox() / "escaped.txt"));
  // Climbing down and back up stays inside, so it is fine.
  EXPECT_TRUE(IOTools::SaveTextFile("a/../inside.txt", "a"));
  EXPECT_TRUE(std::filesystem::exists(IOTools::DataFolder() / "inside.txt"));
}

TEST_F(IOToolsTest, WithoutADataFolderNothingIsWritten) {
  // An empty path unsets the folder that the fixture chose.
  IOTools::SetDataFolder({});
  engine::LogCapture log;
  EXPECT_FALSE(IOTools::SaveTextFile("a.txt", "a"));
  EXPECT_THAT(log.Text(), HasSubstr("the data folder is not set"));
}

TEST_F(IOToolsTest, TextResourcesLoadByNameWithoutExtension) {
  std::string content;
  ASSERT_TRUE(IOTools::LoadTextFromFile("hero_tuning", content));
  EXPECT_THAT(content, HasSubstr("\"runner\""));
  EXPECT_TRUE(IOTools::LoadTextFromFile("hero_tuning.json", content));

  engine::LogCapture log;
  // An empty resource counts as a failure, and the text left from the load above must be gone.
  EXPECT_FALSE(IOTools::LoadTextFromFile("empty", content));
  EXPECT_EQ(content, "");
  EXPECT_FALSE(IOTools::LoadTextFromFile("/etc/hostname", content));
  EXPECT_THAT(log.Text(), HasSubstr("Possible empty file: empty"));
  EXPECT_THAT(log.Text(), HasSubstr("Can't load file: /etc/hostname"));
}

}  // namespace
