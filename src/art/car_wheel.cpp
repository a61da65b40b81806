/*
 * Builds a wheel from its radius, width and spoke count. Round parts are turned from profiles of
 * radius and height, spokes are lofted, and all but the caliper pass through one transform that
 * lays the lathe's axis along x. The parts share the rim radius and the face height, so their
 * small offsets decide what overlaps what.
 */
#include "art/car_model.h"
#include "art/shapes.h"

namespace kb {
namespace {

using shape::Place;

constexpr int kSegments = 24;
constexpr float kRimFraction = 0.72f;  // Of the tyre's radius.

/// A tapering bar from the hub out to (`sideways`, `length`), dished towards the hub.
MeshData Spoke(float length, float face, float sideways) {
  const auto section = [](Vec3 centre, float halfWidth) {
    return std::vector<Vec3>{centre + Vec3(-halfWidth * 1.3f, -0.035f, 0), centre + Vec3(-halfWidth, 0, 0),
                             centre + Vec3(halfWidth, 0, 0), centre + Vec3(halfWidth * 1.3f, -0.035f, 0)};
  };
  // As MakeWheelModel calls it, the roots of a pair are about 0.01 off the middle line and
  // overlap, while the tips, 0.034 off it, leave a gap of 0.046. The root, at z = 0.03, stays
  // hidden under the hub cap.
  return shape::Faceted(shape::Loft(
      {section({sideways, face, length}, 0.011f), section({sideways * 0.3f, face - 0.02f, 0.03f}, 0.016f)},
      false));
}

}  // namespace

WheelModel MakeWheelModel(const CarShape::Wheels& wheels) {
  const float radius = wheels.radius;
  const float rim = radius * kRimFraction;
  const float face = wheels.width / 2;
  // Turned on the lathe face up, then laid on its side.
  const Vec3 sideways(0, 0, -90);
  const Mat4 faceOut = Place(Vec3(0), sideways);

  WheelModel wheel;
  wheel.tyre.Append(shape::Lathe({{0, -face},
                                  {radius - 0.03f, -face},
                                  {radius, -face + 0.04f},
                                  {radius, face - 0.045f},
                                  {radius - 0.02f, face - 0.008f},
                                  {(radius + rim) / 2 - 0.005f, face + 0.004f},
                                  {rim, face - 0.01f}},
                                 kSegments),
                    faceOut, Color::Hex(0x26282D));
  wheel.tyre.Append(shape::Lathe({{rim - 0.018f, face - 0.01f}, {rim - 0.03f, face - 0.1f}, {0, face - 0.1f}},
                                 kSegments / 2 + 4),
                    faceOut, Color::Hex(0x101114));

  wheel.rim.Append(
      shape::Lathe(
          {{rim + 0.004f, face - 0.012f}, {rim - 0.008f, face + 0.002f}, {rim - 0.026f, face - 0.02f}},
          kSegments),
      faceOut);
  wheel.rim.Append(shape::Lathe({{rim * 0.72f, face - 0.075f}, {0, face - 0.075f}}, 16), faceOut,
                   Color::Hex(0x5A5E66));
  wheel.rim.Append(shape::Lathe({{0.062f, face - 0.04f}, {0.05f, face - 0.01f}, {0, face - 0.004f}}, 10),
                   faceOut);
  for (int i = 0; i < wheels.spokes; ++i) {
    // The turn about the lathe's axis has to come before the tipping over, or the spokes would
    // leave the plane of the wheel. With 5 spokes the pairs stand 72 degrees apart.
    const Mat4 turned = faceOut * Place(Vec3(0), {0, 360.f * i / wheels.spokes, 0});
    for (float side : {-1.f, 1.f})
      wheel.rim.Append(Spoke(rim - 0.018f, face - 0.006f, side * 0.034f), turned);
  }
  // Placed upright already, so without `faceOut`. Its 0.04 of thickness round x = face - 0.065
  // straddles the disc at face - 0.075.
  wheel.caliper.Append(shape::Box({0.04f, rim * 0.62f, 0.07f}),
                       Place({face - 0.065f, 0.04f, -rim * 0.64f}, {15, 0, 0}), Color::Hex(0xFFB627));
  return wheel;
}

}  // namespace kb
