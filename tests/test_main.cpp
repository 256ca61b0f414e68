#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/process_state.h"

namespace {

// Every test starts from the process's first state and leaves nothing behind for the next: the
// bus, singletons, shared settings, overrides and caches all go back (engine::ProcessState).
class ProcessStateReset : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { engine::ProcessState::Reset(); }
  void OnTestEnd(const ::testing::TestInfo&) override { engine::ProcessState::Reset(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
  return RUN_ALL_TESTS();
}
