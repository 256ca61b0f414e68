/*
 * Delivers events synchronously to observers and runs commands step by step, holding back what
 * would disturb work in progress. ExecuteCommand has a handler build a command, and processCommand
 * runs its step. Events fired by the action are queued by nesting depth and sent once the step is
 * over. After its observers, each delivered event is offered to the top pending command, which may
 * finish and let the one below go on. The mutexes of the instance are recursive because observers
 * and actions call back into the bus on the same thread.
 */
#include "bus/vek_control_center.h"

#include <algorithm>

#include "bus/scope_exit.h"
#include "engine/core/log.h"
#include "engine/core/process_state.h"

std::unique_ptr<VekControlCenter> VekControlCenter::_instance;
std::mutex VekControlCenter::_staticSyncRoot;

VekControlCenter& VekControlCenter::Instance() {
  std::lock_guard guard(_staticSyncRoot);
  if (!_instance) {
    // A function-local static is initialised once, so the reset hook is added a single time.
    static const bool resets = (engine::ProcessState::OnReset([] { Reset(); }), true);
    static_cast<void>(resets);
    _instance.reset(new VekControlCenter());
  }
  return *_instance;
}

// Puts a new bus in place of the old one, which is destroyed with its waiting commands. References
// from an earlier Instance() dangle afterwards, so fetch the bus anew. Observers are held as raw
// pointers and are not deleted.
void VekControlCenter::Reset() {
  std::lock_guard guard(_staticSyncRoot);
  _instance.reset(new VekControlCenter());
}

// Adds an empty list for an unknown name. Entries are never erased, and std::map keeps references
// valid while others are inserted, so a delivery can hold on to the returned list.
std::vector<IVekEventObserver*>& VekControlCenter::getEventObserverList(
    std::string_view eventName) {
  std::lock_guard guard(_eventObserversLock);
  auto found = _eventObservers.find(eventName);
  if (found == _eventObservers.end()) {
    found =
        _eventObservers.emplace(std::string(eventName), std::vector<IVekEventObserver*>()).first;
  }
  return found->second;
}

std::size_t VekControlCenter::ObserverCount(std::string_view eventName) const {
  // Looks up without getEventObserverList, which would create an entry and so change what
  // processEvent does with the name.
  auto found = _eventObservers.find(eventName);
  return found == _eventObservers.end() ? 0 : found->second.size();
}

void VekControlCenter::RegisterEventObserver(std::string_view eventName,
                                             IVekEventObserver* observer) {
  std::lock_guard guard(_eventObserversOpLock);
  if (_inProcessingEvents > 0) {
    _registerRequests.push_back({std::string(eventName), observer});
    return;
  }
  auto& observers = getEventObserverList(eventName);
  // An observer is listed once per name however often it registers; the list order is the delivery
  // order.
  if (std::find(observers.begin(), observers.end(), observer) == observers.end()) {
    observers.push_back(observer);
  }
}

void VekControlCenter::UnregisterEventObserver(std::string_view eventName,
                                               IVekEventObserver* observer) {
  std::lock_guard guard(_eventObserversOpLock);
  // The observer stays listed until the outermost delivery ends and can still be called, so it
  // must live until then.
  if (_inProcessingEvents > 0) {
    _unregisterRequests.push_back({std::string(eventName), observer});
    return;
  }
  auto& observers = getEventObserverList(eventName);
  std::erase(observers, observer);
}

void VekControlCenter::RegisterEventObserverEx(IVekEventObserverEx* observer) {
  for (const std::string& name : observer->InterestedEvents()) {
    if (!name.empty()) RegisterEventObserver(name, observer);
  }
}

// InterestedEvents() must still give the names used at registration; a name dropped from it
// meanwhile stays registered.
void VekControlCenter::UnregisterEventObserverEx(IVekEventObserverEx* observer) {
  for (const std::string& name : observer->InterestedEvents()) {
    if (!name.empty()) UnregisterEventObserver(name, observer);
  }
}

void VekControlCenter::FireEvent(std::string_view eventName, std::any eventBody) {
  processEvent(std::string(eventName), eventBody, _inProcessingCommands);
}

void VekControlCenter::processEvent(const std::string& eventName, const std::any& body,
                                    int cmdLevel) {
  std::lock_guard guard(_eventObserversOpLock);
  // A name that was never registered ends here, before any waiting command is offered it. One
  // whose observers have all left still has an entry and goes on.
  if (_eventObservers.find(eventName) == _eventObservers.end()) return;
  const int level = _inProcessingCommands;
  // Fired inside an action at depth 1, an event has cmdLevel 1 and level 1 and is queued. When the
  // step ends, the depth is 0 and it comes back with cmdLevel 1, so it is delivered. An event from
  // a nested action at depth 2 returns with cmdLevel 2 while the depth is 1, and goes out although
  // the outer action is still running.
  if (level >= 1 && cmdLevel <= level) {
    addEventToQueue(VekEvent(eventName, body), level);
    return;
  }
  ++_inProcessingEvents;
  {
    // Also when an observer's failure propagates: the count comes down and the table changes
    // asked for so far are applied, so the bus neither queues registrations for ever nor keeps
    // calling an observer that asked to leave.
    ScopeExit delivered([this] {
      --_inProcessingEvents;
      processPendingRequests();
    });
    // The list cannot change while a delivery is in progress: changes are queued.
    const auto& observers = getEventObserverList(eventName);
    for (std::size_t i = 0; i < observers.size(); ++i) {
      // Each observer gets its own event with a copy of the body.
      VekEvent event(eventName, body);
      if (!observers[i]->OnEvent(event)) break;
    }
  }
  // Reached even when an observer stopped the delivery by returning false.
  runPendingCommandsOnEvent(eventName);
  sendPendingEvents(cmdLevel);
}

