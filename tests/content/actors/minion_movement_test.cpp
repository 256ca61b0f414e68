/*
 * Checks how patrol routes are built and how mobs move along them. PatrolRouteTest calls the
 * static route functions directly, MinionMovementTest runs single movers frame by frame and reads
 * position and facing at chosen times, and MobGroupTest checks what a group hands down to its
 * members. Timed patrol tests must store the clock in startTime right after making the patrol,
 * because StepTo counts from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor_animation_state.h"
#include "actors/bat_move_behaviour.h"
#include "actors/minion_actor.h"
#include "actors/mob_group.h"
#include "actors/obstacle_drop_behaviour.h"
#include "actors/patrol_behaviour.h"
#include "boss_world.h"
#include "engine/animation/animator_controller_loader.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using engine::Vec3;
using Route = std::vector<Vec3>;

TEST(PatrolRouteTest, RoutesBeginAtTheStartAndVisitTheWaypointsInOrder) {
  struct Case {
    const char* what;
    Vec3 start;
    Route wayPoints;
    bool relative;
    bool pingpong;
    bool revert;
    Route route;
  };
  const Vec3 a{0.0f, 0.0f, 0.0f};
  const Vec3 b{1.0f, 0.0f, 0.0f};
  const Vec3 c{1.0f, 1.0f, 0.0f};
  // A relative waypoint is an offset from the point before it: a + (1,0) is b, and b + (0,1) is c.
  // Ping-pong adds the way back but leaves out the start, since the loop returns there anyway.
  // Reversing keeps the start in front and turns round only the rest, so {a, b, c} becomes {a, c,
  // b}. A last waypoint equal to the start is dropped, or the patrol would have a leg of no
  // length.
  const std::vector<Case> cases{
      {"relative ping-pong", a, {{1, 0, 0}, {0, 1, 0}}, true, true, false, {a, b, c, b}},
      {"ping-pong ignores reversing", a, {b, c}, false, true, true, {a, b, c, b}},
      {"open, forward", a, {b, c}, false, false, false, {a, b, c}},
      {"open, reversed", a, {b, c}, false, false, true, {a, c, b}},
      {"closed loop: the start is not repeated", a, {b, c, a}, false, false, false, {a, b, c}},
      {"closed loop, reversed", a, {b, c, a}, false, false, true, {a, c, b}},
      {"relative closed loop",
       {2, 0, 0},
       {{1, 0, 0}, {0, 1, 0}, {-1, -1, 0}},
       true,
       false,
       false,
       {{2, 0, 0}, {3, 0, 0}, {3, 1, 0}}},
  };
  for (const Case& test : cases) {
    // refactRoute writes into the waypoints it is given, and the case is const, so each call gets
    // its own copy.
    Route wayPoints = test.wayPoints;
    EXPECT_EQ(PatrolBehaviour::refactRoute(test.start, wayPoints, test.relative, test.pingpong,
                                           test.revert),
              test.route)
        << test.what;
  }
}

TEST(PatrolRouteTest, RelativeWaypointsAreTurnedIntoPositionsInPlace) {
  Route wayPoints{{1, 0, 0}, {0, 1, 0}};
  PatrolBehaviour::refactRoute({1, 1, 0}, wayPoints, true, false, false);
  // (1,1) + (1,0) gives (2,1), and adding (0,1) to that gives (2,2). The start goes into the sums
  // but not into the list.
  EXPECT_EQ(wayPoints, (Route{{2, 1, 0}, {2, 2, 0}}));
}

TEST(PatrolRouteTest, FacingLooksForTheNextPointWithAnotherXWrappingRound) {
  const Route route{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  // The last argument is the index where the search begins. The result is 1 for right, -1 for
  // left.
  EXPECT_EQ(PatrolBehaviour::calculateFaceDirectionOnNextPos(route[0], route, 1), 1);
  EXPECT_EQ(PatrolBehaviour::calculateFaceDirectionOnNextPos(route[1], route, 2), -1)
      << "(1,1) shares x; the start ahead is to the left";
  EXPECT_EQ(PatrolBehaviour::calculateFaceDirectionOnNextPos(route[2], route, 0), -1);
  const Route column{{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
  // No point has another x, so the search has to end after one round and report no direction.
  EXPECT_EQ(PatrolBehaviour::calculateFaceDirectionOnNextPos(column[1], column, 2), 0);
}

class MinionMovementTest : public BossWorld {
 protected:
  // A minion with a patrol, alive at once (no animator reports for it).
  PatrolBehaviour& AddPatrolMinion(Vec3 start, Route wayPoints, float speed, float delay,
                                   bool pingpong = false) {
    // The route, speed and wait are set before the first step, so the patrol has them by the time
    // it starts. GoAlive comes after that step and sets the patrol going, which is why callers
    // read the clock as soon as this returns.
    engine::Node& node = engine.CreateNode("Patroller");
    node.SetLocalPosition(start);
    auto& patrol = node.AddComponent<PatrolBehaviour>();
    patrol._WayPoints = std::move(wayPoints);
    patrol._Speed = speed;
    patrol._DelayOnArrive = delay;
    patrol._Pingpong = pingpong;
    auto& minion = node.AddComponent<MinionActor>();
    minion._moveBehaviour = &patrol;
    Steps();
    minion.GoAlive();
    return patrol;
  }
  // Steps to the given seconds after the start of the patrol.
  void StepTo(double seconds) {
    while (engine::Time::time() + 1e-9 < startTime + seconds) Steps();
  }
  static float Facing(const engine::Component& c) { return c.GetNode().LocalScale().x; }
  static float X(const engine::Component& c) { return c.GetNode().LocalPosition().x; }

  // The clock reading at the start of the patrol, which sample times are added to.
  double startTime = 0.0;
};

TEST_F(MinionMovementTest, APingPongPatrolTurnsToFaceEachLegAndLoopsForever) {
  // x: 0 → 2 → 4 → 2 → 0, two units a second, half a second's wait before each leg.
  PatrolBehaviour& patrol = AddPatrolMinion({0, 0, 0}, {{2, 0, 0}, {2, 0, 0}}, 2.0f, 0.5f, true);
  startTime = engine::Time::time();
  struct Sample {
    double at;
    float x;
    float facing;
  };
  // Each leg takes 1.5 s: 0.5 s of wait, 1 s of move; a turn comes on arriving, before the wait.
  constexpr float ANY_X = -100.0f;
  // The second leg moves from 2.0 to 3.0 s. At 2.8 s it is still under way, so only the facing is
  // checked; at 3.0 s the minion is at 4 and already faces left, though the next move begins at
  // 3.5 s. A full round takes four legs, 6 s, so the sample at 7.5 s belongs to the second round.
  for (const Sample& s :
       {Sample{0.3, 0.0f, 1.0f}, Sample{1.5, 2.0f, 1.0f}, Sample{2.8, ANY_X, 1.0f},
        Sample{3.0, 4.0f, -1.0f}, Sample{4.5, 2.0f, -1.0f}, Sample{5.8, ANY_X, -1.0f},
        Sample{6.0, 0.0f, 1.0f}, Sample{7.5, 2.0f, 1.0f}}) {
    StepTo(s.at);
    // The marker lies far outside the route's 0 to 4, so it can't be mistaken for a position to
    // check.
    if (s.x != ANY_X) {
      EXPECT_NEAR(X(patrol), s.x, 0.05f) << "at " << s.at;
    }
    EXPECT_EQ(Facing(patrol), s.facing) << "at " << s.at;
  }
  // Still active after more than a whole round, so the action repeats and does not end with the
  // route.
  EXPECT_TRUE(patrol.MoveAction().IsActive());
}

TEST_F(MinionMovementTest, APatrolTurnsBeforeAVerticalLegWhenTheNextXIsBehind) {
  PatrolBehaviour& patrol = AddPatrolMinion({0, 0, 0}, {{1, 0, 0}, {0, 1, 0}}, 1.0f, 0.25f);
  startTime = engine::Time::time();
  StepTo(0.75);
  EXPECT_EQ(Facing(patrol), 1.0f) << "0 → 1 goes right";
  StepTo(1.75);
  EXPECT_EQ(Facing(patrol), -1.0f) << "the start is the next point with another x";
  EXPECT_NEAR(patrol.GetNode().LocalPosition().y, 0.5f, 0.05f);
}

TEST_F(MinionMovementTest, APatrolWhosePointsShareOneXNeverTurns) {
  PatrolBehaviour& patrol = AddPatrolMinion({0, 0, 0}, {{0, 1, 0}, {0, 1, 0}}, 1.0f, 0.1f);
  startTime = engine::Time::time();
  // Samples run from 0.1 to 4.6 s, over several legs. With one shared x there is no direction to
  // turn to, so the facing taken at the start has to last.
  for (double t = 0.1; t < 5.0; t += 0.5) {
    StepTo(t);
    EXPECT_EQ(Facing(patrol), -1.0f) << "at " << t << ": starting at x = 0 it faces left";
  }
}

TEST_F(MinionMovementTest, APatrolWithoutWaypointsStaysPut) {
  PatrolBehaviour& patrol = AddPatrolMinion({1, 1, 0}, {}, 1.0f, 0.1f);
  Steps(30);
  EXPECT_EQ(patrol.GetNode().LocalPosition(), (Vec3{1, 1, 0}));
  // An empty route leaves no action running, so the position can be compared exactly.
  EXPECT_FALSE(patrol.MoveAction().IsActive());
}

TEST_F(MinionMovementTest, ABatTakesItsRowThenCrossesAndStays) {
  engine::Node& node = engine.CreateNode("Bat");
  node.SetPosition({2.0f, 1.0f, 0.0f});
  auto& bat = node.AddComponent<BatMoveBehaviour>();
  bat.MoveToTargetPosition({-10.0f, 3.0f, 0.0f});
  // The climb from y = 1 to 3 comes first and must be over within these 2 s, with x still at 2.
  // Only then does the bat cross: at 7 s it is somewhere between 2 and -10, and at 13 s it rests
  // exactly on the target.
  StepSeconds(2.0);
  EXPECT_NEAR(node.Position().y, 3.0f, 1e-3f);
  EXPECT_NEAR(node.Position().x, 2.0f, 1e-3f);
  StepSeconds(5.0);
  EXPECT_GT(node.Position().x, -10.0f);
  EXPECT_LT(node.Position().x, 2.0f);
  StepSeconds(6.0);
  EXPECT_EQ(node.Position(), (Vec3{-10.0f, 3.0f, 0.0f}));
}

TEST_F(MinionMovementTest, AnObstacleGlidesOntoItsSpotThenFalls) {
  engine::Node& node = engine.CreateNode("Obstacle");
  node.SetPosition({1.0f, 10.0f, 0.0f});
  auto& body = node.AddComponent<engine::Rigidbody2D>();
  // While kinematic the body ignores gravity, so the glide alone decides where it is.
  body.SetKinematic(true);
  node.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
  ActorAnimationState::Register();
  engine::Node& look = node.CreateChild("Body");
  auto& animator = look.AddComponent<engine::Animator>(
      engine::AnimatorControllerLoader::Shared(BossTemplates::OBSTACLE_CONTROLLER));
  auto& drop = node.AddComponent<ObstacleDropBehaviour>();
  drop.MoveToTargetPosition({1.0f, 0.0f, 0.0f});
  // The samples at 0.9 and 1.02 s enclose the end of a glide of about one second. At that end the
  // body is handed over to gravity and the animator goes to DropReady.
  StepSeconds(0.9);
  EXPECT_TRUE(body.IsKinematic());
  StepSeconds(0.12);
  EXPECT_FALSE(body.IsKinematic());
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().name, "DropReady");
  StepSeconds(0.5);
  EXPECT_LT(node.Position().y, -0.5f) << "falling under gravity";
}

class MobGroupTest : public BossWorld {
 protected:
  // A group of three patrols (the last one's path is no loop) made in one build, as the factory
  // makes groups, so the group sees its members when it wakes.
  MobGroup& MakeGroup(std::function<void(MobGroup&)> configure = {}) {
    // The callback is captured by value because the template keeps its build function beyond this
    // statement. It runs before the members are added, so a test's switches are in place when the
    // group wakes. An empty callback is skipped, as calling it would throw.
    engine::Template group{"Group", [configure](engine::Node& root) {
                             auto& made = root.AddComponent<MobGroup>();
                             if (configure) configure(made);
                             for (int i = 0; i < 3; ++i) {
                               auto& patrol =
                                   root.CreateChild("Member").AddComponent<PatrolBehaviour>();
                               patrol._Speed = 2.0f;
                               patrol._IsLoopPath = i < 2;
                             }
                           }};
    return *engine.Instantiate(group).GetComponent<MobGroup>();
  }
  static std::vector<PatrolBehaviour*> Members(const MobGroup& group) {
    return group.GetNode().GetComponentsInChildren<PatrolBehaviour>();
  }
};

TEST_F(MobGroupTest, TakesItsChildrenAndGivesThemOneSpeedAndOneWait) {
  MobGroup& group = MakeGroup();
  ASSERT_EQ(group._MinionMoveBehaviours.size(), 3u);
  const std::vector<PatrolBehaviour*> members = Members(group);
  const float speed = members.front()->_Speed;
  // The members are built with a speed of 2, and the group scales it by a factor from 0.8 to 1.2,
  // giving 1.6 to 2.4. The members are then compared exactly, because one draw serves them all.
  EXPECT_GE(speed, 2.0f * 0.8f - 1e-5f);
  EXPECT_LE(speed, 2.0f * 1.2f + 1e-5f);
  for (PatrolBehaviour* member : members) {
    EXPECT_EQ(member->_Speed, speed);
    EXPECT_EQ(member->_DelayOnArrive, members.front()->_DelayOnArrive);
    EXPECT_LE(member->_DelayOnArrive, 1.0f);
  }
}

TEST_F(MobGroupTest, OneDrawSetsForwardPingPongOrReversedPatrolsForAll) {
  struct Case {
    float r;
    bool pingpong;
    bool loopsReversed;
  };
  // The samples fall into three equal parts of 0 to 1: 0.2 and 0.34 leave the patrols forward, 0.5
  // and 0.66 make them ping-pong, and 0.9 reverses them.
  for (const Case& c :
       {Case{0.2f, false, false}, Case{0.34f, false, false}, Case{0.5f, true, false},
        Case{0.66f, true, false}, Case{0.9f, false, true}}) {
    MobGroup& group = MakeGroup();
    group.randomizeMembers(c.r, 1.0f, 0.25f);
    const std::vector<PatrolBehaviour*> members = Members(group);
    for (std::size_t i = 0; i < members.size(); ++i) {
      EXPECT_EQ(members[i]->_Pingpong, c.pingpong) << "r " << c.r;
      // The third member's path is no loop, so it keeps its direction even when the draw reverses
      // the others.
      EXPECT_EQ(members[i]->_RevertPath, c.loopsReversed && i < 2) << "r " << c.r << " #" << i;
      EXPECT_EQ(members[i]->_DelayOnArrive, 0.25f);
    }
  }
}

TEST_F(MobGroupTest, SwitchedOffRandomisationsLeaveTheRoutesAlone) {
  MobGroup& group = MakeGroup([](MobGroup& made) {
    made._RandomPingpong = false;
    made._RandomDirection = false;
  });
  // With the switches on, these two draws would give ping-pong and reversed patrols.
  for (float r : {0.5f, 0.9f}) {
    group.randomizeMembers(r, 1.0f, 0.0f);
    for (PatrolBehaviour* member : Members(group)) {
      EXPECT_FALSE(member->_Pingpong);
      EXPECT_FALSE(member->_RevertPath);
    }
  }
}

TEST_F(MobGroupTest, TheContentGroupsPatrolOnceTheirMembersAreAlive) {
  for (const engine::Template& made : BossTemplates::MobGroups()) {
    engine::Node& group = engine.Instantiate(made);
    std::vector<MinionActor*> members = group.GetComponentsInChildren<MinionActor>();
    ASSERT_FALSE(members.empty()) << made.name;
    std::vector<Vec3> starts;
    // The starts are noted before any frame has run, so a movement in the first step counts as
    // well.
    for (MinionActor* member : members) starts.push_back(member->GetNode().Position());
    StepSeconds(3.0);
    for (std::size_t i = 0; i < members.size(); ++i) {
      EXPECT_TRUE(members[i]->IsLive()) << made.name;
      EXPECT_EQ(members[i]->Type(), ActorType::MOB);
      EXPECT_NE(members[i]->GetNode().Position(), starts[i]) << made.name << " #" << i;
    }
    // Each group is removed before the next is made, so they can't meet in the same world.
    engine.DestroyImmediate(group);
  }
}

}  // namespace
