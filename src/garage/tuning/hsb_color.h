// A colour as the picker shows it.
#pragma once

#include "engine/math/color.h"

namespace kb {

/// Hue as a share of the full circle, saturation, brightness and alpha; each in 0..1.
struct HsbColor {
  float h = 0, s = 0, b = 0, a = 1;
};

inline Color ToRgb(HsbColor color) {
  const Vec3 hue = glm::clamp(glm::abs(glm::mod(color.h * 6 + Vec3(0, 4, 2), 6.f) - 3.f) - 1.f, 0.f, 1.f);
  const Vec3 rgb = color.b * glm::mix(Vec3(1), hue, color.s);
  return {rgb.r, rgb.g, rgb.b, color.a};
}

inline HsbColor ToHsb(Color color) {
  const float most = std::max({color.r, color.g, color.b});
  const float spread = most - std::min({color.r, color.g, color.b});
  if (spread <= 0) return {0, 0, most, color.a};
  const float sixths = most == color.r   ? (color.g - color.b) / spread
                       : most == color.g ? (color.b - color.r) / spread + 2
                                         : (color.r - color.g) / spread + 4;
  return {Repeat(sixths / 6, 1), spread / most, most, color.a};
}

}  // namespace kb
