#include "bot/bot_route_graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr float ROW = BotRouteGraph::ROW_HEIGHT;

// A stage drawn as the screen shows it, ten units wide (-5 to 5), one character a unit: the
// first line is the top row, '#' a floor. The last line is the ground.
BotWorldView Drawn(const std::vector<std::string>& lines) {
  BotWorldView view;
  view.levelLeft = -5.0f;
  view.levelRight = 5.0f;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const float top = static_cast<float>(lines.size() - 1 - line) * ROW;
    const std::string& cells = lines[line];
    for (std::size_t column = 0; column < cells.size();) {
      if (cells[column] != '#') {
        ++column;
        continue;
      }
      const std::size_t first = column;
      while (column < cells.size() && cells[column] == '#') ++column;
      view.floors.push_back(
          {top, static_cast<float>(first) - 5.0f, static_cast<float>(column) - 5.0f});
    }
  }
  return view;
}

std::size_t FloorAt(const BotRouteGraph& graph, float x, int row) {
  const auto floor = graph.FloorAt({x, static_cast<float>(row) * ROW}, 0.1f);
  EXPECT_TRUE(floor.has_value()) << "no floor at " << x << " on row " << row;
  return floor.value_or(0);
}

TEST(BotRouteGraphTest, FindsTheWaysAPlayerSurelyHas) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    // From the ground at x = 0 to the floor at (x, row), and the first step of the way.
    float toX;
    int toRow;
    bool reached;
    BotRouteGraph::Move first;
  };
  const std::vector<Case> cases = {
      {"a jump onto the row above",
       {"....##....", "##########"},
       0.5f,
       1,
       true,
       BotRouteGraph::Move::UP},
      {"a jump and the air jump onto the second row",
       {"....##....", "..........", "##########"},
       0.5f,
       2,
       true,
       BotRouteGraph::Move::UP},
      {"three rows up is out of reach",
       {"....##....", "..........", "..........", "##########"},
       0.5f,
       3,
       false,
       BotRouteGraph::Move::UP},
      {"a floor over nothing of the row below it is reached round the edge of its row",
       {"#.......##", "....####..", "##########"},
       -4.5f,
       2,
       true,
       BotRouteGraph::Move::UP},
  };
  for (const Case& c : cases) {
    BotRouteGraph graph;
    graph.Build(Drawn(c.picture));
    const std::size_t from = FloorAt(graph, 0.0f, 0);
    const std::size_t to = FloorAt(graph, c.toX, c.toRow);
    EXPECT_EQ(graph.Reaches(from, to), c.reached) << c.what;
    const auto step = graph.FirstStep(from, to);
    ASSERT_EQ(step.has_value(), c.reached) << c.what;
    if (step) {
      EXPECT_EQ(step->move, c.first) << c.what;
    }
  }
}

TEST(BotRouteGraphTest, GoesDownOffTheEndThatLeadsThere) {
  // From the piece on the second row, the right piece below it is off its right end, the left
  // one off its left end.
  BotRouteGraph graph;
  graph.Build(Drawn({"...####...", "####..####", "##########"}));
  const std::size_t from = FloorAt(graph, 0.5f, 2);
  const auto right = graph.FirstStep(from, FloorAt(graph, 4.5f, 1));
  ASSERT_TRUE(right.has_value());
  EXPECT_EQ(right->move, BotRouteGraph::Move::RIGHT);
  const auto left = graph.FirstStep(from, FloorAt(graph, -4.5f, 1));
  ASSERT_TRUE(left.has_value());
  EXPECT_EQ(left->move, BotRouteGraph::Move::LEFT);
  // Back up: from the ground, the second row's piece is two rows up, right over it.
  const auto up = graph.FirstStep(FloorAt(graph, 0.0f, 0), from);
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->move, BotRouteGraph::Move::UP);
  EXPECT_FALSE(graph.FirstStep(from, from).has_value()) << "no step to where the hero is";
}

