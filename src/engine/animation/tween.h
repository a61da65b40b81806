// Tweens: a value eased from one end to the other over a time.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace kb {

enum class Ease { kLinear, kIn, kOut, kInOut, kOutBack };

/// The eased share at `t` in 0..1. kOutBack overshoots 1 on its way.
float Eased(Ease ease, float t);

namespace tween {

/// Calls `apply` with the eased share once a frame, from 0 to exactly 1. It ends early when `target` is
/// destroyed, so `apply` may use it freely. Await it, or give it to StartRoutine.
Routine Value(Ref<Referent> target, Seconds duration, Clock clock, Ease ease,
              std::function<void(float)> apply);

}  // namespace tween

/// A tween that sits on an object and can be played again and again. Restarted while hidden, it plays once
/// shown. It disables itself when it has finished.
class Tweener : public Component {
 public:
  enum class Style { kOnce, kLoop, kPingPong };

  Seconds duration = 0.2f;
  Seconds delay = 0;
  Clock clock = Clock::kGame;
  Ease ease = Ease::kOut;
  Style style = Style::kOnce;
  /// Receives the eased share.
  std::function<void(float)> apply;
  std::function<void()> onFinished;

  void Restart();

  void OnEnable() override;
  void OnFrame() override;

 private:
  void Sample() const;

  Seconds elapsed = 0;
};

}  // namespace kb
