/*
 * Turns drawing calls in interface units into overlay quads in window pixels. Shapes are converted
 * first and text is laid out in pixels by the fonts; both then go through the same step, which
 * applies the current widget's placement. That placement must therefore be set before a widget
 * draws.
 */
#include "engine/ui/painter.h"

namespace kb {
namespace {

constexpr float kLeastVisibleAlpha = 0.01f;
constexpr Color kShadowColor{0, 0, 0, 0.35f};

}  // namespace

Rect Placement::ToScreen(const Rect& rect) const {
  const Vec2 size = rect.Size();
  // Adds up how far both turned sides reach along each axis: 100 by 20 turned by a quarter becomes
  // 20 by 100.
  return Rect::FromCentre(ToScreen(rect.Centre()),
                          glm::abs(Vec2(matrix[0])) * size.x + glm::abs(Vec2(matrix[1])) * size.y);
}

bool Placement::FadedOut() const { return alpha < kLeastVisibleAlpha; }

Vec2 Ruler::Measure(std::string_view text, TextStyle style, float maxWidth) const {
  style.size *= pixelsPerUnit;
  // Rounded up to whole units, so 151 pixels at 2 per unit give 76.
  return glm::ceil(fonts.Measure(text, style, maxWidth * pixelsPerUnit) / pixelsPerUnit);
}

void Painter::Quad(const Rect& rect, OverlayQuad look) {
  if (rect.Empty() || (look.top.a <= 0 && look.bottom.a <= 0)) return;
  look.centre = rect.Centre() * pixelsPerUnit;
  look.size = rect.Size() * pixelsPerUnit;
  // Capped at half the shorter side, so an oversized radius makes a pill.
  look.cornerRadius = std::min(look.cornerRadius * pixelsPerUnit, std::min(look.size.x, look.size.y) / 2);
  look.borderWidth *= pixelsPerUnit;
  look.softness *= pixelsPerUnit;
  Place(look);
  overlay.quads.push_back(std::move(look));
}

void Painter::Box(const Rect& rect, Color color, float cornerRadius) {
  Outline(rect, color, cornerRadius, 0);
}

void Painter::Outline(const Rect& rect, Color color, float cornerRadius, float width) {
  OverlayQuad look;
  look.top = look.bottom = color;
  look.cornerRadius = cornerRadius;
  look.borderWidth = width;
  Quad(rect, std::move(look));
}

void Painter::Shadow(const Rect& rect, float cornerRadius, float spread) {
  OverlayQuad look;
  look.top = look.bottom = kShadowColor;
  look.cornerRadius = cornerRadius;
  look.softness = spread;
  Quad(Rect::FromCentre(rect.Centre() - Vec2{0, spread / 3}, rect.Size()), std::move(look));
}

void Painter::Text(const Rect& rect, std::string_view text, TextStyle style, Color color) {
  // Glyphs are rasterised at their resting size and then scaled, so that a tween makes no new ones.
  style.size *= pixelsPerUnit;
  const size_t first = overlay.quads.size();
  fonts.Paint(overlay, text, style, {rect.min * pixelsPerUnit, rect.max * pixelsPerUnit}, color);
  // Only the quads this call has added; earlier ones are already placed.
  for (size_t i = first; i < overlay.quads.size(); ++i) Place(overlay.quads[i]);
}

void Painter::Place(OverlayQuad& quad) const {
  const Vec2 stretch = glm::abs(placement.scale);
  const float evenStretch = std::min(stretch.x, stretch.y);
  // The centre is in pixels but the matrix moves by units. A third component of `pixelsPerUnit`
  // scales that movement: 10 units become 20 pixels at 2 per unit.
  quad.centre = placement.matrix * Vec3(quad.centre, pixelsPerUnit);
  quad.size *= stretch;
  quad.cornerRadius *= evenStretch;
  quad.borderWidth *= evenStretch;
  quad.softness *= evenStretch;
  quad.rotation += placement.rotation;
  for (int axis : {0, 1}) {
    // Sizes stay positive, so a negative scale mirrors the texture instead.
    if (placement.scale[axis] < 0) std::swap(quad.uvMin[axis], quad.uvMax[axis]);
  }
  quad.top.a *= placement.alpha;
  quad.bottom.a *= placement.alpha;
  quad.clip = Rect{placement.clip.min * pixelsPerUnit, placement.clip.max * pixelsPerUnit};
}

}  // namespace kb
