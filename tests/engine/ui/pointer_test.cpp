/*
 * Checks which widget a point hits and which widgets hear a pointer's press, release, click and
 * drag. The HitTest cases call Raycast directly and cover draw order, skipped widgets, canvas
 * order and clipping. The PointerTest cases feed DOWN, MOVE and UP through HandlePointer, where a
 * press belongs to the widget it began on until it is released or a drag takes it over. Listeners
 * write to a journal or to local vectors, so both the order and the number of calls are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace {

using engine::PointerPhase;
using engine::UIImage;
using engine::Vec2;

using HitTest = UIFixture;

TEST_F(HitTest, PicksTheFrontWidget) {
  auto& back = Place("Back", {0, 0, 200, 200}).AddComponent<UIImage>();
  engine::Node& frontNode = Place("Front", {50, 50, 100, 100});
  auto& front = frontNode.AddComponent<UIImage>();
  // A child draws over its parent, and over the parent's earlier siblings.
  auto& child = Place(frontNode, "Badge", {0, 0, 20, 20}).AddComponent<UIImage>();

  EXPECT_EQ(ui.Raycast({10, 10}), &back);
  EXPECT_EQ(ui.Raycast({100, 100}), &front);
  // The badge lies at (0, 0) of its parent, so it covers 50 to 70 on the canvas and (55, 55) is
  // inside all three images.
  EXPECT_EQ(ui.Raycast({55, 55}), &child);
  EXPECT_EQ(ui.Raycast({300, 300}), nullptr);
}

TEST_F(HitTest, PassesOverWhatCannotBeHit) {
  auto& back = Place("Back", {0, 0, 200, 200}).AddComponent<UIImage>();
  // The next four widgets are placed after Back and cover it fully, so each would win the hit if
  // its own reason for being skipped did not hold.
  Place("Hidden", {0, 0, 200, 200}).AddComponent<UIImage>().GetNode().SetActive(false);
  Place("Disabled", {0, 0, 200, 200}).AddComponent<UIImage>().SetEnabled(false);
  Place("Decoration", {0, 0, 200, 200}).AddComponent<UIImage>().SetRaycastTarget(false);
  Place("Label", {0, 0, 200, 200}).AddComponent<engine::Text>("not a target by default");
  EXPECT_EQ(ui.Raycast({100, 100}), &back);
}

TEST_F(HitTest, TheFrontCanvasComesFirst) {
  auto& hud = Place("HudButton", {0, 0, 100, 100}).AddComponent<UIImage>();
  engine::Node& popupNode = engine.CreateNode("Popup");
  auto& popupCanvas = popupNode.AddComponent<engine::Canvas>();
  auto& popup = Place(popupNode, "PopupPanel", {0, 0, 100, 100}).AddComponent<UIImage>();
  EXPECT_EQ(ui.Raycast({50, 50}), &popup) << "equal orders: the canvas enabled last is in front";

  // The sorting order outranks the order of enabling: -1 puts the popup behind although it was
  // enabled later.
  popupCanvas.SetSortingOrder(-1);
  EXPECT_EQ(ui.Raycast({50, 50}), &hud);
  popupCanvas.SetSortingOrder(0);
  // With equal orders again, switching the first canvas off and on makes it the one enabled last.
  canvasNode.SetActive(false);
  canvasNode.SetActive(true);
  EXPECT_EQ(ui.Raycast({50, 50}), &hud) << "shown again, the first canvas is in front";
  popupNode.SetActive(false);
  EXPECT_EQ(ui.CanvasesBackToFront(), (std::vector<engine::Canvas*>{&canvas}));
}

TEST_F(HitTest, AScrollViewClipsWhatLiesOutsideIt) {
  auto& behind = Place("Behind", {0, 0, 600, 100}).AddComponent<UIImage>();
  engine::Node& viewNode = Place("Strip", {0, 0, 300, 100});
  viewNode.AddComponent<engine::ScrollView>();
  auto& cell = Place(viewNode, "FarCell", {350, 0, 100, 100}).AddComponent<UIImage>();
  // The cell covers x 350 to 450, but its strip ends at 300, so at 400 the hit falls through to
  // the image behind.
  EXPECT_EQ(ui.Raycast({400, 50}), &behind);
  cell.GetNode().SetLocalPosition({250, 0, 0});
  // Now the cell covers x 250 to 350. The part up to 300 lies inside the strip and can be hit.
  EXPECT_EQ(ui.Raycast({260, 50}), &cell);
}

// Pointer events and who hears them.
class PointerTest : public UIFixture {
 protected:
  void Note(std::string what) { journal.push_back(std::move(what)); }
  engine::Button& MakeButton(std::string name, engine::Rect rect) {
    engine::Node& node = Place(name, rect);
    node.AddComponent<UIImage>("button");
    auto& button = node.AddComponent<engine::Button>();
    // The name is captured by copy, since the listener runs long after this call has returned.
    button.OnClick().AddListener([this, name] { Note(name + " click"); });
    return button;
  }
  std::vector<std::string> journal;
};

TEST_F(PointerTest, DownAndUpOnAPlainImage) {
  auto& image = Place("TouchArea", {100, 100, 200, 100}).AddComponent<UIImage>();
  std::vector<engine::PointerEvent> downs, ups;
  image.OnPointerDown().AddListener([&](const engine::PointerEvent& e) { downs.push_back(e); });
  image.OnPointerUp().AddListener([&](const engine::PointerEvent& e) { ups.push_back(e); });

  // The return value tells whether a widget lies under the pointer for this event: true here,
  // false for the release over empty canvas below.
  EXPECT_TRUE(ui.HandlePointer(3, {150, 150}, PointerPhase::DOWN));
  EXPECT_TRUE(ui.IsPointerOnWidget(3));
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].pointerId, 3);
  EXPECT_EQ(downs[0].position, (Vec2{150, 150}));
  EXPECT_TRUE(ups.empty());
  // Released elsewhere: the image that took the press still hears the release.
  EXPECT_FALSE(ui.HandlePointer(3, {900, 500}, PointerPhase::UP));
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(ups[0].position, (Vec2{900, 500}));
  EXPECT_EQ(ups[0].pressPosition, (Vec2{150, 150}));
  EXPECT_FALSE(ui.IsPointerOnWidget(3));

  // The other way round: the press starts on empty canvas and only the release lies over the
  // image, so neither listener runs.
  ui.HandlePointer(4, {10, 10}, PointerPhase::DOWN);
  ui.HandlePointer(4, {150, 150}, PointerPhase::UP);
  EXPECT_EQ(downs.size(), 1u);
  EXPECT_EQ(ups.size(), 1u) << "a press that began elsewhere is not the image's";
}

TEST_F(PointerTest, AClickNeedsDownAndUpOnTheSameButton) {
  MakeButton("Play", {0, 0, 100, 100});
  MakeButton("Shop", {200, 0, 100, 100});
  Tap({50, 50});
  // Pressing Play and releasing over Shop clicks neither. The next press moves about 14 px but
  // stays on Shop, and with no scroll view around it that does not cost the click.
  ui.HandlePointer(0, {50, 50}, PointerPhase::DOWN);
  ui.HandlePointer(0, {250, 50}, PointerPhase::UP);
  ui.HandlePointer(0, {250, 50}, PointerPhase::DOWN);
  ui.HandlePointer(0, {260, 60}, PointerPhase::MOVE);
  ui.HandlePointer(0, {255, 55}, PointerPhase::UP);
  EXPECT_EQ(journal, (std::vector<std::string>{"Play click", "Shop click"}));
}

TEST_F(PointerTest, ALabelOnAButtonLeavesItTheClick) {
  engine::Button& button = MakeButton("Play", {0, 0, 200, 80});
  auto& label =
      Place(button.GetNode(), "Label", {0, 0, 200, 80}).AddComponent<engine::Text>("Play");
  // Text is not a target by default. Made one, it takes the hit in front of the button, and the
  // click must still reach the button above it in the tree.
  label.SetRaycastTarget(true);
  Tap({100, 40});
  EXPECT_EQ(journal, (std::vector<std::string>{"Play click"}));
}

TEST_F(PointerTest, DraggingAStripTakesThePressFromItsButton) {
  engine::Node& viewNode = Place("Strip", {0, 0, 400, 100});
  auto& view = viewNode.AddComponent<engine::ScrollView>();
  engine::Node& content = Place(viewNode, "Content", {0, 0, 1200, 100});
  view.SetContent(content.GetComponent<engine::RectTransform>());
  engine::Node& cell = Place(content, "Cell", {0, 0, 100, 100});
  cell.AddComponent<UIImage>();
  auto& select = cell.AddComponent<engine::Button>();
  select.OnClick().AddListener([this] { Note("select"); });
  select.OnPointerUp().AddListener([this](const engine::PointerEvent&) { Note("select up"); });

  ui.HandlePointer(0, {50, 50}, PointerPhase::DOWN);
  ui.HandlePointer(0, {45, 50}, PointerPhase::MOVE);
  EXPECT_TRUE(journal.empty()) << "under the drag threshold nothing moves";
  EXPECT_EQ(select.CurrentState(), engine::SelectionState::PRESSED);
  // 20 px from the press is past the threshold. The scroll view takes the pointer over, and the
  // button gets its pointer up at once, while the finger is still down, so that it does not stay
  // PRESSED.
  ui.HandlePointer(0, {30, 50}, PointerPhase::MOVE);
  EXPECT_EQ(journal, (std::vector<std::string>{"select up"}));
  EXPECT_NE(select.CurrentState(), engine::SelectionState::PRESSED);
  ui.HandlePointer(0, {10, 50}, PointerPhase::MOVE);
  ui.HandlePointer(0, {10, 50}, PointerPhase::UP);
  EXPECT_EQ(journal, (std::vector<std::string>{"select up"})) << "no click after a drag";
  // The pointer went from 50 to 10, yet the content moved 35 and not 40: the 5 px of the first
  // move, made before the drag began, are not caught up.
  EXPECT_FLOAT_EQ(content.LocalPosition().x, -35.0f)
      << "the content followed the pointer past the threshold";
}

TEST_F(PointerTest, AWidgetHiddenByItsOwnClickIsLeftAlone) {
  engine::Button& close = MakeButton("Close", {0, 0, 100, 100});
  // Added after the listener from MakeButton, so the click is noted first and the node is hidden
  // while the click is still being handled.
  close.OnClick().AddListener([&] { close.GetNode().SetActive(false); });
  Tap({50, 50}, engine::MOUSE_POINTER_ID);
  // The mouse still rests where the button was. Neither this move nor the next tap may reach the
  // hidden widget.
  ui.HandlePointer(engine::MOUSE_POINTER_ID, {60, 60}, PointerPhase::MOVE);
  Tap({50, 50}, engine::MOUSE_POINTER_ID);
  EXPECT_EQ(journal, (std::vector<std::string>{"Close click"}));
  close.GetNode().SetActive(true);
  // Hiding must also clear hover and press. Otherwise the button would come back HIGHLIGHTED or
  // PRESSED with no new pointer event.
  EXPECT_EQ(close.CurrentState(), engine::SelectionState::NORMAL);
}

}  // namespace
