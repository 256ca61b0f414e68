/*
 * Checks level layout, boundary zones, secret paths, and the sprite and hero look-ups, against
 * nodes that each test builds in a fresh engine. Layout tests fill in the builder's fields, call
 * Build directly and read back parents, positions and active flags. Contact tests place bodies by
 * setting their position and then run fixed frames, after which the triggers' effects can be seen.
 * Fields therefore have to be set before Build or the first frame. Random draws come from one
 * shared generator, which outlives a single test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actors/actor.h"
#include "engine/animation/runtime_animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/sprite_renderer.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "play/data_config.h"
#include "play/sprite_manager.h"
#include "world/level/boundary_zone.h"
#include "world/level/platform.h"
#include "world/level/platform_builder.h"
#include "world/level/platform_control.h"
#include "world/level/secret_path.h"
#include "world/level/secret_path_trigger.h"
#include "world/level/secret_space_trigger.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

class LevelLayoutTest : public ::testing::Test {
 protected:
  // A level of ten rows, two units high, whose grid starts at (-5, 1), laid out as authored.
  PlatformBuilder& TenRowLevel() {
    Node& root = engine.CreateNode("Level");
    auto& builder = root.AddComponent<PlatformBuilder>();
    builder._Origin = {-5.0f, 1.0f};
    builder._GridSize = {1.0f, 2.0f};
    builder._TotalRows = 10;
    // Build reads the fields set above, so it comes last. Row index i ends up at y = 1 + (i + 1) *
    // 2, so index 0 stands at 3 and index 9 at 21.
    builder.Build();
    return builder;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(0.02);
  }

  Engine engine;
};

// An active piece whose row exists becomes a child of that row and gets a new local position. A
// piece above the last row, or one switched off, stays under the root as it was.
TEST_F(LevelLayoutTest, BuildMakesNamedRowsAndPutsPiecesOnTheirRows) {
  Node& root = engine.CreateNode("Level");
  auto& builder = root.AddComponent<PlatformBuilder>();
  builder._Origin = {-5.0f, 1.0f};
  builder._GridSize = {0.5f, 2.0f};
  builder._TotalRows = 3;
  auto piece = [&](const char* name, Vec2 positionInGrid, Vec2 size) -> Node& {
    Node& node = root.CreateChild(name);
    auto& platform = node.AddComponent<Platform>();
    platform.PositionInGrid = positionInGrid;
    platform.Size = size;
    return node;
  };
  Node& low = piece("low", {4.0f, 1.0f}, {4.0f, 0.25f});
  // Row 2.7 is cut down to row 2, index 1 in _Rows, rather than rounded up to 3.
  Node& top = piece("top", {6.0f, 2.7f}, {2.0f, 0.5f});
  Node& above = piece("above", {1.0f, 4.0f}, {1.0f, 1.0f});
  Node& switchedOff = piece("off", {1.0f, 2.0f}, {1.0f, 1.0f});
  switchedOff.SetActive(false);
  above.SetLocalPosition({7.0f, 7.0f, 0.0f});

  builder.Build();

  ASSERT_EQ(builder._Rows.size(), 3u);
  EXPECT_EQ(builder._Rows[0]->Name(), "Row1");
  EXPECT_EQ(builder._Rows[2]->Name(), "Row3");
  EXPECT_EQ(builder._Rows[1]->LocalPosition(), (Vec3{-5.0f, 5.0f, 0.0f}));
  EXPECT_EQ(low.Parent(), builder._Rows[0].Get());
  // Centred on its columns (x from 0 to 2 units), its top on the row's line.
  EXPECT_EQ(low.LocalPosition(), (Vec3{1.0f, -0.25f, 0.0f}));
  EXPECT_EQ(top.Parent(), builder._Rows[1].Get());
  // Position and size are in grid cells: x is (6 - 2 / 2) * 0.5 = 2.5, and y is minus half the
  // height, -(0.5 * 2) / 2 = -0.5.
  EXPECT_EQ(top.LocalPosition(), (Vec3{2.5f, -0.5f, 0.0f}));
  EXPECT_EQ(above.Parent(), &root);
  EXPECT_EQ(above.LocalPosition(), (Vec3{7.0f, 7.0f, 0.0f}));
  EXPECT_EQ(switchedOff.Parent(), &root);
}

// Rows are numbered from 1, so row 0 has no entry in _Rows. The piece keeps its parent, and the
// log has to name it.
TEST_F(LevelLayoutTest, PieceBelowTheFirstRowIsReportedAndLeftAlone) {
  Node& root = engine.CreateNode("Level");
  auto& builder = root.AddComponent<PlatformBuilder>();
  Node& sunk = root.CreateChild("sunk");
  sunk.AddComponent<Platform>().PositionInGrid = {1.0f, 0.0f};
  engine::LogCapture log;
  builder.Build();
  EXPECT_EQ(sunk.Parent(), &root);
  EXPECT_TRUE(log.Contains("sunk")) << log.Text();
}

// The shown indexes are (8 + i) % 10. Rows that wrap are stacked above the top row instead of
// keeping their low places, and the builder's node moves down by the eight skipped rows, 8 * 2 =
// 16 units.
TEST_F(LevelLayoutTest, ShowRowsWrapsFromTheTopRowAndShowsOnlyTheLowestRows) {
  PlatformBuilder& builder = TenRowLevel();
  builder.ShowRows(8, 5);

  const std::vector<int> shownOrder{8, 9, 0, 1, 2};
  // For i = 2, row index 0 has local y 1 + 11 * 2 = 23, which the lowered node brings to world y
  // 7.
  for (std::size_t i = 0; i < shownOrder.size(); ++i) {
    Node& row = *builder._Rows[shownOrder[i]];
    SCOPED_TRACE(row.Name());
    EXPECT_TRUE(row.ActiveSelf());
    // Rows 9 to 13 above the origin, two units each.
    EXPECT_FLOAT_EQ(row.LocalPosition().y, 1.0f + static_cast<float>(9 + i) * 2.0f);
    // So in the world the row shown lowest stands where the first row would.
    EXPECT_FLOAT_EQ(row.Position().y, 1.0f + static_cast<float>(1 + i) * 2.0f);
  }
  for (int hidden = 3; hidden <= 7; ++hidden) {
    EXPECT_FALSE(builder._Rows[hidden]->ActiveSelf()) << hidden;
  }
  EXPECT_EQ(builder.GetNode().Position(), (Vec3{0.0f, -16.0f, 0.0f}));
}

// A second call has to undo the first completely: hidden rows become active, and wrapped rows
// return to their own heights. Index 0 goes from world y 7 back to 3.
TEST_F(LevelLayoutTest, ShowRowsAgainBringsBackHiddenRows) {
  PlatformBuilder& builder = TenRowLevel();
  builder.ShowRows(8, 5);
  builder.ShowRows(0, 10);
  for (std::size_t i = 0; i < builder._Rows.size(); ++i) {
    EXPECT_TRUE(builder._Rows[i]->ActiveSelf());
    EXPECT_FLOAT_EQ(builder._Rows[i]->Position().y, 1.0f + static_cast<float>(i + 1) * 2.0f);
  }
}

TEST_F(LevelLayoutTest, CreatePlatformCopiesTheLevelAndMirrorsAboutHalfTheTime) {
  Node& holder = engine.CreateNode("Levels");
  auto& control = holder.AddComponent<PlatformControl>();
  control._PrebuiltPlatforms.push_back(
      {"LevelA", [](Node& root) { root.AddComponent<PlatformBuilder>()._TotalRows = 4; }});
  control._PrebuiltPlatforms.push_back(
      {"LevelB", [](Node& root) { root.AddComponent<PlatformBuilder>()._TotalRows = 6; }});
  // A fixed seed repeats the same draws on each run, so the bounds below cannot fail now and then
  // by chance.
  engine::Random::Shared().Seed(3);

  PlatformBuilder* chosen = control.CreatePlatform(1);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetNode().Name(), "LevelB");
  EXPECT_EQ(chosen->_TotalRows, 6);

  int mirrored = 0;
  int levelA = 0;
  for (int i = 0; i < 200; ++i) {
    PlatformBuilder* any = control.CreatePlatform(-1);
    ASSERT_NE(any, nullptr);
    if (any->GetNode().LocalScale().x < 0.0f) ++mirrored;
    if (any->GetNode().Name() == "LevelA") ++levelA;
    EXPECT_EQ(std::abs(any->GetNode().LocalScale().x), 1.0f);
  }
  // An even chance gives 100 of 200 on average with a standard deviation of about 7, so 70 and 130
  // are over four deviations away.
  EXPECT_GT(mirrored, 70);
  EXPECT_LT(mirrored, 130);
  EXPECT_GT(levelA, 70);
  EXPECT_LT(levelA, 130);
  // Two levels have indexes 0 and 1, so 2 is out of range, yet a level must still come back
  // instead of null.
  EXPECT_NE(control.CreatePlatform(2), nullptr);
}

TEST_F(LevelLayoutTest, CreatePlatformWithoutLevelsGivesNothing) {
  auto& control = engine.CreateNode("Levels").AddComponent<PlatformControl>();
  EXPECT_EQ(control.CreatePlatform(0), nullptr);
}

// An actor body moved by code: dynamic so that it meets static triggers, without gravity.
Node& Body(Engine& engine, const std::string& name, ActorType type, Vec2 position) {
  Node& node = engine.CreateNode(name);
  node.SetPosition(position);
  node.AddComponent<Actor>().SetType(type);
  auto& body = node.AddComponent<engine::Rigidbody2D>();
  body.SetGravityScale(0.0f);
  // Bodies stand still between the moves a test makes; with sleeping off they stay in the
  // simulation all the same.
  body.SetSleepingAllowed(false);
  node.AddComponent<engine::BoxCollider2D>().SetSize({0.2f, 0.2f});
  return node;
}

Node& TriggerArea(Engine& engine, const std::string& name, Vec2 centre, Vec2 size) {
  Node& node = engine.CreateNode(name);
  node.SetPosition(centre);
  auto& collider = node.AddComponent<engine::BoxCollider2D>();
  collider.SetSize(size);
  collider.SetTrigger(true);
  return node;
}

// The expected values are -x + 0.1 from 0 upwards and -x - 0.1 below 0. Near the middle the offset
// outweighs the flip: -0.05 gives 0.05 - 0.1 = -0.05, the same place.
TEST(BoundaryZoneTest, MirrorsXJustShortOfTheOtherSide) {
  struct Case {
    float x, expected;
  };
  for (Case c : {Case{5.2f, -5.1f}, Case{-5.2f, 5.1f}, Case{0.0f, 0.1f}, Case{-0.05f, -0.05f}}) {
    EXPECT_FLOAT_EQ(BoundaryZone::MirroredX(c.x), c.expected) << c.x;
  }
}

class BoundaryZoneContactTest : public LevelLayoutTest {
 protected:
  void SetUp() override {
    engine.GetOrAddSubsystem<engine::Physics2D>().SetGravity({0.0f, 0.0f});
    // Zones the height of the stage whose inner edges a body of width 0.2 at x = +-5.2 touches.
    TriggerArea(engine, "Right", {5.6f, 0.0f}, {0.6f, 20.0f}).AddComponent<BoundaryZone>();
    TriggerArea(engine, "Left", {-5.6f, 0.0f}, {0.6f, 20.0f}).AddComponent<BoundaryZone>();
  }
};

TEST_F(BoundaryZoneContactTest, HeroEnteringAZoneComesOutOnTheOtherSide) {
  Node& hero = Body(engine, "hero", ActorType::HERO, {0.0f, 1.5f});
  Frames(2);
  hero.SetPosition({5.2f, 1.5f, 0.0f});
  Frames(2);
  EXPECT_NEAR(hero.Position().x, -5.1f, 1e-5f);
  EXPECT_FLOAT_EQ(hero.Position().y, 1.5f);

  hero.SetPosition({-5.2f, 2.0f, 0.0f});
  Frames(2);
  EXPECT_NEAR(hero.Position().x, 5.1f, 1e-5f);
  EXPECT_FLOAT_EQ(hero.Position().y, 2.0f);
}

// Type and tag both matter: the shadow fails on its type, the stray on its tag although its type
// is HERO. At 5.3 each box spans 5.2 to 5.4 and overlaps the zone, so contact is not what is
// lacking.
TEST_F(BoundaryZoneContactTest, OtherActorsAndUntaggedHeroesStay) {
  Node& shadow = Body(engine, "shadow", ActorType::SHADOW, {0.0f, 0.0f});
  Node& stray = Body(engine, "stray", ActorType::HERO, {0.0f, 3.0f});
  Frames(2);
  stray.SetTag("Untagged");
  shadow.SetPosition({5.3f, 0.0f, 0.0f});
  stray.SetPosition({5.3f, 3.0f, 0.0f});
  Frames(2);
  EXPECT_FLOAT_EQ(shadow.Position().x, 5.3f);
  EXPECT_FLOAT_EQ(stray.Position().x, 5.3f);
}

// The path lists its pass triggers and each trigger points back to the path, so both sides are
// wired before the first frame. The pass areas at x = -3, 0 and 3 and the space at (0, 10) are far
// enough apart for a body to touch one at a time.
class SecretPathTest : public LevelLayoutTest {
 protected:
  void SetUp() override {
    engine.GetOrAddSubsystem<engine::Physics2D>().SetGravity({0.0f, 0.0f});
    Node& root = engine.CreateNode("SecretPath");
    path = &root.AddComponent<SecretPath>();
    Node& open = root.CreateChild("Open");
    Node& closed = root.CreateChild("Closed");
    cover = &root.CreateChild("Cover").AddComponent<engine::SpriteRenderer>("cover");
    path->_OpenGroup = &open;
    path->_CloseGroup = &closed;
    path->_PathCover = cover;
    for (int i = 0; i < 3; ++i) {
      Node& area = TriggerArea(engine, "Pass" + std::to_string(i),
                               {static_cast<float>(i) * 3.0f - 3.0f, 0.0f}, {1.0f, 1.0f});
      auto& trigger = area.AddComponent<SecretPathTrigger>();
      trigger._SecretPath = path;
      path->_pathTrigger.emplace_back(&trigger);
    }
    Node& space = TriggerArea(engine, "Space", {0.0f, 10.0f}, {2.0f, 2.0f});
    space.AddComponent<SecretSpaceTrigger>()._SecretPath = path;
  }

  SecretPath* path = nullptr;
  engine::SpriteRenderer* cover = nullptr;
};

// No reset is called here: the first frame itself brings the path to its closed state and gives
// each trigger a condition of 6 or 7.
TEST_F(SecretPathTest, ResetClosesThePathAndDrawsPassCounts) {
  engine::Random::Shared().Seed(11);
  Frames(1);
  EXPECT_FALSE(path->IsOpen());
  EXPECT_TRUE(path->HasOpenPath());
  EXPECT_FALSE(path->_OpenGroup->ActiveSelf());
  EXPECT_TRUE(path->_CloseGroup->ActiveSelf());
  EXPECT_LE(std::abs(path->_OpenGroup->LocalPosition().x), 0.1f);
  EXPECT_TRUE(path->_pathTrigger[0]->GetNode().ActiveSelf());
  for (const auto& trigger : path->_pathTrigger) {
    EXPECT_EQ(trigger->Counter(), 0);
    EXPECT_GE(trigger->OpenCondition(), 6);
    EXPECT_LE(trigger->OpenCondition(), 7);
  }
}

// The shadow makes the same passes as the hero and must not count. With a condition of 6, counting
// both would open the path after three passes and fail the check at the start of the fourth.
TEST_F(SecretPathTest, HeroPassingOftenEnoughOpensThePath) {
  Frames(1);
  SecretPathTrigger& trigger = *path->_pathTrigger[0];
  Node& hero = Body(engine, "hero", ActorType::HERO, {-3.0f, 5.0f});
  Node& shadow = Body(engine, "shadow", ActorType::SHADOW, {-3.0f, -5.0f});
  Frames(2);
  for (int pass = 1; pass <= trigger.OpenCondition(); ++pass) {
    EXPECT_FALSE(path->IsOpen()) << pass;
    hero.SetPosition({-3.0f, 0.0f, 0.0f});
    shadow.SetPosition({-3.0f, 0.0f, 0.0f});
    Frames(2);
    hero.SetPosition({-3.0f, 5.0f, 0.0f});
    shadow.SetPosition({-3.0f, -5.0f, 0.0f});
    Frames(2);
  }
  EXPECT_TRUE(path->IsOpen());
  EXPECT_TRUE(path->_OpenGroup->ActiveSelf());
  EXPECT_FALSE(path->_CloseGroup->ActiveSelf());
}

// The cover follows how many bodies are inside, since it stays translucent when two of three leave
// together. The coin stays in the space to the end, so full alpha also shows that a pickup is not
// counted.
TEST_F(SecretPathTest, CoverStaysTranslucentUntilTheLastBodyLeaves) {
  Frames(1);
  Node& hero = Body(engine, "hero", ActorType::HERO, {-8.0f, 10.0f});
  Node& first = Body(engine, "shadow1", ActorType::SHADOW, {-8.0f, 12.0f});
  Node& second = Body(engine, "shadow2", ActorType::SHADOW, {-8.0f, 14.0f});
  Node& coin = Body(engine, "coin", ActorType::PICKUP, {-8.0f, 16.0f});
  Frames(2);
  for (Node* body : {&hero, &first, &second, &coin}) body->SetPosition({0.0f, 10.0f, 0.0f});
  Frames(2);
  EXPECT_FLOAT_EQ(cover->Alpha(), 0.5f);
  hero.SetPosition({-8.0f, 10.0f, 0.0f});
  first.SetPosition({-8.0f, 12.0f, 0.0f});
  Frames(2);
  EXPECT_FLOAT_EQ(cover->Alpha(), 0.5f);
  second.SetPosition({-8.0f, 14.0f, 0.0f});
  Frames(2);
  EXPECT_FLOAT_EQ(cover->Alpha(), 1.0f);
  EXPECT_EQ(cover->GetColor().r, 1.0f);
}

std::shared_ptr<const engine::RuntimeAnimatorController> Controller(const std::string& name) {
  return std::make_shared<engine::RuntimeAnimatorController>(name);
}

HeroAnimation Animation(const std::string& name) {
  HeroAnimation animation;
  animation._Name = name;
  animation._AnimationController = Controller(name);
  return animation;
}

std::string NameOf(const std::shared_ptr<const engine::RuntimeAnimatorController>& controller) {
  return controller ? controller->Name() : "none";
}

// The index of an id in _HeroIdList picks the override: id 2 is at index 1 and gives "two". The
// default id has its own animation, and the unknown ids 7 and -1 get the last one.
TEST_F(LevelLayoutTest, GetHeroAnimatorFallsBackToTheLastOverride) {
  auto& sprites = engine.CreateNode("Sprites").AddComponent<SpriteManager>();
  sprites._DefaultHeroId = 0;
  sprites._DefaultHeroAnimation = Animation("default");
  sprites._OverrideHeroAnimations = {Animation("one"), Animation("two"), Animation("three")};
  sprites._HeroIdList = {1, 2, 3};
  struct Case {
    int heroId;
    const char* controller;
  };
  for (Case c : {Case{0, "default"}, Case{1, "one"}, Case{2, "two"}, Case{3, "three"},
                 Case{7, "three"}, Case{-1, "three"}}) {
    EXPECT_EQ(NameOf(sprites.GetHeroAnimator(c.heroId)), c.controller) << c.heroId;
  }
  // An id list longer than the overrides points past them: none.
  sprites._HeroIdList = {1, 2, 3, 4};
  EXPECT_EQ(NameOf(sprites.GetHeroAnimator(4)), "none");
  // The fallback follows the id list, not the overrides: unknown id 9 takes the last id's index,
  // 3, which lies past the three overrides.
  EXPECT_EQ(NameOf(sprites.GetHeroAnimator(9)), "none");
  sprites._HeroIdList.clear();
  EXPECT_EQ(NameOf(sprites.GetHeroAnimator(1)), "none");
}

// The log capture starts before the frame in which the names are indexed, because the list holds
// one name twice and the log has to mention it. An unknown name gives nullopt.
TEST_F(LevelLayoutTest, SpritesAreLookedUpByNameAfterTheFirstFrame) {
  auto& sprites = engine.CreateNode("Sprites").AddComponent<SpriteManager>();
  sprites._AllSprites = {"hero0_run_00", "hero0_run_影子_00", "hero0_run_00"};
  engine::LogCapture log;
  Frames(1);
  EXPECT_EQ(sprites.GetSprite("hero0_run_影子_00"), "hero0_run_影子_00");
  EXPECT_EQ(sprites.GetSprite("hero0_jump_00"), std::nullopt);
  EXPECT_TRUE(log.Contains("hero0_run_00")) << log.Text();
}

// Two heroes share id 2, and the first in the list wins. An unknown id gives a record with HeroId
// 0 and an empty name, which callers have to recognise, as no null is returned.
TEST_F(LevelLayoutTest, HeroCatalogueLookUpsGiveCopiesOrEmptyRecords) {
  auto& config = engine.CreateNode("Config").AddComponent<DataConfig>();
  config._Heros = {{"Knight", 2, "knight", nullptr, 300}, {"Copy", 2, "copy", nullptr, 5}};
  config._HerosInShop = {{2}, {4}};
  HeroData knight = config.GetHeroData(2);
  EXPECT_EQ(knight.Name, "Knight");
  EXPECT_EQ(knight.Price, 300);
  knight.Price = 1;
  EXPECT_EQ(config.GetHeroData(2).Price, 300);
  const HeroData missing = config.GetHeroData(9);
  EXPECT_TRUE(missing.Name.empty());
  EXPECT_EQ(missing.HeroId, 0);
  EXPECT_EQ(missing.AnimatorController, nullptr);
  EXPECT_EQ(missing.Price, 0);
  EXPECT_EQ(config.GetHeroShopData(4).HeroId, 4);
  EXPECT_EQ(config.GetHeroShopData(9).HeroId, 0);
  EXPECT_EQ(config._RetryPrice, 20);
}

// The first config has a frame to itself before the second appears. The handle turns false once
// the second node is destroyed, where a plain pointer would dangle.
TEST_F(LevelLayoutTest, LaterDataConfigCopiesDestroyThemselves) {
  auto& first = engine.CreateNode("Config").AddComponent<DataConfig>();
  Frames(1);
  engine::Handle<Node> second = &engine.CreateNode("Config2");
  second->AddComponent<DataConfig>();
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(DataConfig::Instance(), &first);
  EXPECT_TRUE(first.GetNode().SurvivesSceneChanges());
}

}  // namespace
