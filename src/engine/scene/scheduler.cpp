/*
 * Drives coroutines and named delayed calls from two points of a frame: after each physics step
 * and after the OnFrame calls. Start runs a routine up to its first wait, where
 * Waiting::await_suspend notes in the RoutineRun what to resume and when. Stopping or cancelling
 * only sets a flag, and Sweep later frees what is flagged.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <iterator>

namespace kb {
namespace {

// Fifty frames of 0.02f must count as a whole second, though they add up to a little less.
constexpr double kTolerance = 1e-4;

bool Reached(double due, Clock clock) { return Time().Now(clock) >= due - kTolerance; }

}  // namespace

void Waiting::await_suspend(Routine::Frame waiting) const {
  RoutineRun& run = *waiting.promise().run;
  run.waiting = waiting;
  run.pause = *this;
  run.due = Time().Now(clock) + duration;
  run.pausedInFrame = Time().frame;
}

void RoutineHandle::Stop() {
  if (const auto started = run.lock()) started->over = true;
}

bool RoutineHandle::Running() const {
  const auto started = run.lock();
  return started && !started->over;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  const auto run = std::make_shared<RoutineRun>(RoutineRun{.routine = std::move(routine), .owner = owner});
  // The promise must know its run before the first resume, because await_suspend writes the wait
  // through it. Awaited routines copy the pointer from their caller.
  run->routine.frame.promise().run = run.get();
  run->waiting = run->routine.frame;
  runs.push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

void Scheduler::Resume(RoutineRun& run) {
  const bool whole = Contained(run.owner.Get(), [&] { run.waiting.resume(); });
  // Only the outermost routine is asked whether it is done: when an inner one ends, its caller
  // carries on within the same resume.
  if (!whole || run.routine.frame.done()) run.over = true;
}

void Scheduler::StopAll(const Component& owner) {
  for (const auto& run : runs) {
    if (run->owner == &owner) run->over = true;
  }
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (DelayedCall& call : calls) {
    // An empty name cancels every call of the owner.
    if (call.owner == &owner && (name.empty() || call.name == name)) call.over = true;
  }
}

bool Scheduler::IsScheduled(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(calls, [&](const DelayedCall& call) {
    return !call.over && call.owner == &owner && call.name == name;
  });
}

// The lists grow while they are walked, so these loops go by index and leave newcomers for next time.

void Scheduler::RunAfterPhysicsStep() {
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (!run.over && run.pause.until == Waiting::Until::kPhysicsStep) Resume(run);
  }
}

void Scheduler::RunAfterFrame() {
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    DelayedCall& call = calls[i];
    if (call.over || !Reached(call.due, call.clock)) continue;
    // A single call is over before it runs, so its handler no longer finds it scheduled.
    call.over = call.interval <= 0;
    // Counting from the due time keeps lateness from adding up: with an interval of 1, a call due
    // at 3.00 that runs at 3.04 is next due at 4.00.
    call.due += call.interval;
    Component& owner = *call.owner;
    Contained(&owner, [&] { owner.Call(call.name); });
  }
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    // NextFrame has a duration of 0 and is due at once, so it is this frame comparison that holds
    // it back until a later frame.
    const bool timed = run.pause.until == Waiting::Until::kTime && run.pausedInFrame < Time().frame;
    if (!run.over && timed && Reached(run.due, run.pause.clock)) Resume(run);
  }
}

void Scheduler::Sweep(const std::function<bool(const Component&)>& isGoing) {
  std::erase_if(calls, [&](const DelayedCall& call) { return call.over || isGoing(*call.owner); });

  // Freeing a routine runs the destructors of its locals, so the list is put in order first.
  std::vector<std::shared_ptr<RoutineRun>> ended;
  for (auto& run : runs) {
    if (run->over || isGoing(*run->owner)) ended.push_back(std::move(run));
  }
  std::erase(runs, nullptr);
}

}  // namespace kb