void VekControlCenter::addEventToQueue(VekEvent event, int cmdLevel) {
  // Depth 2 needs three slots. Slot 0 stays empty, since events are queued only at depth 1 or
  // more.
  while (static_cast<int>(_pendingCommandEvents.size()) < cmdLevel + 1) {
    _pendingCommandEvents.emplace_back();
  }
  _pendingCommandEvents[cmdLevel].push_back(std::move(event));
}

void VekControlCenter::sendPendingEvents(int cmdLevel) {
  const int count = static_cast<int>(_pendingCommandEvents.size());
  for (int index = count - 1; index >= cmdLevel && index >= 0; --index) {
    while (!_pendingCommandEvents[index].empty()) {
      // Taken out before delivery, which can re-enter this function or grow the vector. Deeper
      // queues go first, and each is sent in firing order.
      VekEvent event = std::move(_pendingCommandEvents[index].front());
      _pendingCommandEvents[index].pop_front();
      processEvent(event.Name(), event.Body(), index);
    }
  }
}

void VekControlCenter::processPendingRequests() {
  if (_inProcessingEvents > 0) return;
  // The count is zero here, so these calls change the table instead of queuing again. Removals
  // come first: an observer that left and rejoined during the delivery ends up registered, at the
  // end of the list.
  while (!_unregisterRequests.empty()) {
    EventObserverPair request = std::move(_unregisterRequests.front());
    _unregisterRequests.pop_front();
    UnregisterEventObserver(request._EventName, request._Observer);
  }
  while (!_registerRequests.empty()) {
    EventObserverPair request = std::move(_registerRequests.front());
    _registerRequests.pop_front();
    RegisterEventObserver(request._EventName, request._Observer);
  }
}

void VekControlCenter::RegisterCommand(std::string_view commandName, VekCommandHandler handler) {
  std::lock_guard guard(_commandLock);
  auto found = _allCommands.find(commandName);
  if (found != _allCommands.end()) {
    engine::Log::Warning("Command [{}] handler changed", commandName);
    found->second = std::move(handler);
    return;
  }
  _allCommands.emplace(std::string(commandName), std::move(handler));
}

void VekControlCenter::UnregisterCommand(std::string_view commandName) {
  std::lock_guard guard(_commandLock);
  auto found = _allCommands.find(commandName);
  if (found != _allCommands.end()) _allCommands.erase(found);
}

void VekControlCenter::ExecuteCommand(std::string_view commandName, std::any commandBody) {
  ExecuteCommand(VekEvent(std::string(commandName), std::move(commandBody)));
}

void VekControlCenter::ExecuteCommand(const VekEvent& command) {
  std::lock_guard guard(_commandLock);
  auto found = _allCommands.find(command.Name());
  if (found != _allCommands.end()) {
    // Copied: the action may rebind this very name.
    VekCommandHandler handler = found->second;
    if (handler) {
      std::unique_ptr<IVekCommand> made = handler(command);
      if (made) {
        if (made->NeedsClosure()) {
          _pendingCommands.push_back(std::move(made));
        } else {
          processCommand(std::move(made));
        }
      }
    }
  } else {
    engine::Log::Warning("Command [{}] has no handler", command.Name());
  }
  // Starts a closure command just stacked. One already waiting may be executed again, which is
  // harmless: VekSimpleCommand gives up its action on the first run.
  runPendingCommands();
}

bool VekControlCenter::processCommand(std::unique_ptr<IVekCommand> command) {
  command->ExecuteInCommandCenter(*this);
  const bool finished = command->IsFinished();
  // Stacked before the held events go out, so an event fired by the action itself can close the
  // command. The return value tells only how the step ended.
  if (!finished) _pendingCommands.push_back(std::move(command));
  sendPendingEvents(_inProcessingCommands + 1);
  return finished;
}

void VekControlCenter::runPendingCommands() {
  if (_pendingCommands.empty()) return;
  std::unique_ptr<IVekCommand> top = std::move(_pendingCommands.back());
  _pendingCommands.pop_back();
  bool finished = processCommand(std::move(top));
  while (finished && !_pendingCommands.empty()) {
    std::unique_ptr<IVekCommand> next = std::move(_pendingCommands.back());
    _pendingCommands.pop_back();
    next->ExecuteInCommandCenter(*this);
    finished = next->IsFinished();
    if (!finished) _pendingCommands.push_back(std::move(next));
  }
}

void VekControlCenter::runPendingCommandsOnEvent(const std::string& eventName) {
  if (_pendingCommands.empty()) return;
  // Only the top command sees the event; those below wait for it to finish. It is off the stack
  // while it runs, so nested calls cannot pick it up.
  std::unique_ptr<IVekCommand> top = std::move(_pendingCommands.back());
  _pendingCommands.pop_back();
  if (top->OnClosureEvent(eventName, *this)) {
    runPendingCommands();
  } else {
    _pendingCommands.push_back(std::move(top));
  }
}

void VekControlCenter::BeginProcessingCommand(const std::string&) {
  // A depth rather than a flag, because actions nest. Each call needs its EndProcessingCommand, or
  // later events stay queued.
  ++_inProcessingCommands;
}
void VekControlCenter::EndProcessingCommand(const std::string&) {
  --_inProcessingCommands;
}
