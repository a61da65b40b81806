/*
 * Turns finger drags into a scroll position, glides on after a fling and draws a thumb over the
 * content. The layout reports the overflow through Scroll, which sets the range that bounds drags
 * and glides. OnFingerMove shifts the position and adds up the frame's travel, from which OnFrame
 * works out the speed of the glide.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr float kGlideDamping = 4;  ///< A second.
constexpr float kRestingSpeed = 8;  ///< Units a second.
constexpr float kThumbThickness = 4;

}  // namespace

ScrollView::ScrollView() {
  clips = true;
  flow = Flow::kColumn;
}

void ScrollView::ScrollTo(float distance) {
  position = std::max(distance, 0.0f);
  speed = 0;
}

bool ScrollView::KeepsDrag(Vec2 travel) const {
  return std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]);
}

std::optional<float> ScrollView::Scroll(int axis, float overflow) {
  if (axis != Axis()) return std::nullopt;
  range = overflow;
  position = std::min(position, range);
  return position;
}

void ScrollView::PaintOver(Painter& painter) const {
  Control::PaintOver(painter);
  if (range < 1) return;
  const float inset = padding[Axis()];
  const float shown = Bounds().Size()[Axis()];
  const float track = shown - 2 * inset;
  // With 400 shown, no padding and a range of 400, the thumb is 200 long, and at position 100 it
  // starts 50 along.
  const float thumb = track * shown / (shown + range);
  const float along = inset + (track - thumb) * position / range;
  const Vec2 size = Axis() == 0 ? Vec2{thumb, kThumbThickness} : Vec2{kThumbThickness, thumb};
  // As y points up, an upright thumb is measured down from the top.
  const Vec2 corner = Axis() == 0 ? Bounds().min + Vec2{along, 0} : Bounds().max - size - Vec2{0, along};
  painter.Box({corner, corner + size}, theme::kMuted.WithAlpha(0.5f), theme::kRound);
}

void ScrollView::OnFrame() {
  const Seconds elapsed = Time().realDelta;
  const float moved = std::exchange(dragged, 0);
  if (IsPressed()) {
    // Touch screens do not report in step with frames, so the speed is averaged over a few.
    if (elapsed > 0) speed = Lerp(speed, moved / elapsed, 0.5f);
  } else if (std::abs(speed) > kRestingSpeed) {
    position = std::clamp(position + speed * elapsed, 0.0f, range);
    // The decay goes by elapsed time, so the frame rate does not alter it.
    speed *= std::exp(-kGlideDamping * elapsed);
  }
}

void ScrollView::OnFingerMove(const Pointer& pointer) {
  // The content follows the finger, so moving left or up scrolls further.
  const float step = Axis() == 0 ? -pointer.delta.x : pointer.delta.y;
  position = std::clamp(position + step, 0.0f, range);
  dragged += step;
}

}  // namespace kb
