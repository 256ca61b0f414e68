/*
 * Runs commands on the bus and checks when their steps run, when the events they fire are
 * delivered and when a waiting command is closed. Actions and the observer write into the same
 * journal, so its order shows both sides. Events fired while a command runs are held until its
 * step ends; a command with a closure then stays pending until an observed event closes it, and
 * PendingCommandCount shows which state it is in.
 */
#include <memory>

#include "bus/bus_fixture.h"
#include "bus/vek_macro_command.h"
#include "bus/vek_simple_command.h"
#include "engine/core/log.h"

namespace {

using Strings = std::vector<std::string>;

class CommandTest : public BusTest {
 protected:
  // The closure names need an observer too: an event that no one observes is not offered to
  // waiting commands, so without these lines the commands below would stay pending.
  void SetUp() override {
    BusTest::SetUp();
    bus().RegisterEventObserver("E", &observer);
    bus().RegisterEventObserver("Other", &observer);
    bus().RegisterEventObserver("EP", &observer);
    bus().RegisterEventObserver("EQ", &observer);
  }
  // Binds a name to a handler that builds a simple command with the given action and closure.
  void BindSimple(const std::string& name, std::function<void()> action,
                  std::optional<std::string> closure = std::nullopt) {
    // Captures by copy because the handler is called after BindSimple has returned. Each execution
    // gets a new command, so a closed one is not used again.
    bus().RegisterCommand(name, [=](const IVekEvent& event) {
      return std::make_unique<VekSimpleCommand>(event.Name(), action, closure);
    });
  }
  JournalObserver observer{"obs", journal};
};

TEST_F(CommandTest, MacroRunsAllStepsBeforeItsEventsAreDelivered) {
  bus().RegisterCommand("M", [this](const IVekEvent&) {
    auto macro = std::make_unique<VekMacroCommand>("M");
    macro->AddSubCommand("one", [this] {
      journal.push_back("one");
      // Fired in the first step but held until the whole macro has run, which puts "obs:E" after
      // "three".
      bus().FireEvent("E");
    });
    macro->AddSubCommand("two", [this] { journal.push_back("two"); });
    macro->AddSubCommand("three", [this] { journal.push_back("three"); });
    return macro;
  });
  bus().ExecuteCommand("M");
  EXPECT_EQ(journal, (Strings{"one", "two", "three", "obs:E"}));
  EXPECT_EQ(bus().PendingCommandCount(), 0u);
}

TEST_F(CommandTest, MacroWaitsForTheClosureOfItsMiddleStep) {
  bus().RegisterCommand("M", [this](const IVekEvent&) {
    auto macro = std::make_unique<VekMacroCommand>("M");
    macro->AddSubCommand("A", [this] { journal.push_back("A"); });
    // This step has a closure: its action runs at once, but the macro goes no further until E
    // arrives.
    macro->AddSubCommand(std::make_unique<VekSimpleCommand>(
        "B", [this] { journal.push_back("B"); }, "E"));
    macro->AddSubCommand("C", [this] { journal.push_back("C"); });
    return macro;
  });
  bus().ExecuteCommand("M");
  EXPECT_EQ(journal, (Strings{"A", "B"}));
  EXPECT_EQ(bus().PendingCommandCount(), 1u);
  // An observed event that is not the closure reaches the observer and leaves the macro waiting.
  bus().FireEvent("Other");
  EXPECT_EQ(journal, (Strings{"A", "B", "obs:Other"}));
  bus().FireEvent("E");
  // The observers get E before the macro moves on, so "obs:E" stands ahead of "C".
  EXPECT_EQ(journal, (Strings{"A", "B", "obs:Other", "obs:E", "C"}));
  EXPECT_EQ(bus().PendingCommandCount(), 0u);
}

TEST_F(CommandTest, EmptyClosureIsClosedByAnyObservedEvent) {
  BindSimple(
      "S", [] {}, "");
  bus().ExecuteCommand("S");
  EXPECT_EQ(bus().PendingCommandCount(), 1u);
  bus().FireEvent("Unobserved");
  EXPECT_EQ(bus().PendingCommandCount(), 1u) << "a name without observers never reaches commands";
  bus().FireEvent("Other");
  EXPECT_EQ(bus().PendingCommandCount(), 0u);
}

TEST_F(CommandTest, OnlyTheTopCommandIsOfferedEvents) {
  BindSimple(
      "P", [] {}, "EP");
  BindSimple(
      "Q", [] {}, "EQ");
  bus().ExecuteCommand("P");
  bus().ExecuteCommand("Q");
  ASSERT_EQ(bus().PendingCommandCount(), 2u);
  // Q was executed last and is on top. EP does not close it and is not passed down to P, nor kept
  // for later: P needs a second EP once Q is gone.
  bus().FireEvent("EP");
  EXPECT_EQ(bus().PendingCommandCount(), 2u);
  bus().FireEvent("EQ");
  EXPECT_EQ(bus().PendingCommandCount(), 1u) << "P is still waiting";
  bus().FireEvent("EP");
  EXPECT_EQ(bus().PendingCommandCount(), 0u);
}

TEST_F(CommandTest, AnActionThatFiresItsOwnClosureIsClosedByTheFlush) {
  BindSimple(
      "S", [this] { bus().FireEvent("E"); }, "E");
  // E is fired while the action still runs, so it is held. It goes out when S is already waiting
  // for it, and one ExecuteCommand both starts and closes the command.
  bus().ExecuteCommand("S");
  EXPECT_EQ(journal, (Strings{"obs:E"}));
  EXPECT_EQ(bus().PendingCommandCount(), 0u);
}

TEST_F(CommandTest, NestedCommandEventsGoOutWhenTheirOwnStepEnds) {
  BindSimple("Inner", [this] {
    journal.push_back("inner");
    bus().FireEvent("Other");
  });
  BindSimple("Outer", [this] {
    bus().FireEvent("E");
    // Inner's step ends inside Outer's action, and its "Other" goes out there. The E that Outer
    // fired earlier stays held until Outer itself ends, so the two events arrive in the reverse of
    // their firing order.
    bus().ExecuteCommand("Inner");
    journal.push_back("outer-after-inner");
  });
  bus().ExecuteCommand("Outer");
  EXPECT_EQ(journal, (Strings{"inner", "obs:Other", "outer-after-inner", "obs:E"}));
}

TEST_F(CommandTest, EventsOfAStartUpCommandArriveInFiringOrderAfterIt) {
  BindSimple("Init", [this] {
    bus().FireEvent("E");
    bus().FireEvent("Other");
    journal.push_back("init-done");
  });
  bus().ExecuteCommand("Init");
  // Held events keep their firing order: first in, first out.
  EXPECT_EQ(journal, (Strings{"init-done", "obs:E", "obs:Other"}));
}

TEST_F(CommandTest, UnboundAndReboundNamesAreWarnings) {
  engine::LogCapture log;
  bus().ExecuteCommand("Nobody");
  EXPECT_TRUE(log.Contains("Command [Nobody] has no handler"));
  BindSimple("S", [this] { journal.push_back("first"); });
  // The later binding replaces the earlier one with a warning, and only "second" is journalled
  // when S runs.
  BindSimple("S", [this] { journal.push_back("second"); });
  EXPECT_TRUE(log.Contains("Command [S] handler changed"));
  bus().ExecuteCommand("S");
  EXPECT_EQ(journal, (Strings{"second"}));
  // A null handler may be registered, and executing its name must come back without a crash or an
  // exception.
  bus().RegisterCommand("Absent", nullptr);
  bus().ExecuteCommand("Absent");
  bus().UnregisterCommand("S");
  bus().ExecuteCommand("S");
  EXPECT_TRUE(log.Contains("Command [S] has no handler"));
}

TEST_F(CommandTest, AClosedCommandIgnoresLaterClosureEvents) {
  int runs = 0;
  BindSimple(
      "S", [&] { ++runs; }, "E");
  bus().ExecuteCommand("S");
  bus().FireEvent("E");
  // The first E has already closed S. A closure event only ends a waiting command and does not run
  // its action again, so runs stays at 1.
  bus().FireEvent("E");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(bus().PendingCommandCount(), 0u);
}

}  // namespace
