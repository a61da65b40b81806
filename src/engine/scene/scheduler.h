// Keeps the waiting routines and delayed calls of every component, and runs those that are due.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace kb {

/// A started routine and what it waits for.
struct RoutineRun {
  Routine routine;
  Ref<Component> owner;
  std::coroutine_handle<> waiting;  ///< The innermost of the routines it has awaited.
  Waiting pause;
  double due = 0;
  long pausedInFrame = 0;
  bool over = false;
};

class Scheduler {
 public:
  struct DelayedCall {
    Ref<Component> owner;
    std::string name;
    Clock clock = Clock::kGame;
    double due = 0;
    Seconds interval = 0;  ///< 0 for a call made once.
    bool over = false;
  };

  RoutineHandle Start(Component& owner, Routine routine);
  void StopAll(const Component& owner);

  void Schedule(DelayedCall call) { calls.push_back(std::move(call)); }
  void Cancel(const Component& owner, std::string_view name);
  bool IsScheduled(const Component& owner, std::string_view name) const;

  void RunAfterPhysicsStep();
  void RunAfterFrame();
  /// Frees what has ended, and what belongs to a component for which `isGoing` holds.
  void Sweep(const std::function<bool(const Component&)>& isGoing);

 private:
  static void Resume(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> runs;
  std::vector<DelayedCall> calls;
};

}  // namespace kb
