/*
 * Checks how lines of a controller mapping file are judged and handed to SDL, and what is logged
 * about the bad ones. The line test needs no SDL subsystem; the others write a file into a
 * temporary data folder, start SDL's game controllers, add the mappings and ask SDL which mapping
 * it now holds for a GUID. The order matters in one case: SDL reads its environment variable as it
 * starts, so that must be set before.
 */
#include "engine/input/controller_database.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace {

using engine::ControllerDatabase;
namespace fs = std::filesystem;

constexpr const char* PAD_GUID = "03000000aa5500001111000000000000";
// A second GUID, so a test can tell what happened to one line from what happened to another.
constexpr const char* OTHER_GUID = "03000000bb6600002222000000000000";

// SDL hands over a string the caller must free, so it is copied first. A GUID without a mapping
// gives an empty string.
std::string MappingOf(const char* guid) {
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  std::string text = mapping != nullptr ? mapping : "";
  SDL_free(mapping);
  return text;
}

TEST(ControllerDatabaseLine, TellsMappingsFromMalformedLines) {
  struct Case {
    const char* line;
    bool good;
  };
  // A good line has a GUID of 32 hex digits or "xinput", a name that is not empty and at least one
  // "key:value" element. Spaces in front and a carriage return at the end are ignored. The bad
  // lines break one rule each: a GUID too short, too long or with a "z", a missing name, no colon,
  // no key, an unknown input letter, a button without a number, a hat without its second part, a
  // doubled "~".
  const Case cases[] = {
      {"03000000aa5500001111000000000000,Pad,a:b0,b:b1,leftx:a0,lefty:a1~,dpup:h0.1,"
       "lefttrigger:+a2,righttrigger:-a5,platform:Linux,",
       true},
      {"xinput,XInput Controller,a:b0,start:b7,", true},
      // Conditions and elements this SDL does not know (newer databases) pass.
      {"03000000aa5500001111000000000000,Pad,a:b0,hint:!SDL_X:=1,crc:1234,misc2:b9,", true},
      {"03000000aa5500001111000000000000,Pad,+leftx:b3,-leftx:b4,", true},
      {"  03000000aa5500001111000000000000,Pad,a:b0\r", true},
      {"garbage", false},
      {"03000000aa5500001111000000000000,Pad", false},
      {"0300aa55,Pad,a:b0,", false},
      {"03000000aa5500001111000000000000x,Pad,a:b0,", false},
      {"0300000zaa5500001111000000000000,Pad,a:b0,", false},
      {"03000000aa5500001111000000000000,,a:b0,", false},
      {"03000000aa5500001111000000000000,Pad,a b0,", false},
      {"03000000aa5500001111000000000000,Pad,:b0,", false},
      {"03000000aa5500001111000000000000,Pad,a:q9,", false},
      {"03000000aa5500001111000000000000,Pad,a:b,", false},
      {"03000000aa5500001111000000000000,Pad,dpup:h0,", false},
      {"03000000aa5500001111000000000000,Pad,leftx:a0~~,", false},
      {"03000000aa5500001111000000000000,Pad,a:,", false},
  };
  for (const Case& entry : cases) {
    // ProblemWith returns a description of the fault, and an empty one means the line is good.
    EXPECT_EQ(ControllerDatabase::ProblemWith(entry.line).empty(), entry.good) << entry.line;
  }
}

// SDL's game controller subsystem and a temporary data folder for one test.
class ControllerDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "drellin-pads-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    engine::Device::SetDataFolderOverride(folder);
  }
  void TearDown() override {
    // Only a test that started the subsystem may quit it, as SDL counts starts and quits.
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    engine::Device::SetDataFolderOverride({});
    fs::remove_all(folder);
  }
  // Not part of SetUp, because a test may need to set SDL's environment variable first.
  void StartControllers() {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    started = true;
  }
  void WriteDatabase(const std::string& text) const {
    std::ofstream(folder / ControllerDatabase::FILE_NAME) << text;
  }

  fs::path folder;
  bool started = false;
};

