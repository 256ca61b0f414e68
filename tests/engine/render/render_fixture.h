#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/image.h"

namespace render_test {

// A throw-away asset root with an atlas of test sprites: "two_tone" (100 x 100, left half red,
// right half blue), "green" (50 x 50) and "white" (20 x 20, sliced borders of 5).
class AssetFolder {
 public:
  AssetFolder();
  ~AssetFolder();
  const std::filesystem::path& Root() const { return _root; }
  void WriteFile(const std::string& relative, const std::string& text) const;

 private:
  std::filesystem::path _root;
  std::filesystem::path _previousRoot;
};

}  // namespace render_test
