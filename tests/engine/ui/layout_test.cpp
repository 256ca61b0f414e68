/*
 * Checks how RectTransform turns anchors, pivot, size delta, position and scale into canvas
 * rectangles, and how WalkCanvas combines group alphas. Placement rules run as a table: a
 * LayoutCase is applied to a fresh child of a fixed parent, and CanvasRectOf must return the
 * expected rectangle. The fixture tests after it build small trees for what passes from parent to
 * child: scale and alpha. Coordinates are canvas pixels, with y growing downwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

struct LayoutCase {
  const char* what;
  // Anchors are fractions of the parent's size and the pivot a fraction of the rectangle's own.
  // sizeDelta is added to the span between the anchors, so it is the whole size when both anchors
  // coincide.
  Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
  Rect expected;
};

class LayoutTest : public UIFixture, public ::testing::WithParamInterface<LayoutCase> {};
using CanvasLayoutTest = UIFixture;

TEST_P(LayoutTest, PlacesTheRectangleInItsParent) {
  const LayoutCase& c = GetParam();
  engine::Node& parent = Place("Panel", {100, 50, 400, 200});
  engine::Node& child = parent.CreateChild("Child");
  auto& layout = child.AddComponent<RectTransform>();
  layout.SetAnchors(c.anchorMin, c.anchorMax);
  layout.SetPivot(c.pivot);
  layout.SetSizeDelta(c.sizeDelta);
  layout.SetAnchoredPosition(c.position);
  EXPECT_EQ(RectTransform::CanvasRectOf(child), c.expected) << c.what;
}

// The parent spans x 100 to 500 and y 50 to 250. Centred: the anchor point is (300, 150), less
// half of 40 by 20, which gives (280, 140). With a margin: 400 by 200 plus (-20, -20) leaves 380
// by 180, 10 px in on each side.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTest,
    ::testing::Values(
        LayoutCase{"centred",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {40, 20},
                   {0, 0},
                   {280, 140, 40, 20}},
        LayoutCase{
            "top-left corner, moved", {0, 0}, {0, 0}, {0, 0}, {40, 20}, {10, 5}, {110, 55, 40, 20}},
        LayoutCase{"bottom-right corner, pivot bottom-right",
                   {1, 1},
                   {1, 1},
                   {1, 1},
                   {40, 20},
                   {0, 0},
                   {460, 230, 40, 20}},
        LayoutCase{"stretched with a margin",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {-20, -20},
                   {0, 0},
                   {110, 60, 380, 180}},
        LayoutCase{"stretched across the top",
                   {0, 0},
                   {1, 0},
                   {0.5f, 0},
                   {0, 30},
                   {0, 0},
                   {100, 50, 400, 30}}));

TEST_F(CanvasLayoutTest, ScaleActsAroundThePivotAndCarriesToChildren) {
  engine::Node& panel = canvasNode.CreateChild("Panel");
  panel.AddComponent<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{200, 100});
  panel.SetLocalScale({2.0f, 0.5f, 1.0f});
  // The pivot stays at the canvas centre (568, 320). The scaled size is 400 by 50, so the corner
  // is (568 - 200, 320 - 25).
  EXPECT_EQ(RectTransform::CanvasRectOf(panel), (Rect{368, 295, 400, 50}));
  // A child filling its parent, and one at the parent's top-left corner, 10 px in.
  engine::Node& fill = panel.CreateChild("Fill");
  EXPECT_EQ(RectTransform::CanvasRectOf(fill), (Rect{368, 295, 400, 50}));
  engine::Node& corner = Place(panel, "Corner", {10, 10, 20, 20});
  // The parent's scale applies to offset and size alike: x is 368 + 10 * 2, y is 295 + 10 * 0.5.
  EXPECT_EQ(RectTransform::CanvasRectOf(corner), (Rect{388, 300, 40, 10}));
}

TEST_F(CanvasLayoutTest, TheCanvasIsTheReferenceScreenWhateverItsTransform) {
  canvasNode.SetLocalPosition({300, 300, 0});
  canvasNode.SetLocalScale({3, 3, 1});
  engine::Node& full = canvasNode.CreateChild("Full");
  EXPECT_EQ(RectTransform::CanvasRectOf(full), (Rect{0, 0, 1136, 640}));
  EXPECT_EQ(RectTransform::CanvasRectOf(Place("Box", {10, 20, 30, 40})), (Rect{10, 20, 30, 40}));
}

TEST_F(CanvasLayoutTest, CanvasGroupsMultiplyTheirAlphaDownTheTree) {
  engine::Node& screen = Place("Screen", {0, 0, 100, 100});
  auto& screenGroup = screen.AddComponent<engine::CanvasGroup>();
  engine::Node& panel = Place(screen, "Panel", {0, 0, 50, 50});
  panel.AddComponent<engine::CanvasGroup>(0.5f);
  // The child's image is added before the parent's, so the order of alphas below comes from the
  // tree and not from the order of creation.
  panel.AddComponent<engine::UIImage>();
  screen.AddComponent<engine::UIImage>();
  screenGroup.SetAlpha(1.7f);
  EXPECT_EQ(screenGroup.Alpha(), 1.0f) << "alpha is clamped";
  screenGroup.SetAlpha(0.4f);

  std::vector<float> alphas;
  engine::WalkCanvas(canvas,
                     [&](const engine::WidgetPlacement& p) { alphas.push_back(p.groupAlpha); });
  ASSERT_EQ(alphas.size(), 2u);
  EXPECT_FLOAT_EQ(alphas[0], 0.4f);
  // 0.4 from the screen times 0.5 from the panel.
  EXPECT_FLOAT_EQ(alphas[1], 0.2f);
}

}  // namespace
