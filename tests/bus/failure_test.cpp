#include <memory>
#include <stdexcept>

#include "bus/bus_fixture.h"
#include "bus/vek_macro_command.h"
#include "bus/vek_simple_command.h"

// A failure (an exception) that leaves an observer or a command action goes on to the caller;
// the bus itself must come out of it as it was: later events delivered at once, later table
// changes applied at once.
namespace {

using Strings = std::vector<std::string>;

struct Failure : std::runtime_error {
  Failure() : std::runtime_error("observer failed") {}
};

TEST_F(BusTest, AFailingObserverLeavesTheTableOpenToChangesAndAppliesWhatItAskedFor) {
  JournalObserver failing("X", journal), leaving("L", journal), late("N", journal);
  bus().RegisterEventObserver("E", &leaving);
  bus().RegisterEventObserver("E", &failing);
  bool failOnce = true;
  failing.onEvent = [&](const IVekEvent&) {
    if (!std::exchange(failOnce, false)) return;
    // Asked for during the delivery that fails.
    bus().UnregisterEventObserver("E", &leaving);
    bus().RegisterEventObserver("E", &late);
    throw Failure();
  };
  EXPECT_THROW(bus().FireEvent("E"), Failure);

  // A registration made afterwards is applied at once, not queued behind a delivery that ended.
  JournalObserver after("A", journal);
  bus().RegisterEventObserver("F", &after);
  EXPECT_EQ(bus().ObserverCount("F"), 1u);

  // What the failed delivery asked for has been applied: the leaving observer is gone (it may
  // no longer exist) and the late one is listed.
  journal.clear();
  bus().FireEvent("E");
  bus().FireEvent("F");
  EXPECT_EQ(journal, (Strings{"X:E", "N:E", "A:F"}));
}

TEST_F(BusTest, AFailureInANestedDeliveryUnwindsEveryLevel) {
  JournalObserver outer("O", journal), inner("I", journal), late("N", journal);
  bus().RegisterEventObserver("E", &outer);
  bus().RegisterEventObserver("F", &inner);
  outer.onEvent = [&](const IVekEvent&) { bus().FireEvent("F"); };
  bool failOnce = true;
  inner.onEvent = [&](const IVekEvent&) {
    if (std::exchange(failOnce, false)) throw Failure();
  };
  EXPECT_THROW(bus().FireEvent("E"), Failure);
  bus().RegisterEventObserver("E", &late);
  EXPECT_EQ(bus().ObserverCount("E"), 2u);
}

class CommandFailureTest : public BusTest {
 protected:
  void SetUp() override {
    BusTest::SetUp();
    bus().RegisterEventObserver("E", &observer);
    bus().RegisterEventObserver("Later", &observer);
  }
  JournalObserver observer{"obs", journal};
};

TEST_F(CommandFailureTest, AFailingActionNoLongerHoldsLaterEvents) {
  // The action fires an event (held while it runs) and then fails.
  bus().RegisterCommand("Failing", [this](const IVekEvent& event) {
    return std::make_unique<VekSimpleCommand>(event.Name(), [this] {
      bus().FireEvent("E");
      throw Failure();
    });
  });
  EXPECT_THROW(bus().ExecuteCommand("Failing"), Failure);
  EXPECT_TRUE(journal.empty()) << "the held event waits for the next flush";
  EXPECT_EQ(bus().PendingCommandCount(), 0u) << "the failed command is dropped";

  // An event fired after the failure is delivered at once, and the one held by the failed
  // step goes out with it.
  bus().FireEvent("Later");
  EXPECT_EQ(journal, (Strings{"obs:Later", "obs:E"}));
}

TEST_F(CommandFailureTest, AFailingStepOfAWaitingMacroNoLongerHoldsLaterEvents) {
  bus().RegisterCommand("Macro", [this](const IVekEvent&) {
    auto macro = std::make_unique<VekMacroCommand>("Macro");
    macro->AddSubCommand(std::make_unique<VekSimpleCommand>(
        "wait", [this] { journal.push_back("wait"); }, std::string("E")));
    macro->AddSubCommand("fail", [] { throw Failure(); });
    return macro;
  });
  bus().ExecuteCommand("Macro");
  EXPECT_EQ(bus().PendingCommandCount(), 1u);
  // The closure event moves the macro on to the failing step, from inside the delivery.
  EXPECT_THROW(bus().FireEvent("E"), Failure);

  journal.clear();
  bus().FireEvent("Later");
  EXPECT_EQ(journal, (Strings{"obs:Later"}));
}

}  // namespace
