#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/engine.h"

namespace {

// The world position and scale worked out root first, one level at a time.
void reference(const engine::Node& node, engine::Vec3& position, engine::Vec3& scale) {
  if (node.Parent() == nullptr) {
    position = node.LocalPosition();
    scale = node.LocalScale();
    return;
  }
  reference(*node.Parent(), position, scale);
  position = position + node.LocalPosition().Scaled(scale);
  scale = scale.Scaled(node.LocalScale());
}

// Chains both shorter and much longer than the walk's room on its stack: every level must give
// the same floats as the level-by-level sums, and SetPosition must land where Position reads.
TEST(TransformTest, WorldPositionAndScaleMatchTheLevelByLevelSumsAtEveryDepth) {
  engine::Engine engine;
  std::mt19937 random(5);
  std::uniform_real_distribution<float> offset(-3.0f, 3.0f);
  std::uniform_real_distribution<float> factor(0.5f, 1.5f);
  engine::Node* node = &engine.CreateNode("level0");
  for (int depth = 0; depth < 40; ++depth) {
    node->SetLocalPosition({offset(random), offset(random), offset(random)});
    node->SetLocalScale({factor(random), -factor(random), factor(random)});
    engine::Vec3 wantedPosition;
    engine::Vec3 wantedScale;
    reference(*node, wantedPosition, wantedScale);
    engine::Vec3 position;
    engine::Vec3 scale;
    node->WorldPositionAndScale(position, scale);
    EXPECT_EQ(position, wantedPosition) << depth;
    EXPECT_EQ(scale, wantedScale) << depth;
    EXPECT_EQ(node->Position(), wantedPosition) << depth;
    node = &node->CreateChild("level" + std::to_string(depth + 1));
  }
  const engine::Vec3 target{1.0f, 2.0f, 3.0f};
  node->SetPosition(target);
  engine::Vec3 parentPosition;
  engine::Vec3 parentScale;
  reference(*node->Parent(), parentPosition, parentScale);
  EXPECT_EQ(node->LocalPosition(), engine::Vec3((target.x - parentPosition.x) / parentScale.x,
                                                (target.y - parentPosition.y) / parentScale.y,
                                                (target.z - parentPosition.z) / parentScale.z));
}

}  // namespace
