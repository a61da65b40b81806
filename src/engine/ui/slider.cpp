/*
 * Maps a value in a range to a knob on a track and back. Paint goes from value to place through
 * Fraction and KnobPosition, and OnFingerMove goes the other way by projecting the finger onto the
 * same track. New values pass through SetValueSilently, which snaps and clamps them.
 */
#include "engine/ui/slider.h"

#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr float kKnobDiameter = 28;
constexpr float kHaloDiameter = 48;
constexpr float kTrackThickness = 8;

Rect Track(Vec2 from, Vec2 to) { return {from - kTrackThickness / 2, to + kTrackThickness / 2}; }

}  // namespace

float Slider::Fraction() const { return InverseLerp(minValue, maxValue, value); }

void Slider::SetValue(float wanted) {
  const float before = value;
  SetValueSilently(wanted);
  if (value != before) onValueChanged(value);
}

void Slider::SetValueSilently(float wanted) {
  // Clamping would let NaN through, and since NaN differs from itself, SetValue would then notify.
  if (std::isnan(wanted)) return;
  if (stepSize > 0) wanted = minValue + std::round((wanted - minValue) / stepSize) * stepSize;
  // Clamping comes after snapping: in 0..10 with steps of 4, a wanted 10 rounds to 12 and ends at
  // 10.
  value = std::clamp(wanted, minValue, maxValue);
}

void Slider::SetRange(float low, float high, float step) {
  minValue = low;
  maxValue = std::max(low, high);
  stepSize = step;
  SetValueSilently(value);
}

Vec2 Slider::KnobPosition(float fraction) const {
  const Vec2 room = Bounds().Size();
  const int axis = room.y > room.x ? 1 : 0;
  Vec2 knob = Bounds().Centre();
  // The travel is one knob shorter than the control, so the knob stays inside it: a width of 228
  // leaves 200, and fraction 0.25 lies 50 left of the centre. The least travel of 1 keeps
  // OnFingerMove from dividing by zero.
  knob[axis] += (fraction - 0.5f) * std::max(room[axis] - kKnobDiameter, 1.0f);
  return knob;
}

std::vector<std::string> Slider::HandlerNames() const {
  std::vector<std::string> names = Control::HandlerNames();
  onValueChanged.AppendNames(names);
  return names;
}

void Slider::Paint(Painter& painter) const {
  Control::Paint(painter);
  const Vec2 knob = KnobPosition(Fraction());
  painter.Box(Track(KnobPosition(0), KnobPosition(1)), theme::kTrack, theme::kRound);
  painter.Box(Track(KnobPosition(0), knob), accent, theme::kRound);
  if (IsPressed())
    painter.Box(Rect::FromCentre(knob, Vec2{kHaloDiameter}), accent.WithAlpha(0.25f), theme::kRound);
  const Rect disc = Rect::FromCentre(knob, Vec2{kKnobDiameter});
  painter.Shadow(disc, theme::kRound, 4);
  painter.Box(disc, theme::kText, theme::kRound);
}

void Slider::OnFingerMove(const Pointer& pointer) {
  const Vec2 track = KnobPosition(1) - KnobPosition(0);
  SetValue(
      Lerp(minValue, maxValue, glm::dot(pointer.position - KnobPosition(0), track) / glm::dot(track, track)));
}

}  // namespace kb
