// Ramps. Each begins at the origin and rises towards +z.

#include "art/shapes.h"
#include "art/world/picture_sheet.h"
#include "art/world/props/catalogue.h"

namespace kb::outdoors {
namespace {

/// It starts almost level and steepens, so that a fast car does not ground its nose.
Prop Ramp(Vec3 size, Color color) {
  constexpr int kArrows = 4, kStepsPerArrow = 3, kSteps = kArrows * kStepsPerArrow;
  constexpr float kSunk = 0.12f;  // Metres, which bury its lip in soil as well as in a road.
  const auto edge = [&](int step, float side) {
    const float t = static_cast<float>(step) / kSteps;
    return Vec3(side * size.x / 2, (size.y + kSunk) * t * (0.3f + 0.7f * t) - kSunk, size.z * t);
  };
  const auto below = [](Vec3 point) { return Vec3(point.x, -1, point.z); };
  const Rect arrow = PatternCell(Pattern::kArrow);

  Prop ramp;
  ramp.Use(Finish::kPictured, Reach::kLong);
  for (int step = 0; step < kSteps; ++step) {
    const auto v = [&](int part) { return Lerp(arrow.max.y, arrow.min.y, part / float{kStepsPerArrow}); };
    const int part = step % kStepsPerArrow;
    const Vec3 nearLeft = edge(step, -1), nearRight = edge(step, 1), farLeft = edge(step + 1, -1),
               farRight = edge(step + 1, 1);
    ramp.Quad(farLeft, farRight, nearRight, nearLeft, color,
              {{arrow.min.x, v(part + 1)}, {arrow.max.x, v(part)}});
    ramp.Quad(farLeft, nearLeft, below(nearLeft), below(farLeft), color, {arrow.min, arrow.min});
    ramp.Quad(nearRight, farRight, below(farRight), below(nearRight), color, {arrow.min, arrow.min});
  }
  const Vec3 left = edge(kSteps, -1), right = edge(kSteps, 1);
  ramp.Quad(right, left, below(left), below(right), kWhite, PatternCell(Pattern::kHazard));
  ramp.deck = ramp.meshes.begin()->second;
  for (const Vec3& corner : {left, right}) ramp.Halo(corner + kUp * 0.3f, 0.9f, color);
  ramp.Pool({0, 0, -2}, size.x, color.WithAlpha(0.35f));
  return ramp;
}

}  // namespace

PropKinds StuntProps() {
  return {{"smallRamp",
           [](const PropStyle&) {
             return Ramp({6, 1.1f, 8}, Color::Hex(0x6BE89A));
           }},
          {"ramp",
           [](const PropStyle&) {
             return Ramp({7, 2.2f, 13}, Color::Hex(0xFFC53D));
           }},
          {"bigRamp", [](const PropStyle&) {
             return Ramp({10, 5, 25}, Color::Hex(0xFF7A52));
           }}};
}

}  // namespace kb::outdoors
