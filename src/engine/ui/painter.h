// What widgets measure and draw with. They work in interface units, and these turn that into window pixels.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/overlay.h"
#include "engine/text/fonts.h"

namespace kb {

class Control;

/// What a widget and its ancestors together do to whatever lies in its bounds.
struct Placement {
  glm::mat3 matrix{1};  ///< From laid-out units to the screen's units.
  Degrees rotation = 0;
  Vec2 scale{1};
  float alpha = 1;
  Rect clip;  ///< In the screen's units; never more than the screen.

  Vec2 ToScreen(Vec2 point) const { return matrix * Vec3(point, 1); }
  Vec2 FromScreen(Vec2 point) const { return glm::inverse(matrix) * Vec3(point, 1); }
  /// The upright rectangle around a turned and scaled one.
  Rect ToScreen(const Rect& rect) const;
  bool FadedOut() const;
};

/// Measures text at the size it will be rasterised, so that lines break where they were expected to.
class Ruler {
 public:
  Ruler(Fonts& fonts, float pixelsPerUnit) : fonts(fonts), pixelsPerUnit(pixelsPerUnit) {}

  Vec2 Measure(std::string_view text, TextStyle style, float maxWidth = 0) const;
  float PixelsPerUnit() const { return pixelsPerUnit; }

 protected:
  Fonts& fonts;
  float pixelsPerUnit;
};

class Painter : public Ruler {
 public:
  Painter(const Ruler& ruler, Overlay& overlay) : Ruler(ruler), overlay(overlay) {}

  Placement placement;  ///< Of the widget being painted.
  bool showsKeyBadges = true;
  const Control* backStandIn =
      nullptr;  ///< The pause control that the back key presses, if nothing answers it.

  /// Draws `look`, whose lengths are in interface units, over `rect`.
  void Quad(const Rect& rect, OverlayQuad look);
  void Box(const Rect& rect, Color color, float cornerRadius);
  void Outline(const Rect& rect, Color color, float cornerRadius, float width);
  void Shadow(const Rect& rect, float cornerRadius, float spread);
  void Text(const Rect& rect, std::string_view text, TextStyle style, Color color);

 private:
  /// Moves, turns, scales, fades and clips a quad that is already in pixels.
  void Place(OverlayQuad& quad) const;

  Overlay& overlay;
};

}  // namespace kb