TEST_F(ControllerDatabaseTest, BadLinesAreSkippedCountedAndNamedWhileTheRestIsRead) {
  StartControllers();
  // Line by line: 1 is a comment, 2 is blank, 3 is good, 4 is no mapping, 5 is for Windows and 6
  // has an unknown input. So one is added and two are bad; the Windows line counts as neither. The
  // expected result holds for a Linux build.
  WriteDatabase(std::string("# community mappings\n\n") + PAD_GUID +
                ",Player Pad,a:b5,b:b1,platform:Linux,\n" + "not a mapping\n" + OTHER_GUID +
                ",Other Pad,a:b2,platform:Windows,\n" + OTHER_GUID + ",Broken,a:z9,\n");
  const ControllerDatabase::Report report =
      ControllerDatabase::AddFromFile(folder / ControllerDatabase::FILE_NAME);
  EXPECT_EQ(report.added, 1);
  EXPECT_EQ(report.bad, 2);
  // Numbers start at 1 and count comments and blank lines, so they match what an editor shows.
  EXPECT_NE(report.problems.find("line 4:"), std::string::npos) << report.problems;
  EXPECT_NE(report.problems.find("line 6:"), std::string::npos) << report.problems;
  EXPECT_NE(MappingOf(PAD_GUID).find("Player Pad"), std::string::npos);
  EXPECT_EQ(MappingOf(OTHER_GUID), "") << "another platform's line is not for this one";
}

TEST_F(ControllerDatabaseTest, AReportNamesTheFileInOneLineAndAMissingFileSaysNothing) {
  StartControllers();
  {
    engine::LogCapture log;
    ControllerDatabase::AddFromDataFolder();
    EXPECT_EQ(log.Text(), "");
  }
  WriteDatabase(std::string(PAD_GUID) + ",Player Pad,a:b5,\nbad line one\nbad line two\n");
  engine::LogCapture log;
  ControllerDatabase::AddFromDataFolder();
  const std::string file = (folder / ControllerDatabase::FILE_NAME).string();
  EXPECT_NE(log.Text().find(file), std::string::npos) << log.Text();
  EXPECT_NE(log.Text().find("2 bad line(s)"), std::string::npos) << log.Text();
  // Two bad lines still make a single log line, so a badly damaged file can't flood the log.
  EXPECT_EQ(std::count(log.Text().begin(), log.Text().end(), '\n'), 1) << log.Text();
  EXPECT_NE(MappingOf(PAD_GUID).find("Player Pad"), std::string::npos);
}

TEST_F(ControllerDatabaseTest, AnUnreadableFileIsReportedAndNotFatal) {
  StartControllers();
  // A folder under the file's name exists but can't be read as a file, unlike a missing file,
  // which is passed over in silence.
  fs::create_directory(folder / ControllerDatabase::FILE_NAME);
  engine::LogCapture log;
  ControllerDatabase::AddFromDataFolder();
  EXPECT_NE(log.Text().find("Cannot read the controller mappings"), std::string::npos)
      << log.Text();
}

TEST_F(ControllerDatabaseTest, TheEnvironmentsMappingOutranksTheFile) {
  const std::string fromEnvironment = std::string(PAD_GUID) + ",From Environment,a:b0,";
  // Must come before StartControllers, or SDL would not see it.
  ASSERT_EQ(setenv("SDL_GAMECONTROLLERCONFIG", fromEnvironment.c_str(), 1), 0);
  StartControllers();
  WriteDatabase(std::string(PAD_GUID) + ",From File,a:b1,\n" + OTHER_GUID + ",Other,a:b3,\n");
  ControllerDatabase::AddFromDataFolder();
  EXPECT_NE(MappingOf(PAD_GUID).find("From Environment"), std::string::npos) << MappingOf(PAD_GUID);
  // The file is still read for controllers the environment does not mention.
  EXPECT_NE(MappingOf(OTHER_GUID).find("Other"), std::string::npos);
}

}  // namespace