// The level's lowest row lies on the ground: its pieces are seen as floors of their own at the
// ground's height. They are the ground, or a coin over one would look out of reach (a fall off a
// floor above lands on the ground, never on them).
TEST(BotRouteGraphTest, APieceLyingOnTheGroundIsTheGround) {
  BotWorldView view = Drawn({"..####....", "##########"});
  view.floors.push_back({0.0f, 1.0f, 4.0f});
  BotRouteGraph graph;
  graph.Build(view);
  const std::size_t ground = FloorAt(graph, -4.0f, 0);
  EXPECT_EQ(FloorAt(graph, 2.5f, 0), ground);
  const std::size_t above = FloorAt(graph, -2.0f, 1);
  EXPECT_TRUE(graph.Reaches(above, view.floors.size() - 1));
  EXPECT_TRUE(graph.Reaches(view.floors.size() - 1, above));
}

// A wall stands on the first row at x = 0 to 0.2, cutting it; a piece of the ground lies just
// left of the wall's foot. Walking off the row's end at the wall is no way down, so the piece is
// out of reach from the row; without the wall a step off the right part's left end lands on it.
TEST(BotRouteGraphTest, AWallClosesTheFloorEndItStandsAt) {
  BotWorldView view = Drawn({"..........", "....#....."});
  view.floors.push_back({ROW, -5.0f, 0.0f});
  view.floors.push_back({ROW, 0.2f, 5.0f});
  const std::size_t right = view.floors.size() - 1;
  BotRouteGraph open;
  open.Build(view);
  const std::size_t piece = FloorAt(open, -0.5f, 0);
  ASSERT_TRUE(open.FirstStep(right, piece).has_value());
  EXPECT_EQ(open.FirstStep(right, piece)->move, BotRouteGraph::Move::LEFT);

  view.walls = {{0.0f, 0.2f, ROW, 2.0f * ROW}};
  BotRouteGraph walled;
  walled.Build(view);
  EXPECT_FALSE(walled.Reaches(right, piece));
  EXPECT_TRUE(walled.Reaches(right, right - 1)) << "round the stage's edge";
  EXPECT_EQ(walled.FirstStep(right, right - 1)->move, BotRouteGraph::Move::RIGHT);
}

// The bot gives its graph the stage every frame; the graph keeps its ways while the floors, walls
// and edges stay the same, and must follow any of them changing, whatever it was asked before.
TEST(BotRouteGraphTest, OneGraphFollowsTheStageItIsGivenFrameByFrame) {
  BotWorldView open = Drawn({"..........", "....#....."});
  open.floors.push_back({ROW, -5.0f, 0.0f});
  open.floors.push_back({ROW, 0.2f, 5.0f});
  const std::size_t right = open.floors.size() - 1;
  const std::size_t piece = 0;
  BotWorldView walled = open;
  walled.walls = {{0.0f, 0.2f, ROW, 2.0f * ROW}};
  // Past the right end there is no edge to come round any more: nothing to land on.
  BotWorldView wider = walled;
  wider.levelRight = 6.0f;
  struct Frame {
    const BotWorldView* stage;
    bool downToThePiece;
    bool roundTheEdge;
  };
  const Frame frames[] = {{&open, true, true},    {&open, true, true},   {&walled, false, true},
                          {&walled, false, true}, {&open, true, true},   {&walled, false, true},
                          {&wider, false, false}, {&walled, false, true}};
  BotRouteGraph graph;
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    graph.Build(*frames[i].stage);
    EXPECT_EQ(graph.Reaches(right, piece), frames[i].downToThePiece) << "frame " << i;
    EXPECT_EQ(graph.Reaches(right, right - 1), frames[i].roundTheEdge) << "frame " << i;
  }
}

// The hero's feet past a floor's end while its body still overhangs it stand on that floor.
TEST(BotRouteGraphTest, FeetJustPastAnEndStandOnTheFloor) {
  BotRouteGraph graph;
  graph.Build(Drawn({"...####...", "##########"}));
  const std::size_t piece = FloorAt(graph, 0.0f, 1);
  EXPECT_EQ(graph.FloorAt({2.2f, ROW}, 0.1f), piece);
  EXPECT_EQ(graph.FloorAt({-2.2f, ROW}, 0.1f), piece);
  EXPECT_FALSE(graph.FloorAt({2.4f, ROW}, 0.1f).has_value());
}

}  // namespace
