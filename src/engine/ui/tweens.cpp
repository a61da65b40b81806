/*
 * Runs timed changes of widget fields as routines, and replays an object's tweens when it is
 * enabled. Alpha, Fill and Move only choose the field and leave the work to Field, while
 * ShakeScale computes its own curve.
 */
#include "engine/ui/tweens.h"

namespace kb {
namespace tween {
namespace {

// The parameters are taken by value, since the routine can outlast the call that made it.
template <typename Owner, typename T>
Routine Field(Ref<Owner> owner, T Owner::*field, T to, Seconds time, Clock clock, Ease ease) {
  if (!Wired(owner)) co_return;
  T* value = &(*owner.*field);
  Routine change = Value(owner, time, clock, ease, [value, from = *value, to](float share) {
    *value = share == 1 ? to : from + (to - from) * share;
  });
  co_await change;
}

}  // namespace

Routine Alpha(Ref<Widget> widget, float to, Seconds time, Clock clock, Ease ease) {
  return Field(widget, &Widget::alpha, to, time, clock, ease);
}

Routine Fill(Ref<Image> image, float to, Seconds time, Clock clock, Ease ease) {
  return Field(image, &Image::fillAmount, to, time, clock, ease);
}

Routine Move(Ref<Widget> widget, Vec2 to, Seconds time, Clock clock, Ease ease) {
  return Field(widget, &Widget::offset, to, time, clock, ease);
}

Routine ShakeScale(Ref<Widget> widget, float strength, Seconds time, Clock clock) {
  constexpr float kWobbles = 3;
  if (!Wired(widget)) co_return;
  Routine shake = Value(widget, time, clock, Ease::kLinear, [widget, strength](float share) {
    // Three sine waves shrink to nothing: at strength 0.2 the first peak, at share 1/12, is about
    // 1.18. The scale is overwritten rather than multiplied, so an earlier one is lost.
    widget->scale = Vec2{1 + strength * (1 - share) * std::sin(share * kWobbles * 2 * kPi)};
  });
  co_await shake;
}

}  // namespace tween

void Entrance::OnEnable() {
  // Only tweens on this very object restart, not those on its children.
  for (const auto& component : Owner().Components()) {
    if (auto* tweener = dynamic_cast<Tweener*>(component.get())) tweener->Restart();
  }
}

}  // namespace kb
