// Routines: flows that take more than one frame, written top to bottom as coroutines.
//
// A routine does nothing until it is given to Component::StartRoutine or awaited by another one.
// Pass its arguments by value, and never write one as a capturing lambda: it outlives the caller.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/scene/time.h"

namespace kb {

struct RoutineRun;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  /// Hands control back to the routine that awaited the finished one.
  struct Return : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().caller; }
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {}; }
    void return_void() {}
    /// Ends the routine, and every routine that awaits it, and hands the exception to whoever resumed it.
    void unhandled_exception() { throw; }
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  // Awaiting a routine runs it as a part of the caller: stopping the one stops the other.
  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {}

 private:
  friend class Scheduler;
  explicit Routine(Frame started) : frame(started) {}

  Frame frame;
};

/// What a routine is waiting for. Made by Wait, NextFrame and NextPhysicsStep.
struct [[nodiscard]] Waiting : std::suspend_always {
  enum class Until { kTime, kPhysicsStep };

  Until until = Until::kTime;
  Seconds duration = 0;
  Clock clock = Clock::kReal;

  void await_suspend(Routine::Frame waiting) const;
};

/// Resumes after OnFrame of the first later frame in which `duration` has passed.
inline Waiting Wait(Seconds duration, Clock clock = Clock::kGame) {
  return {.duration = duration, .clock = clock};
}
/// Resumes after OnFrame of the next frame, also at time scale 0.
inline Waiting NextFrame() { return {}; }
/// Resumes when the next physics step has been simulated.
inline Waiting NextPhysicsStep() { return {.until = Waiting::Until::kPhysicsStep}; }

/// One started copy of a routine. Safe to use when empty or after the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

  /// A routine that stops itself runs on to its next wait.
  void Stop();
  bool Running() const;

 private:
  std::weak_ptr<RoutineRun> run;
};

}  // namespace kb
