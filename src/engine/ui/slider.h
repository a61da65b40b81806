// A value in a range, set by dragging a knob along a track. It stands upright when taller than it is wide.
#pragma once

#include "engine/ui/control.h"

namespace kb {

class Slider : public Control {
 public:
  Handlers<float> onValueChanged;
  Color accent = theme::kCyan;

  float Value() const { return value; }
  /// The value as a part of the range, 0..1.
  float Fraction() const;
  /// Clamps, and notifies if that changes the value.
  void SetValue(float wanted);
  /// For building a screen: the handlers do not hear of it.
  void SetValueSilently(float wanted);
  /// With `step` above 0, values snap to whole steps from `low`. The value is brought into range silently.
  void SetRange(float low, float high, float step = 0);

  /// The knob's centre at a fraction of the range, in interface units.
  Vec2 KnobPosition(float fraction) const;

  std::vector<std::string> HandlerNames() const override;
  bool KeepsDrag(Vec2 /*travel*/) const override { return true; }
  void Paint(Painter& painter) const override;

 private:
  void OnFingerDown(const Pointer& pointer) override { OnFingerMove(pointer); }
  void OnFingerMove(const Pointer& pointer) override;

  float minValue = 0;
  float maxValue = 1;
  float stepSize = 0;
  float value = 0;
};

}  // namespace kb
