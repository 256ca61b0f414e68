/*
 * Checks how the bus delivers events to its observers: in order of registration, until one returns
 * false, and with nested events delivered in full before the outer one goes on. Changes to the
 * observer table made during a delivery wait until it is over. The journal entries, written as
 * observer label and event name, show who was reached and when.
 */
#include "bus/bus_fixture.h"

#include <utility>

#include "engine/core/log.h"

namespace {

using Strings = std::vector<std::string>;

TEST_F(BusTest, AnObserverReturningFalseStopsDelivery) {
  JournalObserver a("A", journal), b("B", journal), c("C", journal);
  // B still handles the event itself; its false only keeps it from C.
  b.keepGoing = false;
  for (auto* observer : {&a, &b, &c}) bus().RegisterEventObserver("E", observer);
  bus().FireEvent("E");
  EXPECT_EQ(journal, (Strings{"A:E", "B:E"}));
}

TEST_F(BusTest, TableChangesDuringDeliveryApplyAfterIt) {
  JournalObserver a("A", journal), b("B", journal), c("C", journal), d("D", journal);
  for (auto* observer : {&a, &b, &c}) bus().RegisterEventObserver("E", observer);
  bool changed = false;
  a.onEvent = [&](const IVekEvent&) {
    // Makes the changes in the first delivery alone; the second one then shows their result
    // without asking for them again.
    if (std::exchange(changed, true)) return;
    bus().UnregisterEventObserver("E", &b);
    bus().RegisterEventObserver("E", &d);
  };
  bus().FireEvent("E");
  // B is still reached although it was unregistered before its turn, and D is not reached yet.
  // Both changes show in the next delivery, where D comes last as the newest.
  EXPECT_EQ(journal, (Strings{"A:E", "B:E", "C:E"}));
  journal.clear();
  bus().FireEvent("E");
  EXPECT_EQ(journal, (Strings{"A:E", "C:E", "D:E"}));
}

TEST_F(BusTest, RegisterThenUnregisterInOneDeliveryLeavesTheObserverRegistered) {
  JournalObserver a("A", journal), late("L", journal);
  bus().RegisterEventObserver("E", &a);
  bool asked = false;
  a.onEvent = [&](const IVekEvent&) {
    if (std::exchange(asked, true)) return;
    bus().RegisterEventObserver("E", &late);
    // Does not cancel the registration asked for just before it. While a delivery runs, the pair
    // leaves the observer listed, so "L:E" appears the next time.
    bus().UnregisterEventObserver("E", &late);
  };
  bus().FireEvent("E");
  journal.clear();
  bus().FireEvent("E");
  EXPECT_EQ(journal, (Strings{"A:E", "L:E"}));
}

TEST_F(BusTest, EventsFiredByObserversAreDeliveredDepthFirst) {
  JournalObserver a("A", journal), b("B", journal), f("F", journal);
  bus().RegisterEventObserver("E", &a);
  bus().RegisterEventObserver("E", &b);
  bus().RegisterEventObserver("F", &f);
  // F is delivered from within A's handler and is finished before B gets E: no queue holds it back
  // outside a command.
  a.onEvent = [&](const IVekEvent&) { bus().FireEvent("F"); };
  bus().FireEvent("E");
  EXPECT_EQ(journal, (Strings{"A:E", "F:F", "B:E"}));
}

TEST_F(BusTest, RegisteringTwiceListsOnceAndUnknownNamesAreDropped) {
  JournalObserver a("A", journal);
  bus().RegisterEventObserver("E", &a);
  // A second registration of the same observer under the same name adds nothing, so one event
  // gives one entry.
  bus().RegisterEventObserver("E", &a);
  // Unregistering from a name the observer was never listed under is harmless and leaves its entry
  // for E alone.
  bus().UnregisterEventObserver("Other", &a);
  bus().FireEvent("E");
  bus().FireEvent("Nobody.Listens");
  EXPECT_EQ(journal, (Strings{"A:E"}));
}

class ExObserver : public IVekEventObserverEx {
 public:
  explicit ExObserver(std::vector<std::string>& journal) : _journal(journal) {}
  const std::vector<std::string>& InterestedEvents() const override { return _names; }
  bool OnEvent(const IVekEvent& event) override {
    _journal.push_back(event.Name());
    return true;
  }

 private:
  std::vector<std::string> _names{"X", "", "Y"};
  std::vector<std::string>& _journal;
};

TEST_F(BusTest, ExtendedObserversRegisterForEachNameSkippingEmptyOnes) {
  ExObserver observer(journal);
  bus().RegisterEventObserverEx(&observer);
  bus().FireEvent("X");
  bus().FireEvent("Y");
  // Takes the observer off all its names at once; the X fired next adds no third entry.
  bus().UnregisterEventObserverEx(&observer);
  bus().FireEvent("X");
  EXPECT_EQ(journal, (Strings{"X", "Y"}));
  EXPECT_EQ(bus().ObserverCount(""), 0u);
}

TEST_F(BusTest, BodiesReadBackByTypeAndAWrongTypeIsALoggedError) {
  JournalObserver a("A", journal);
  std::optional<int> score;
  std::optional<std::string> wrong;
  a.onEvent = [&](const IVekEvent& event) {
    score = ReadBody<int>(event);
    // The same int body read as a string gives an empty optional and a logged error, not an
    // exception, so the handler carries on.
    wrong = ReadBody<std::string>(event);
  };
  bus().RegisterEventObserver("Event.GameCounter.Score.Updated", &a);
  // Set up before the event is fired, since the error is logged during the delivery.
  engine::LogCapture log;
  bus().FireEvent("Event.GameCounter.Score.Updated", 42);
  EXPECT_EQ(score, 42);
  EXPECT_FALSE(wrong.has_value());
  EXPECT_TRUE(log.Contains("Event [Event.GameCounter.Score.Updated] carries a body of type"));
}

}  // namespace
