/*
 * Checks how the asset folder is derived from the folder of the running binary, and that the build
 * tree's folder is used until an installed one exists. The cases on paths alone need no files; the
 * choice is tried on a temporary prefix.
 */
#include "engine/device/asset_location.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

using engine::AssetLocation;
namespace fs = std::filesystem;

TEST(AssetLocation, InstalledAssetsLieInShareBesideTheBinarysFolder) {
  EXPECT_EQ(AssetLocation::Installed("/usr/bin"), fs::path("/usr/share/drellin"));
  // A trailing slash must not count as one more folder level.
  EXPECT_EQ(AssetLocation::Installed("/opt/games/bin/"), fs::path("/opt/games/share/drellin"));
  EXPECT_EQ(AssetLocation::Installed("/home/p/.local/bin/../bin"),
            fs::path("/home/p/.local/share/drellin"));
}

TEST(AssetLocation, ChoosesTheInstalledFolderOnlyWhereItExists) {
  std::string pattern = (fs::temp_directory_path() / "drellin-prefix-XXXXXX").string();
  // mkdtemp writes the real name over the X's in place, so the prefix is read from the string only
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path prefix = pattern;
  const fs::path build = "/build/tree/assets";
  fs::create_directories(prefix / "bin");
  EXPECT_EQ(AssetLocation::Choose(build, prefix / "bin"), build) << "nothing installed yet";
  fs::create_directories(prefix / "share" / "drellin");
  EXPECT_EQ(AssetLocation::Choose(build, prefix / "bin"), prefix / "share" / "drellin");
  EXPECT_EQ(AssetLocation::Choose(build, ""), build) << "the binary's folder is unknown";
  fs::remove_all(prefix);
}

TEST(AssetLocation, TheExecutableFolderHoldsTheRunningBinary) {
  const fs::path folder = AssetLocation::ExecutableFolder();
  ASSERT_TRUE(folder.is_absolute()) << folder;
  // Tied to the name of this test's binary: renaming the build target breaks it.
  EXPECT_TRUE(fs::is_regular_file(folder / "engine_device_tests")) << folder;
}

}  // namespace
