/*
 * Steps a state machine once a frame: the first transition whose rule holds is taken, then the
 * current state advances, is posed, and hands over to its successor if it has ended.
 */
#include "engine/animation/animator.h"

namespace kb {

void Animator::Play(std::string_view name) {
  const auto found = std::ranges::find(states, name, &State::name);
  if (found == states.end()) return;
  current = found - states.begin();
  played = 0;
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::OnFrame() {
  if (states.empty()) return;
  const auto taken = std::ranges::find_if(transitions, [this](const Transition& transition) {
    const bool leavesHere =
        transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
    return leavesHere && transition.when(*this);
  });
  if (taken != transitions.end()) Play(taken->to);

  const State& state = states[current];
  played += Time().Delta(clock) * speed;
  played = state.loops && state.duration > 0 ? Repeat(played, state.duration)
                                             : std::clamp(played, 0.0f, state.duration);
  // Time was clamped to the duration, so the exact final pose is applied before the successor
  // starts.
  if (state.pose) state.pose(played);
  if (played >= state.duration && !state.next.empty()) Play(state.next);
}

void Animator::OnDisable() {
  // Resetting here and not on enabling lets a Play made while disabled stand.
  current = 0;
  played = 0;
}

}  // namespace kb
