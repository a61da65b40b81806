/*
 * Turns elapsed time into an eased share and passes it to a callback, either from a routine that
 * compares the clock with its start or from a component that adds up frame times. Both use Share
 * and Eased.
 */
#include "engine/animation/tween.h"

namespace kb {
namespace {

/// How much of `duration` has passed. A sum of frame times that falls short by rounding counts as all of it.
float Share(double elapsed, Seconds duration) {
  constexpr double kTolerance = 1e-4;
  // Also keeps a zero duration away from the division below: it counts as finished from 0 on.
  if (elapsed >= duration - kTolerance) return 1;
  return elapsed <= 0 ? 0 : static_cast<float>(elapsed / duration);
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  const float left = 1 - t;
  constexpr float kOvershoot = 1.75f;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kIn:
      return t * t;
    case Ease::kOut:
      return 1 - left * left;
    case Ease::kInOut:
      return t * t * (3 - 2 * t);
    case Ease::kOutBack:
      // At t = 0.5 this gives 1 + 0.25 * 0.375, about 1.09; at 0 and 1 it gives exactly 0 and 1.
      return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
  }
  return t;
}

Routine tween::Value(Ref<Referent> target, Seconds duration, Clock clock, Ease ease,
                     std::function<void(float)> apply) {
  const double start = Time().Now(clock);
  while (target) {
    const float share = Share(Time().Now(clock) - start, duration);
    apply(Eased(ease, share));
    if (share == 1) break;
    co_await NextFrame();
  }
}

void Tweener::Restart() {
  elapsed = 0;
  // Shows the starting value at once, without waiting for the next frame.
  Sample();
  SetEnabled(true);
}

void Tweener::OnEnable() { Sample(); }

void Tweener::OnFrame() {
  elapsed += Time().Delta(clock);
  const Seconds period = style == Style::kPingPong ? 2 * duration : duration;
  // Only the time after the delay is wrapped, so the delay is served once and not on every round.
  if (style != Style::kOnce && period > 0 && elapsed > delay)
    elapsed = delay + Repeat(elapsed - delay, period);
  Sample();
  if (style == Style::kOnce && Share(elapsed - delay, duration) == 1) {
    // Disabled before the callback, so that a Restart made inside onFinished stays in effect.
    SetEnabled(false);
    if (onFinished) onFinished();
  }
}

void Tweener::Sample() const {
  Seconds played = elapsed - delay;
  // The second half runs backwards: with a duration of 2, a time of 3 is sampled as 1.
  if (style == Style::kPingPong && played > duration) played = 2 * duration - played;
  if (apply) apply(Eased(ease, Share(played, duration)));
}

}  // namespace kb
