/*
 * Builds what the driver sees of the car, measured from the eye, with x to the right, y up and z
 * ahead. Long surfaces such as the bonnet and dashboard are outlines swept across the car and bent
 * on the way; instruments are flat arcs, panels and tubes laid in thin layers, each nearer to the
 * driver than the last. MakeCockpit calls the Add functions, which share one Cockpit and sort
 * their parts into trim and lights. The wheel and needle are modelled about their own centres.
 */
#include "art/race/cockpit.h"

#include "art/shapes.h"

namespace kb::race {
namespace {

using shape::BevelledBox;
using shape::Place;

// The eye sits off the middle of the car, so seen from it the centre line lies at the opposite
// offset.
constexpr float kCentreX = -Cockpit::kEye.x;
constexpr float kHalfWidth = 1.02f;
constexpr float kDialRadius = 0.063f;
constexpr Color kLeather = Color::Hex(0x3B414F);
constexpr Color kDarkTrim = Color::Hex(0x232833);
constexpr Color kLining = Color::Hex(0x4A5060);
constexpr Color kAlloy = Color::Hex(0xC3CAD6);
constexpr Color kDisplay = Color::Hex(0x0D121C);
constexpr Color kGlow = Color::Hex(0x35C4F0);

Mat4 On(const Mount& mount) { return Place(mount.position, {mount.lean, 0, 0}); }

/// Clockwise from the top, as the driver sees it.
Vec3 Round(Degrees angle, float radius) {
  return {radius * std::sin(glm::radians(angle)), radius * std::cos(glm::radians(angle)), 0};
}

MeshData Flat(Vec3 centre, Vec2 size) { return shape::Panel(centre, kRight * size.x, kUp * size.y); }

/// A part of a flat ring that faces the driver.
MeshData Arc(float inner, float outer, Degrees from, Degrees to, float z = 0) {
  // One step for 10 degrees, but at least one: a dial tick covers only 3.4 degrees and would
  // otherwise divide by zero below.
  const int steps = std::max(1, static_cast<int>((to - from) / 10));
  shape::Rows rows(2);
  for (int i = 0; i <= steps; ++i) {
    const Degrees angle = Lerp(from, to, static_cast<float>(i) / steps);
    // An inner radius of 0 gives a full disc. A negative `z` brings the arc nearer to the driver,
    // which keeps stacked layers from flickering.
    rows[0].push_back(Round(angle, outer) + kForward * z);
    rows[1].push_back(Round(angle, inner) + kForward * z);
  }
  return shape::Loft(rows, false);
}

/// A part of a round tube bent into a ring that faces the driver.
MeshData Hoop(float radius, float thickness, Degrees from, Degrees to, int sides = 8) {
  const int steps = std::max(1, static_cast<int>((to - from) / 9));
  shape::Rows rows(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    for (int side = 0; side < sides; ++side) {
      // The tube's cross-section: its y goes along the ring's radius and its x along the line of
      // sight, so `thickness` is the tube's radius, not its width.
      const Vec3 section = Round(360.0f * side / sides, thickness);
      rows[i].push_back(Round(Lerp(from, to, static_cast<float>(i) / steps), radius + section.y) +
                        kForward * section.x);
    }
  }
  return shape::Loft(rows, true);
}

/// An outline of (z, y) points, from far to near, drawn across the car. `bend` moves a point by its place
/// across, in -1..1.
MeshData Across(std::initializer_list<Vec2> outline, Vec3 (*bend)(Vec3 point, float across)) {
  constexpr int kColumns = 24;
  shape::Rows rows;
  for (const Vec2& point : outline) {
    auto& row = rows.emplace_back();
    for (int i = 0; i <= kColumns; ++i) {
      // The columns run from -1 at the left side to 1 at the right, with 0 on the centre line.
      const float across = 2.0f * i / kColumns - 1;
      row.push_back(bend({kCentreX + across * kHalfWidth, point.y, point.x}, across));
    }
  }
  return shape::Loft(rows, false);
}

/// The dashboard wraps round towards the doors.
Vec3 Wrapped(Vec3 point, float across) { return point - Vec3(0, 0.012f, 0.16f * point.z) * across * across; }

/// The bonnet narrows towards the nose, and swells over each wheel.
Vec3 Sculpted(Vec3 point, float across) {
  // The terms work on the place across, from 0 in the middle to 1 at the side. `along` grows
  // towards the nose, and at z = 2.4 it narrows the bonnet by 14 percent.
  const float out = std::abs(across), along = InverseLerp(1.1f, 2.4f, point.z);
  // A bell curve that peaks at 0.72 of the half width. The bulge is a flat ridge in the middle
  // that has faded out by 0.32.
  const float wing = std::exp(-std::pow((out - 0.72f) / 0.16f, 2.0f));
  const float bulge = 1 - glm::smoothstep(0.18f, 0.32f, out);
  point.x = Lerp(point.x, kCentreX, 0.14f * along * along);
  // The seventh power holds the edge back: it lowers the surface by 0.001 halfway out but by 0.13
  // at the side.
  return point +
         Vec3(0, 0.028f * wing + 0.02f * bulge - 0.13f * std::pow(out, 7.0f), -0.3f * across * across);
}

void AddCabin(Cockpit& cockpit, Color accent) {
  MeshData& trim = cockpit.trim;
  // Each strip takes one colour. Where a strip ends at the point where the next begins, as at
  // (1.12, -0.335), the two join without a gap, so move both.
  trim.Append(Across({{1.24f, -0.37f}, {1.2f, -0.335f}, {1.12f, -0.335f}}, Wrapped), Mat4(1), kDarkTrim);
  trim.Append(
      Across({{1.12f, -0.335f}, {0.95f, -0.325f}, {0.87f, -0.33f}, {0.835f, -0.345f}, {0.825f, -0.365f}},
             Wrapped),
      Mat4(1), kLeather);
  trim.Append(Across({{0.825f, -0.365f}, {0.82f, -0.371f}}, Wrapped), Mat4(1), accent);
  trim.Append(Across({{0.83f, -0.37f}, {0.825f, -0.46f}}, Wrapped), Mat4(1), kDarkTrim);
  trim.Append(Across({{0.825f, -0.46f}, {0.81f, -0.464f}, {0.81f, -0.474f}}, Wrapped), Mat4(1), kAlloy);
  trim.Append(Across({{0.81f, -0.474f}, {0.77f, -0.49f}, {0.74f, -0.56f}, {0.76f, -0.9f}}, Wrapped), Mat4(1),
              kLeather);
  // The footwell under it, which a squarer screen sees.
  trim.Append(Across({{0.76f, -0.9f}, {0.7f, -1.2f}, {-0.6f, -1.2f}}, Wrapped), Mat4(1), kDarkTrim);
  for (float side : {-1.0f, 1.0f}) {
    const float x = kCentreX + side * kHalfWidth;
    // The pillar tilts back over the driver and in towards the roof, mirrored by `side`.
    trim.Append(BevelledBox({0.045f, 1.1f, 0.055f}, 0.018f),
                Place({x - side * 0.1f, 0.08f, 0.76f}, {-30, 0, side * 9}), kLining);
    trim.Append(BevelledBox({0.14f, 0.7f, 1.6f}, 0.04f), Place({x + side * 0.03f, -0.7f, 0.26f}), kLeather);
  }
}

void AddVent(MeshData& trim, float x) {
  // Bending the vent's place just as the dashboard is bent keeps it on that surface however far
  // out it sits.
  const Mat4 place = Place(Wrapped({x, -0.415f, 0.812f}, (x - kCentreX) / kHalfWidth));
  trim.Append(Hoop(0.033f, 0.005f, 0, 360, 4), place, kAlloy);
  trim.Append(Arc(0, 0.033f, 0, 360), place, kDisplay);
  // The middle bar is longer, as the round opening is widest there.
  for (float y : {-0.016f, 0.0f, 0.016f})
    trim.Append(Flat({0, y, -0.004f}, {y == 0 ? 0.062f : 0.052f, 0.005f}), place, kLining);
}

/// A screen with a route on it.
void AddNavigator(Cockpit& cockpit, Color accent) {
  const Mat4 place = Place({0.33f, -0.375f, 0.77f}, {16, 14, 0});
  cockpit.trim.Append(BevelledBox({0.215f, 0.135f, 0.03f}, 0.01f), place, kDarkTrim);
  // The case ends at -0.015. The screen, side streets, route and arrow follow at -0.017, -0.02,
  // -0.023 and -0.026, so each one covers the last.
  cockpit.lights.Append(Flat({0, 0, -0.017f}, {0.19f, 0.11f}), place, Color::Hex(0x16243A));
  for (float y : {-0.026f, 0.024f})
    cockpit.lights.Append(Flat({0, y, -0.02f}, {0.19f, 0.004f}), place, Color::Hex(0x2E4666));
  for (float x : {-0.058f, 0.05f})
    cockpit.lights.Append(Flat({x, 0, -0.02f}, {0.004f, 0.11f}), place, Color::Hex(0x2E4666));
  cockpit.lights.Append(Flat({0, 0, -0.023f}, {0.011f, 0.11f}), place, kGlow);
  // A lathe with three sides is a flat triangle, tipped up here to face the driver.
  cockpit.lights.Append(shape::Lathe({{0.017f, 0}, {0, 0}}, 3),
                        place * Place({0, -0.024f, -0.026f}, {-90, 0, 0}), accent);
}

void AddDial(Cockpit& cockpit, const Mount& mount, int divisions, Degrees halfSweep) {
  // Red takes the last fifth of the scale. With a half sweep of 120 it runs from 72 to 120
  // degrees.
  const Degrees redFrom = halfSweep * 0.6f;
  const Mat4 place = On(mount);
  MeshData& face = cockpit.lights;
  cockpit.trim.Append(Hoop(kDialRadius + 0.002f, 0.004f, 0, 360, 4), place, kAlloy);
  face.Append(Arc(0, kDialRadius, 0, 360), place, kDisplay);
  face.Append(Arc(0.024f, 0.026f, -halfSweep, halfSweep, -0.002f), place, Color::Hex(0x2E4666));
  face.Append(Arc(0.055f, 0.059f, -halfSweep, redFrom, -0.002f), place, kGlow);
  face.Append(Arc(0.055f, 0.059f, redFrom, halfSweep, -0.002f), place, Color::Hex(0xFF5A5F));
  // There are two ticks to a division, so 10 divisions give 21 ticks, 11 of them major. Tick 0 is
  // at -halfSweep and the middle one points straight up.
  for (int tick = 0; tick <= 2 * divisions; ++tick) {
    const Degrees angle = halfSweep * (static_cast<float>(tick) / divisions - 1);
    const bool isMajor = tick % 2 == 0;
    face.Append(Arc(isMajor ? 0.04f : 0.047f, 0.053f, angle - 1.7f, angle + 1.7f, -0.002f), place,
                Color::Hex(isMajor ? 0xF4F6FA : 0x9AA6BC));
  }
}

void AddBinnacle(Cockpit& cockpit) {
  const Mat4 place = On({{0, -0.345f, 0.8f}, Cockpit::kSpeedDial.lean});
  cockpit.trim.Append(BevelledBox({0.33f, 0.2f, 0.06f}, 0.028f), place * Place({0, -0.005f, 0}), kDarkTrim);
  // A unit ring squeezed into an ellipse forms the hood. It stops at 105 degrees on either side,
  // so the bottom stays open.
  cockpit.trim.Append(Hoop(1, 0.09f, -105, 105),
                      place * Place({0, -0.005f, -0.02f}, Vec3(0), {0.175f, 0.108f, 0.6f}), kLeather);
}

MeshData MakeWheel(Color accent) {
  constexpr float kRadius = 0.185f, kGrip = 0.0165f;
  MeshData wheel;
  wheel.Append(Hoop(kRadius, kGrip, 4, 356), Mat4(1), Color::Hex(0x2B303C));
  // The short coloured piece fills the 8 degrees that the rim leaves out and marks the top of the
  // wheel.
  wheel.Append(Hoop(kRadius, kGrip, -4, 4), Mat4(1), accent);
  for (float side : {-1.0f, 1.0f})
    wheel.Append(Hoop(kRadius, kGrip * 1.16f, side * 76 - 28, side * 76 + 28), Mat4(1), kLining);
  for (Degrees angle : {-94.0f, 94.0f, 180.0f}) {
    // Angles here run clockwise like those of Round, while a turn about z goes the other way,
    // hence the minus. A spoke reaches from 0.03 to 0.18 and so ends inside the rim.
    const Mat4 spoke = Place(Vec3(0), {0, 0, -angle});
    wheel.Append(BevelledBox({0.042f, 0.15f, 0.014f}, 0.006f), spoke * Place({0, 0.105f, 0.004f}), kAlloy);
    wheel.Append(BevelledBox({0.026f, 0.06f, 0.014f}, 0.005f), spoke * Place({0, 0.105f, 0}), kDarkTrim);
  }
  // The lathe's axis is tipped towards the driver, so the hub's front is at z = -0.024 and the
  // ring below lies just before it.
  wheel.Append(shape::Lathe({{0.052f, -0.03f}, {0.054f, 0.008f}, {0.044f, 0.02f}, {0, 0.024f}}, 20),
               Place(Vec3(0), {-90, 0, 0}), Color::Hex(0x2B303C));
  wheel.Append(Arc(0.012f, 0.019f, 0, 360, -0.027f), Mat4(1), accent);
  return wheel;
}

}  // namespace

Cockpit MakeCockpit(Color accent, Degrees halfSweep) {
  Cockpit cockpit;
  cockpit.bonnet = Across(
      {{2.45f, -0.68f}, {2.35f, -0.54f}, {2.1f, -0.475f}, {1.8f, -0.425f}, {1.5f, -0.39f}, {1.2f, -0.37f}},
      Sculpted);
  AddCabin(cockpit, accent);
  for (float x : {-0.42f, -0.32f, 0.515f, 0.597f}) AddVent(cockpit.trim, x);
  AddNavigator(cockpit, accent);
  AddBinnacle(cockpit);
  // Both dials take the same half sweep, so one angle means the same share of the scale on either.
  AddDial(cockpit, Cockpit::kSpeedDial, 10, halfSweep);
  AddDial(cockpit, Cockpit::kRevolutionDial, 5, halfSweep);
  cockpit.wheel = MakeWheel(accent);
  // Modelled pointing straight up about its pivot, with a short tail: it spans -0.011 to 0.051 and
  // stops short of the coloured band at 0.055. Its z puts it in front of the dial's markings.
  cockpit.needle.Append(Flat({0, 0.02f, -0.005f}, {0.0042f, 0.062f}), Mat4(1), Color::Hex(0xFF7A3C));
  cockpit.needle.Append(Arc(0, 0.009f, 0, 360, -0.008f), Mat4(1), kLining);
  return cockpit;
}

}  // namespace kb::race
