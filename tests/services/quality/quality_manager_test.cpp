#include <gtest/gtest.h>

#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "services/quality/quality_manager.h"

namespace {

class CountingObserver : public IVekEventObserver {
 public:
  bool OnEvent(const IVekEvent&) override {
    ++count;
    return true;
  }
  int count = 0;
};

TEST(QualityManagerTest, LowQualityHidesItsGroupAndFiresOnce) {
  VekControlCenter::Reset();
  engine::Engine engine;
  CountingObserver observer;
  VekControlCenter::Instance().RegisterEventObserver(QualityEvents::QUALITY_CHANGE, &observer);
  engine::Node& lowOff = engine.CreateNode("particles");
  engine::Node& highOff = engine.CreateNode("simple-backdrop");
  auto& quality = engine.CreateNode("quality").AddComponent<QualityManager>();
  quality._ObjectsToDiableInLowQuality = {&lowOff};
  quality._ObjectsToDiableInHighQuality = {&highOff};
  quality.SetCurrentQualityLevel(QualityLevel::LOW);
  quality.SetCurrentQualityLevel(QualityLevel::LOW);
  EXPECT_EQ(observer.count, 1);
  EXPECT_FALSE(lowOff.ActiveSelf());
  EXPECT_TRUE(highOff.ActiveSelf());
  VekControlCenter::Reset();
}

}  // namespace
