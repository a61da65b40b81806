/*
 * Keeps one on-off state, which a tap flips through SetOn and Paint turns into the knob's side and
 * colours.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr float kSwitchHeight = 32;
constexpr float kKnobDiameter = 24;
constexpr float kPressedKnobDiameter = 28;

}  // namespace

void Toggle::SetOn(bool wanted) {
  // The new state is stored before the handlers run, so a handler that sets the same value again
  // causes no second round.
  if (std::exchange(on, wanted) != wanted) onValueChanged(wanted);
}

std::vector<std::string> Toggle::HandlerNames() const {
  std::vector<std::string> names = Control::HandlerNames();
  onValueChanged.AppendNames(names);
  return names;
}

void Toggle::Paint(Painter& painter) const {
  Control::Paint(painter);
  const Vec2 centre{Bounds().max.x - padding.x - kSwitchWidth / 2, Bounds().Centre().y};
  // The knob sits (60 - 32) / 2 = 14 to either side, in the middle of a rounded end.
  const Vec2 knob = centre + Vec2{(kSwitchWidth - kSwitchHeight) / (on ? 2 : -2), 0};
  painter.Box(Rect::FromCentre(centre, {kSwitchWidth, kSwitchHeight}), on ? theme::kCyan : theme::kTrack,
              theme::kRound);
  painter.Box(Rect::FromCentre(knob, Vec2{IsPressed() ? kPressedKnobDiameter : kKnobDiameter}),
              on ? theme::kText : theme::kMuted, theme::kRound);
}

void Toggle::OnFingerUp(const Pointer& /*pointer*/, bool tapped) {
  if (tapped) SetOn(!on);
}

}  // namespace kb
