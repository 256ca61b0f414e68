#pragma once

#include <any>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "bus/vek_command.h"
#include "bus/vek_event.h"
#include "bus/vek_event_observer.h"

// The process-wide bus: named events to observers and named commands to handlers.
//
// Changes to the observer table asked for during a delivery apply when the outermost delivery has
// finished; events fired while a command's action runs are held until that command's step is
// over; each delivered event is then offered to the command waiting on top of the pending stack.
// Observers must unregister before they are destroyed.
class VekControlCenter : public IVekCommandCenter {
 public:
  static VekControlCenter& Instance();
  // Drops every observer, command and held event, as at the start of the process. Never called
  // while a delivery or a command runs.
  static void Reset();

  void RegisterEventObserver(std::string_view eventName, IVekEventObserver* observer);
  void UnregisterEventObserver(std::string_view eventName, IVekEventObserver* observer);
  void RegisterEventObserverEx(IVekEventObserverEx* observer);
  void UnregisterEventObserverEx(IVekEventObserverEx* observer);
  void FireEvent(std::string_view eventName, std::any eventBody = {});

  void RegisterCommand(std::string_view commandName, VekCommandHandler handler);
  void UnregisterCommand(std::string_view commandName);
  void ExecuteCommand(std::string_view commandName, std::any commandBody = {});
  void ExecuteCommand(const VekEvent& command);

  void BeginProcessingCommand(const std::string& cmdName) override;
  void EndProcessingCommand(const std::string& cmdName) override;

  // For tests and diagnostics.
  std::size_t PendingCommandCount() const { return _pendingCommands.size(); }
  std::size_t ObserverCount(std::string_view eventName) const;

 private:
  VekControlCenter() = default;

  std::vector<IVekEventObserver*>& getEventObserverList(std::string_view eventName);
  void processEvent(const std::string& eventName, const std::any& body, int cmdLevel);
  void addEventToQueue(VekEvent event, int cmdLevel);
  void processPendingRequests();
  void sendPendingEvents(int cmdLevel);
  bool processCommand(std::unique_ptr<IVekCommand> command);
  void runPendingCommands();
  void runPendingCommandsOnEvent(const std::string& eventName);

  std::recursive_mutex _eventObserversLock;
  std::recursive_mutex _eventObserversOpLock;
  std::map<std::string, std::vector<IVekEventObserver*>, std::less<>> _eventObservers;
  std::recursive_mutex _commandLock;
  std::map<std::string, VekCommandHandler, std::less<>> _allCommands;
  int _inProcessingEvents = 0;
  int _inProcessingCommands = 0;
  std::deque<EventObserverPair> _unregisterRequests;
  std::deque<EventObserverPair> _registerRequests;
  std::vector<std::deque<VekEvent>> _pendingCommandEvents;
  std::vector<std::unique_ptr<IVekCommand>> _pendingCommands;

  static std::unique_ptr<VekControlCenter> _instance;
  static std::mutex _staticSyncRoot;
};
