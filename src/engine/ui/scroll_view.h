// A clipped window onto more children than fit: sideways if its flow is a row, otherwise up and down.
// A drag that starts on a button inside it scrolls the view and is no tap.
#pragma once

#include "engine/ui/control.h"

namespace kb {

class ScrollView : public Control {
 public:
  ScrollView();

  /// How far it has scrolled from the top or left, in interface units.
  float Position() const { return position; }
  /// The next layout keeps it within the content.
  void ScrollTo(float distance);

  bool KeepsDrag(Vec2 travel) const override;
  std::optional<float> Scroll(int axis, float overflow) override;
  void PaintOver(Painter& painter) const override;
  void OnFrame() override;

 private:
  void OnFingerDown(const Pointer& /*pointer*/) override { speed = 0; }
  void OnFingerMove(const Pointer& pointer) override;
  int Axis() const { return flow == Flow::kRow ? 0 : 1; }

  float position = 0;
  float range = 0;    ///< The furthest position, as of the last layout.
  float speed = 0;    ///< Units a second, kept up for a while after a fling.
  float dragged = 0;  ///< During this frame.
};

}  // namespace kb
