/*
 * Gives the bus tests observers that write into one shared journal, so a test can compare the
 * order of deliveries and command steps as a single list of strings.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bus/vek_control_center.h"

// An observer that writes "<label>:<event>" into a shared journal and may act while handling.
class JournalObserver : public IVekEventObserver {
 public:
  JournalObserver(std::string label, std::vector<std::string>& journal)
      : _label(std::move(label)), _journal(journal) {}
  bool OnEvent(const IVekEvent& eventData) override {
    // Written before onEvent runs, so whatever onEvent causes to be journalled comes after this
    // entry.
    _journal.push_back(_label + ":" + eventData.Name());
    if (onEvent) onEvent(eventData);
    return keepGoing;
  }
  std::function<void(const IVekEvent&)> onEvent;
  bool keepGoing = true;

 private:
  std::string _label;
  std::vector<std::string>& _journal;
};

class BusTest : public ::testing::Test {
 protected:
  VekControlCenter& bus() { return VekControlCenter::Instance(); }
  std::vector<std::string> journal;
};
