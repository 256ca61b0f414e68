#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace {

// Every node of the scene in the order a depth-first walk from the top level meets them.
void walk(const engine::Node& node, std::vector<const engine::Node*>& order) {
  order.push_back(&node);
  for (std::size_t i = 0; i < node.ChildCount(); ++i) walk(node.Child(i), order);
}
std::vector<const engine::Node*> walkOrder(const engine::Engine& engine) {
  std::vector<const engine::Node*> order;
  for (const engine::Node* root : engine.RootNodes()) walk(*root, order);
  return order;
}

// Nodes are made, moved under other parents, to the top level and into the lasting roots, and
// destroyed, in a seeded mix; after each step WalksBefore must order every pair as the walk does.
TEST(SceneOrderTest, WalksBeforeOrdersEveryPairAsTheWalkDoesThroughMovesAndDestroys) {
  engine::Engine engine;
  std::mt19937 random(11);
  std::vector<engine::Node*> nodes;
  for (int i = 0; i < 4; ++i) nodes.push_back(&engine.CreateNode("root" + std::to_string(i)));
  const auto any = [&]() -> engine::Node& {
    return *nodes[std::uniform_int_distribution<std::size_t>(0, nodes.size() - 1)(random)];
  };
  for (int step = 0; step < 300; ++step) {
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0:
      case 1:
      case 2:
        nodes.push_back(&any().CreateChild("child" + std::to_string(step)));
        break;
      case 3:
        nodes.push_back(&engine.CreateNode("top" + std::to_string(step)));
        break;
      case 4:
      case 5:
        any().SetParent(&any());
        break;
      case 6:
        any().SetParent(nullptr);
        break;
      case 7:
        engine.DontDestroyOnLoad(any());
        break;
      case 8:
        if (nodes.size() > 8) engine.DestroyImmediate(any());
        std::erase_if(nodes, [](const engine::Node* node) { return node->IsDestroyed(); });
        break;
      default:
        any().SetActive(false);
        break;
    }
    const std::vector<const engine::Node*> order = walkOrder(engine);
    ASSERT_EQ(order.size(), nodes.size()) << "step " << step;
    for (std::size_t i = 0; i < order.size(); ++i) {
      ASSERT_FALSE(order[i]->WalksBefore(*order[i]));
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        ASSERT_TRUE(order[i]->WalksBefore(*order[j]))
            << "step " << step << ": " << order[i]->Name() << " before " << order[j]->Name();
        ASSERT_FALSE(order[j]->WalksBefore(*order[i]))
            << "step " << step << ": " << order[j]->Name() << " after " << order[i]->Name();
      }
    }
  }
}

}  // namespace
