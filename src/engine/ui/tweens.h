// Timed changes to widgets: routines to await, and components that can be played again and again.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kb {

// Each starts from the widget's value when it begins to run. An empty handle is a counted skip.
namespace tween {

Routine Alpha(Ref<Widget> widget, float to, Seconds time, Clock clock = Clock::kGame,
              Ease ease = Ease::kLinear);
Routine Fill(Ref<Image> image, float to, Seconds time, Clock clock = Clock::kGame, Ease ease = Ease::kOut);
/// Changes its `offset`.
Routine Move(Ref<Widget> widget, Vec2 to, Seconds time, Clock clock = Clock::kGame, Ease ease = Ease::kOut);
/// A wobble of its scale that dies away, and leaves the scale at 1.
Routine ShakeScale(Ref<Widget> widget, float strength, Seconds time, Clock clock = Clock::kGame);

}  // namespace tween

/// Plays one field of its object's widget from one value to another.
template <typename Value, Value Widget::*kField>
class WidgetTween : public Tweener {
 public:
  Value from;
  Value to;

  WidgetTween(Value start, Value end, Clock counting = Clock::kGame) : from(start), to(end) {
    clock = counting;
    apply = [this](float share) {
      if (Widget* widget = Owner().template Get<Widget>()) widget->*kField = from + (to - from) * share;
    };
  }
};

using AlphaTween = WidgetTween<float, &Widget::alpha>;
using PositionTween = WidgetTween<Vec2, &Widget::offset>;
using ScaleTween = WidgetTween<Vec2, &Widget::scale>;
using RotationTween = WidgetTween<float, &Widget::rotation>;

/// Plays its object's image from one colour to another.
class ColorTween : public Tweener {
 public:
  ColorTween(Color from, Color to, Clock counting = Clock::kGame) {
    clock = counting;
    apply = [this, from, to](float share) {
      if (Image* image = Owner().Get<Image>()) image->color = Lerp(from, to, share);
    };
  }
};

/// Restarts its object's tweens each time the object is shown.
class Entrance : public Component {
 public:
  void OnEnable() override;
};

}  // namespace kb
