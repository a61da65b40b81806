// Level surfaces and the paint on them.
#pragma once

#include "art/world/prop.h"

namespace kb::outdoors {

inline constexpr Color kWhitePaint = Color::Hex(0xF2F0E8);
inline constexpr Color kYellowPaint = Color::Hex(0xF5C33B);

/// Texture coordinates that depend on the place alone, so that overlapping surfaces cannot be told apart.
Vec2 GroundUv(Finish finish, Vec2 place);
void AddFloor(Prop& prop, Finish finish, Rect rect, float height, Color color = kWhite);
/// A floor with a kerb round it, which a car can mount.
void AddPavement(Prop& prop, Rect rect, Color color = kWhite);
inline constexpr float kKerbHeight = 0.12f;

struct Stroke {
  float width = 0.16f;  ///< Metres.
  Color color = kWhitePaint;
  float dash = 0;  ///< Metres painted, and then left out, in turn; 0 is unbroken.
  float gap = 0;
};

/// These add to the mesh in use.
void PaintLine(Prop& prop, Vec3 from, Vec3 to, const Stroke& stroke);
void PaintRing(Prop& prop, Vec3 centre, float radius, const Stroke& stroke, int sides = 28);

}  // namespace kb::outdoors
