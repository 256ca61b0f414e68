/*
 * Checks how the quality level switches scene objects on and off, and how render queues are given
 * to materials and sprites. The quality manager holds one group of nodes to hide at low quality
 * and one to hide at high quality; a change of level hides one group, shows the other and sends an
 * event through the control center. A render queue is a base number plus an offset, set when the
 * materials manager wakes or, for a manual queue, by the first frame. Every test builds its own
 * engine, but the control center is shared.
 */
#include <gtest/gtest.h>

#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "engine/core/material.h"
#include "engine/core/node.h"
#include "engine/core/sprite_renderer.h"
#include "services/quality/manual_renderer_queue.h"
#include "services/quality/materials_manager.h"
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
  // The control center outlives a single test, so this one starts from a reset state.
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
  // Setting the level it already has must not send a second event, so the count stays at 1.
  quality.SetCurrentQualityLevel(QualityLevel::LOW);
  EXPECT_EQ(observer.count, 1);
  EXPECT_FALSE(lowOff.ActiveSelf());
  EXPECT_TRUE(highOff.ActiveSelf());
  // The control center was given the address of a local observer, so it is reset before that
  // observer goes out of scope.
  VekControlCenter::Reset();
}

// Objects a scene adds later take the current level at once and leave with their scene.
TEST(QualityManagerTest, AddedObjectsFollowTheLevelAndGoneOnesLeaveTheGroup) {
  engine::Engine engine;
  auto& quality = engine.CreateNode("quality").AddComponent<QualityManager>();
  engine::Node& early = engine.CreateNode("added before the start-up");
  // The level passed here is the one at which the object is hidden, not the one it needs. The call
  // is static and still reaches the manager created above.
  QualityManager::AddSceneObject(early, QualityLevel::LOW);
  EXPECT_TRUE(early.ActiveSelf()) << "no level yet: nothing changes";
  quality.SetCurrentQualityLevel(QualityLevel::LOW);
  EXPECT_FALSE(early.ActiveSelf());

  engine::Node& lowOff = engine.CreateNode("layer");
  engine::Node& highOff = engine.CreateNode("flat backdrop");
  quality.AddObject(lowOff, QualityLevel::LOW);
  quality.AddObject(highOff, QualityLevel::HIGH);
  EXPECT_FALSE(lowOff.ActiveSelf());
  EXPECT_TRUE(highOff.ActiveSelf());
  engine.DestroyImmediate(early);
  quality.AddObject(engine.CreateNode("another layer"), QualityLevel::LOW);
  // The group held `early` and `lowOff`; with `early` destroyed and one more layer added it holds
  // 2. A destroyed node left in the group would make it 3.
  EXPECT_EQ(quality._ObjectsToDiableInLowQuality.size(), 2u);

  QualityManager::SetChosenLevel(QualityLevel::HIGH);
  EXPECT_EQ(quality.CurrentQualityLevel(), QualityLevel::HIGH);
  EXPECT_TRUE(lowOff.ActiveSelf());
  EXPECT_FALSE(highOff.ActiveSelf());
}

TEST(RenderQueueTest, MaterialsManagerPlacesItsMaterialsButLeavesTheDefaultQueueAlone) {
  engine::Engine engine;
  const auto backdrop = std::make_shared<engine::Material>("backdrop");
  const auto glow = std::make_shared<engine::Material>("glow");
  glow->SetRenderQueue(3100);
  // The alpha test queue starts at 2450, and 2450 + 7 = 2457.
  EXPECT_EQ((RenderQueueConfig{RENDER_QUEUE::ALPHA_TEST, 7}.GetRenderQueue()), 2457);
  // The configs are read as the manager wakes, with its node.
  engine::Node& node = engine.CreateNode("materials");
  // An inactive node keeps the manager from waking inside AddComponent, before its configs are
  // filled in.
  node.SetActive(false);
  node.AddComponent<MaterialsManager>()._MaterialConfigs = {
      {backdrop, {RENDER_QUEUE::BACKGROUND, -10}}, {glow, {RENDER_QUEUE::DEFAULT, 5}}};
  node.SetActive(true);
  // The background queue gives 1000 - 10 = 990. For the default queue even the offset of 5 is
  // ignored, and the material keeps its 3100.
  EXPECT_EQ(backdrop->RenderQueue(), 990);
  EXPECT_EQ(glow->RenderQueue(), 3100);
}

TEST(RenderQueueTest, ManualQueueMovesTheSharedMaterialOnTheFirstFrame) {
  engine::Engine engine;
  const auto shared = std::make_shared<engine::Material>("shared");
  engine::Node& cover = engine.CreateNode("cover");
  cover.AddComponent<engine::SpriteRenderer>("cover").SetSharedMaterial(shared);
  auto& queue = cover.AddComponent<ManualRendererQueue>();
  queue._RenderQueue = RENDER_QUEUE::OVERLAY;
  queue._RenderQueueOffset = 2;
  engine::Node& other = engine.CreateNode("other");
  auto& otherSprite = other.AddComponent<engine::SpriteRenderer>("other");
  otherSprite.SetSharedMaterial(shared);
  engine::Node& alone = engine.CreateNode("alone");
  auto& aloneSprite = alone.AddComponent<engine::SpriteRenderer>("alone");
  alone.AddComponent<ManualRendererQueue>()._RenderQueue = RENDER_QUEUE::GEOMETRY;
  engine::Node& unset = engine.CreateNode("unset");
  auto& unsetSprite = unset.AddComponent<engine::SpriteRenderer>("unset");
  unset.AddComponent<ManualRendererQueue>()._RenderQueueOffset = 5;
  // Adding the components moves nothing yet; the queues change in the frame below.
  EXPECT_EQ(shared->RenderQueue(), engine::Material::DEFAULT_RENDER_QUEUE);
  engine.RunFrame(1.0 / 60.0);
  // The overlay queue gives 4000 + 2 = 4002, seen here through a sprite that has no queue
  // component itself.
  EXPECT_EQ(otherSprite.RenderQueue(), 4002) << "the material is shared";
  EXPECT_EQ(aloneSprite.RenderQueue(), 2000) << "without a material the sprite moves alone";
  // An offset without a chosen queue has no effect.
  EXPECT_EQ(unsetSprite.RenderQueue(), engine::Material::DEFAULT_RENDER_QUEUE);
}

}  // namespace
