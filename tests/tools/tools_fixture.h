#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/asset_paths.h"
#include "tools/io_tools.h"

// Points the assets folder at the test fixtures and the data folder at a fresh temporary folder,
// and puts both back afterwards.
class ToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousAssets = engine::AssetPaths::Root();
    engine::AssetPaths::SetRoot(TOOLS_FIXTURES);
    std::string pattern =
        (std::filesystem::temp_directory_path() / "drellin-tools-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _dataFolder = pattern;
    IOTools::SetDataFolder(_dataFolder / "data");
    std::filesystem::create_directory(_dataFolder / "data");
  }
  void TearDown() override {
    engine::AssetPaths::SetRoot(_previousAssets);
    IOTools::SetDataFolder({});
    std::filesystem::remove_all(_dataFolder);
  }

  // The temporary folder that holds the data folder ("data"); tests look here for escapes.
  const std::filesystem::path& Sandbox() const { return _dataFolder; }

 private:
  std::filesystem::path _previousAssets;
  std::filesystem::path _dataFolder;
};
