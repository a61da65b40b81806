/*
 * Paints a button in layers: Paint lays down the face, tinted by its state, and PaintOver adds the
 * veil, padlock and ring. Both read the state afresh at each call, so setting a flag is enough.
 */
#include "engine/ui/button.h"

#include "engine/text/icons.h"
#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr float kPressedScale = 0.96f;
constexpr float kSelectionRing = 3;
constexpr float kPadlockDisc = 28;
constexpr TextStyle kPadlockStyle{.size = 16, .align = TextAlign::kCentre, .lineHeight = 1};

/// A dark face lights up under a finger, and a bright one darkens.
Color Pressed(Color face) {
  // The sum runs to 3, so a mid grey of 0.5 counts as bright and darkens to 0.41.
  const bool bright = face.r + face.g + face.b > 1.2f;
  return Lerp(face, (bright ? kBlack : kWhite).WithAlpha(face.a), 0.18f);
}

}  // namespace

void Button::Paint(Painter& painter) const {
  const auto shade = [this](Color face) {
    // The selection tint comes first, so Pressed judges the colour actually shown.
    if (selected) face = Lerp(face, theme::kCyan.WithAlpha(face.a), 0.16f);
    return IsPressed() ? Pressed(face) : face;
  };
  PaintBody(painter, shade(color), shade(bottomColor.value_or(color)));
}

void Button::PaintOver(Painter& painter) const {
  if (locked) {
    painter.Box(Bounds(), theme::kInk.WithAlpha(0.6f), cornerRadius);
    const Rect disc = Rect::FromCentre(Bounds().max - Vec2{kPadlockDisc * 0.35f}, Vec2{kPadlockDisc});
    painter.Box(disc, theme::kTrack, theme::kRound);
    painter.Text(disc, icons::kLock, kPadlockStyle, theme::kText);
  }
  // Drawn after the veil, so that the ring of a locked button keeps its full colour.
  if (selected) painter.Outline(Bounds(), theme::kCyan, cornerRadius, kSelectionRing);
  Control::PaintOver(painter);
}

float Button::StateScale() const { return IsPressed() ? kPressedScale : 1; }

}  // namespace kb
