/*
 * Prepares a headless launch and checks that it names the game, applies the chosen quality and
 * gives a window title that follows the device's language.
 */
#include "content/game_launcher.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/device/device.h"
#include "services/quality/quality_manager.h"
#include "services/replay/replay_service.h"

namespace {

class GameLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name and the process id make the folder unique, so neither a second test nor
    // a second process shares it.
    dataFolder = std::filesystem::temp_directory_path() /
                 ("drellin-launch-" + std::to_string(::getpid()) + "-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataFolder);
    engine::Device::SetDataFolderOverride(dataFolder);
  }
  void TearDown() override {
    FinishLaunch();
    std::filesystem::remove_all(dataFolder);
  }
  std::filesystem::path dataFolder;
};

// The build's display title names the recordings and, in the device's language, the window.
TEST_F(GameLauncherTest, TheLaunchNamesTheGameAndTakesTheChosenQuality) {
  LaunchOptions options;
  options.headless = true;
  options.quality = QualityLevel::HIGH;
  std::string error;
  ASSERT_TRUE(PrepareLaunch(options, error)) << error;
  EXPECT_EQ(ReplayService::GAME_NAME, "德瑞林|Drellin");
  EXPECT_EQ(QualityManager::ChosenLevel(), QualityLevel::HIGH);
  // The language changes after the launch and no new launch follows, so WindowTitle must look it
  // up on each call. Of the two names joined by the bar, "zh" gets the first, while "zh-tw" gets
  // the second, just as "en" does.
  engine::Device::SetLanguageOverride("zh");
  EXPECT_EQ(WindowTitle(), "德瑞林");
  engine::Device::SetLanguageOverride("zh-tw");
  EXPECT_EQ(WindowTitle(), "Drellin");
  engine::Device::SetLanguageOverride("en");
  EXPECT_EQ(WindowTitle(), "Drellin");
}

}  // namespace
