/*
 * Draws an image from back to front: the shadow, the track, the filled quad and then the border. A
 * straight fill shortens the quad itself, while a turning fill passes an angle to the painter. The
 * quad shrinks with the fill; the other parts cover the full bounds.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace kb {
namespace {

/// Cuts a quad down to the part that a straight fill keeps.
void Crop(Rect& rect, OverlayQuad& look, FillFrom from, float amount) {
  const int axis = from == FillFrom::kLeft || from == FillFrom::kRight ? 0 : 1;
  if (from == FillFrom::kLeft || from == FillFrom::kBottom) {
    // The box and the texture are cut by the same share, so a picture is cropped and not squeezed.
    rect.max[axis] = Lerp(rect.min[axis], rect.max[axis], amount);
    look.uvMax[axis] = Lerp(look.uvMin[axis], look.uvMax[axis], amount);
  } else {
    rect.min[axis] = Lerp(rect.max[axis], rect.min[axis], amount);
    look.uvMin[axis] = Lerp(look.uvMax[axis], look.uvMin[axis], amount);
  }

  // A nearly empty rounded bar gets thinner too, and so stays within the round end of its track.
  if (look.texture) return;
  Vec2 size = rect.Size();
  // A bar 100 long and 10 high with a corner radius of 5, filled to 0.04, is 4 long. Its round end
  // needs 10, so 6 comes off the height and leaves 4 by 4.
  const float roundEnd = std::min(2 * look.cornerRadius, size[1 - axis]);
  size[1 - axis] -= std::max(roundEnd - size[axis], 0.0f);
  rect = Rect::FromCentre(rect.Centre(), size);
}

}  // namespace

void Image::Paint(Painter& painter) const { PaintBody(painter, color, bottomColor.value_or(color)); }

void Image::PaintBody(Painter& painter, Color top, Color bottom) const {
  if (shadow > 0) painter.Shadow(Bounds(), cornerRadius, shadow);
  if (trackColor) painter.Outline(Bounds(), *trackColor, cornerRadius, ringWidth);

  OverlayQuad look;
  look.top = top;
  look.bottom = bottom;
  look.texture = texture;
  look.uvMin = uvMin;
  look.uvMax = uvMax;
  look.cornerRadius = cornerRadius;
  look.borderWidth = ringWidth;
  look.softness = softness;

  Rect rect = Bounds();
  const float amount = Clamp01(fillAmount);
  if (fillFrom == FillFrom::kClockwise || fillFrom == FillFrom::kAnticlockwise) {
    // A quarter fill turns 90 degrees, or -90 anticlockwise.
    look.fill = {fillStart, amount * (fillFrom == FillFrom::kClockwise ? 360 : -360)};
  } else if (amount < 1) {
    Crop(rect, look, fillFrom, amount);
  }
  if (amount > 0) painter.Quad(rect, std::move(look));

  if (borderWidth > 0) painter.Outline(Bounds(), borderColor, cornerRadius, borderWidth);
}

void SetFill(const Ref<Image>& image, float amount) {
  if (Image* wired = Wired(image)) wired->fillAmount = Clamp01(amount);
}

}  // namespace kb
