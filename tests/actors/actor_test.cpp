/*
 * Drives actors through engine frames and checks their state machine: born at the first frame,
 * then alive, dead or a state a subclass adds, with the handlers, bus events and contacts that
 * belong to each. The probe's journal gives the order of handler calls, and ActorEventLog gives
 * the events with their bodies. A common pattern is to run one frame to reach BORN, switch, clear
 * the journal and compare what later frames add. A frame is 0.02 s, which the journal shows as
 * @0.02.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "actor_probe.h"
#include "bus/vek_control_center.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using Journal = std::vector<std::string>;

// Hears the born and dead events and keeps each body as an actor pointer.
class ActorEventLog : public IVekEventObserver {
 public:
  void Listen(std::string_view eventName) {
    VekControlCenter::Instance().RegisterEventObserver(eventName, this);
  }
  bool OnEvent(const IVekEvent& eventData) override {
    names.push_back(eventData.Name());
    bodies.push_back(ReadBody<Actor*>(eventData).value_or(nullptr));
    // Called last, so the event is already recorded if the callback switches the actor and causes
    // more events.
    if (onEvent) onEvent();
    return true;
  }
  std::vector<std::string> names;
  std::vector<Actor*> bodies;
  std::function<void()> onEvent;
};

// Changes nothing but the event names, so a plain and a pickup actor side by side show that the
// names come from these overrides.
class PickupLikeActor : public ProbeActor {
 public:
  std::string_view BornEvent() const override { return PickupActorEvents::EVENT_BORN; }
  std::string_view DeadEvent() const override { return PickupActorEvents::EVENT_DEAD; }
};

class ActorTest : public ::testing::Test {
 protected:
  // Without gravity bodies stay where they are put, so contacts come from the positions and
  // velocities a test chooses.
  void SetUp() override { engine.GetOrAddSubsystem<engine::Physics2D>().SetGravity({0.0f, 0.0f}); }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame(0.02);
  }
  // An actor on a node of its own, with an awake body and a trigger box, at x.
  template <typename T = ProbeActor>
  T& MakeActor(const std::string& name, float x) {
    engine::Node& node = engine.CreateNode(name);
    node.SetPosition({x, 0.0f, 0.0f});
    node.AddComponent<engine::Rigidbody2D>().SetSleepingAllowed(false);
    node.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
    return node.AddComponent<T>();
  }

  engine::Engine engine;
};

TEST_F(ActorTest, TheFirstFrameTagsTheNodeAndBornsTheActorWithItselfAsEventBody) {
  ActorEventLog events;
  events.Listen(ActorEvents::EVENT_BORN);
  events.Listen(PickupActorEvents::EVENT_BORN);
  ProbeActor& plain = MakeActor("plain", 0.0f);
  PickupLikeActor& pickup = MakeActor<PickupLikeActor>("pickup", 5.0f);
  EXPECT_EQ(plain.CurrentActorState(), nullptr) << "no state before the first frame";

  // The debug switch is static, so it is turned off again after the frame to keep it out of later
  // tests.
  engine::Log::SetDebugEnabled(true);
  engine::LogCapture log;
  Frame();
  engine::Log::SetDebugEnabled(false);

  EXPECT_EQ(plain.GetNode().Tag(), "Actor");
  ASSERT_NE(plain.CurrentActorState(), nullptr);
  EXPECT_TRUE(plain.CurrentActorState()->IsState(Actor::STATE_BORN));
  EXPECT_TRUE(plain.CurrentActorState()->IsReady());
  // The entry is noted before the base handler runs, hence unready; the state is ready by the
  // update of the same frame.
  EXPECT_EQ(plain.journal, (Journal{"enter:BORN(unready)", "update:BORN@0.02"}));
  EXPECT_EQ(events.names, (std::vector<std::string>{"Event.Actor.Born", "Event.Pickup.Born"}));
  EXPECT_EQ(events.bodies, (std::vector<Actor*>{&plain, &pickup}));
  EXPECT_TRUE(log.Contains("BORN => Event.Actor.Born"));
  EXPECT_TRUE(log.Contains("BORN => Event.Pickup.Born"));
}

TEST_F(ActorTest, SwitchingExitsTheOldStateBeforeTheNewOneIsCurrent) {
  ProbeActor& actor = MakeActor("actor", 0.0f);
  Frame();
  actor.journal.clear();
  actor.GoAlive();
  Frame();
  // BORN was ready after the first frame, so its unready mark on exit shows that readiness is
  // withdrawn before the exit handler runs, while BORN is still the current state.
  EXPECT_EQ(actor.journal,
            (Journal{"exit:BORN(unready)", "enter:ALIVE(unready)", "update:ALIVE@0.02"}));
}

TEST_F(ActorTest, DeadAnnouncesOnceAndThenGetsNoSteps) {
  ActorEventLog events;
  events.Listen(ActorEvents::EVENT_DEAD);
  events.Listen(PickupActorEvents::EVENT_DEAD);
  ProbeActor& plain = MakeActor("plain", 0.0f);
  PickupLikeActor& pickup = MakeActor<PickupLikeActor>("pickup", 5.0f);
  Frame();
  plain.Dead();
  pickup.Dead();
  // Drops the exit and enter entries of the switch, so that anything left afterwards would come
  // from the five frames.
  plain.journal.clear();
  Frame(5);
  EXPECT_TRUE(plain.journal.empty());
  EXPECT_FALSE(plain.CurrentActorState()->IsReady());
  EXPECT_EQ(events.names, (std::vector<std::string>{"Event.Actor.Dead", "Event.Pickup.Dead"}));
  EXPECT_EQ(events.bodies, (std::vector<Actor*>{&plain, &pickup}));
}

// Dead and the states subclasses add are never made ready: the engine keeps calling the hooks,
// but neither steps nor contacts reach their handlers.
TEST_F(ActorTest, StatesNotMadeReadyGetNoStepsAndNoContacts) {
  for (const std::string& stateName : {std::string("DEAD"), std::string("REVIVE")}) {
    ProbeActor& actor = MakeActor("actor-" + stateName, 0.0f);
    Frame();
    if (stateName == "DEAD") {
      actor.Dead();
    } else {
      // Its update and interaction handlers are bound, so only the missing readiness can keep the
      // journal empty.
      actor.EnterExtraState(stateName);
    }
    actor.journal.clear();
    MakeActor("visitor-" + stateName, 0.0f);  // overlaps the actor from the next step on
    Frame(5);
    EXPECT_TRUE(actor.journal.empty()) << stateName;
    engine.DestroyImmediate(actor.GetNode());
    Frame();
  }
}

TEST_F(ActorTest, TriggersReachTheAliveStateOnlyFromNodesThatCarryAnActor) {
  ProbeActor& actor = MakeActor("actor", 0.0f);
  Frame();
  actor.GoAlive();
  actor.journal.clear();

  // Has a body and a trigger like the coin but no actor; an interact:plain entry would break the
  // exact comparison below.
  engine::Node& plainNode = engine.CreateNode("plain");
  plainNode.AddComponent<engine::Rigidbody2D>().SetSleepingAllowed(false);
  plainNode.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
  MakeActor("coin", 0.2f);
  Frame(2);
  // The coin is born too, so it hears the contact in BORN, where there is no contact handler.
  EXPECT_EQ(actor.journal,
            (Journal{"update:ALIVE@0.02", "interact:coin:ALIVE", "update:ALIVE@0.02"}));
}

TEST_F(ActorTest, SolidCollisionsReachTheAliveStateWhenTheOtherSideHasABodyWithAnActor) {
  ProbeActor& actor = MakeActor("actor", 0.0f);
  actor.GetNode().GetComponent<engine::BoxCollider2D>()->SetTrigger(false);
  Frame();
  actor.GoAlive();
  actor.journal.clear();

  engine::Node& wall = engine.CreateNode("wall");  // static: no body on the other side
  wall.SetPosition({-1.2f, 0.0f, 0.0f});
  wall.AddComponent<Actor>();
  wall.AddComponent<engine::BoxCollider2D>();
  ProbeActor& mob = MakeActor("mob", 1.2f);
  mob.GetNode().GetComponent<engine::BoxCollider2D>()->SetTrigger(false);
  // In 20 frames, or 0.4 s, the mob can cover 2 units, more than the 1.2 between the centres,
  // while the actor drifts towards the wall.
  mob.GetNode().GetComponent<engine::Rigidbody2D>()->SetVelocity({-5.0f, 0.0f});
  actor.GetNode().GetComponent<engine::Rigidbody2D>()->SetVelocity({-1.0f, 0.0f});
  Frame(20);
  EXPECT_GE(std::count(actor.journal.begin(), actor.journal.end(), "collide:mob:ALIVE"), 1);
  EXPECT_EQ(std::count(actor.journal.begin(), actor.journal.end(), "collide:wall:ALIVE"), 0);
}

// Dead() replaces the ALIVE state while that state's own contact handler is still running, and the
// switch has to hold afterwards.
TEST_F(ActorTest, AContactThatKillsTheActorInsideItsOwnHandlerIsSafe) {
  ProbeActor& actor = MakeActor("actor", 0.0f);
  actor.dieOnTouch = true;
  Frame();
  actor.GoAlive();
  MakeActor("shadow", 0.1f);
  Frame(3);
  EXPECT_TRUE(actor.CurrentActorState()->IsState(Actor::STATE_DEAD));
}

TEST_F(ActorTest, AnObserverMaySwitchTheActorWhileItsEntryHandlerRuns) {
  ProbeActor& actor = MakeActor("actor", 0.0f);
  ActorEventLog events;
  events.Listen(ActorEvents::EVENT_DEAD);
  // The event is sent during the entry to DEAD, so this switches to ALIVE inside the unfinished
  // switch; the inner one must win.
  events.onEvent = [&actor] { actor.GoAlive(); };
  Frame();
  actor.Dead();
  Frame();
  EXPECT_TRUE(actor.CurrentActorState()->IsState(Actor::STATE_ALIVE));
  EXPECT_TRUE(actor.CurrentActorState()->IsReady());
  EXPECT_EQ(actor.journal.back(), "update:ALIVE@0.02");
}

TEST_F(ActorTest, AStateReplacedWhileItsEntryHandlerRunsOutlivesTheHandler) {
  ProbeActor& actor = MakeActor("actor", 0.0f);
  Frame();
  actor.journal.clear();
  actor.EnterPassingState("TRANSFORM");
  Frame();
  // ALIVE is entered before the passed entry because its switch is nested in the TRANSFORM
  // handler, which then still reads its captured name. TRANSFORM leaves no exit entry, as it has
  // no exit handler bound.
  EXPECT_EQ(actor.journal, (Journal{"exit:BORN(unready)", "enter:ALIVE(unready)",
                                    "passed:TRANSFORM", "update:ALIVE@0.02"}));
}

TEST_F(ActorTest, FlipSetsTheFacingAbsolutelyAndKeepsTheOtherAxes) {
  ProbeActor& actor = MakeActor("actor", 0.0f);
  actor.GetNode().SetLocalScale({1.0f, 2.0f, 3.0f});
  struct Step {
    bool left;
    float x;
  };
  // Each direction is repeated: a flip that toggled the sign would give 1 instead of -1 at the
  // second step.
  for (const Step& step : {Step{true, -1.0f}, Step{true, -1.0f}, Step{false, 1.0f},
                           Step{false, 1.0f}, Step{true, -1.0f}}) {
    actor.flip(step.left);
    EXPECT_FLOAT_EQ(actor.GetNode().LocalScale().x, step.x);
    EXPECT_FLOAT_EQ(actor.GetNode().LocalScale().y, 2.0f);
    EXPECT_FLOAT_EQ(actor.GetNode().LocalScale().z, 3.0f);
  }
}

TEST_F(ActorTest, AnimationReportsDispatchByNameAndIgnoreOthers) {
  ProbeActor& actor = MakeActor("actor", 0.0f);
  // The last three names match no handler: an unknown one, one in the wrong case and an empty one.
  // The animator is null, as dispatch goes by name alone.
  for (std::string_view name :
       {"Born", "Alive", "Dead", "DeadDone", "Revive", "Transform", "CastSkill", "born", ""}) {
    actor.OnEnterAnimationState(nullptr, name);
  }
  actor.OnExitAnimationState(nullptr, "DeadDone");
  actor.OnExitAnimationState(nullptr, "CastSkill");
  EXPECT_EQ(actor.journal, (Journal{"anim-enter:Born", "anim-enter:Alive", "anim-enter:Dead",
                                    "anim-enter:DeadDone", "anim-enter:Revive",
                                    "anim-enter:Transform", "anim-exit:DeadDone"}));
}

}  // namespace
