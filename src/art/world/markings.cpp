/*
 * Lays floors, kerbed pavements and painted strokes into a prop's meshes. Floors take their
 * texture coordinates from the map, and a pavement is such a floor with a stone rim, a ramp for
 * wheels and a solid body added. Lines and rings choose no finish themselves, so the caller must
 * do so first.
 */
#include "art/world/markings.h"

#include "art/shapes.h"
#include "art/textures.h"
#include "art/world/ground_textures.h"

namespace kb::outdoors {

Vec2 GroundUv(Finish finish, Vec2 place) {
  if (finish == Finish::kAsphalt) return place / kRoadTileSize;
  if (finish == Finish::kConcrete) return place / kConcreteTileSize;
  return place / (finish == Finish::kPaving ? kPavementTileSize : kSoilTileSize);
}

void AddFloor(Prop& prop, Finish finish, Rect rect, float height, Color color) {
  MeshData floor = shape::Floor(rect.min, rect.max, height);
  for (Vertex& vertex : floor.vertices) vertex.uv = GroundUv(finish, OnMap(vertex.position));
  prop.Use(finish, Reach::kFar).Add(floor, Mat4(1), color);
}

void AddPavement(Prop& prop, Rect rect, Color color) {
  constexpr float kStoneWidth = 0.35f, kRampWidth = 0.6f;
  const auto ring = [&](float inset, float height) {
    const Vec2 min = rect.min + inset, max = rect.max - inset;
    return std::vector<Vec3>{
        {min.x, height, min.y}, {min.x, height, max.y}, {max.x, height, max.y}, {max.x, height, min.y}};
  };
  AddFloor(prop, Finish::kPaving, {rect.min + kStoneWidth, rect.max - kStoneWidth}, kKerbHeight, color);
  const MeshData stones =
      shape::Loft({ring(0, -0.15f), ring(0.06f, kKerbHeight), ring(kStoneWidth, kKerbHeight)}, true);
  prop.Use(Finish::kConcrete, Reach::kFar)
      .Add(shape::Faceted(stones), Mat4(1), Color{1.15f, 1.15f, 1.15f, 1});

  // Wheels meet a short slope where the eye sees a step.
  prop.deck.Append(shape::Loft({ring(-kRampWidth / 2, -0.01f), ring(kRampWidth / 2, kKerbHeight)}, true));
  // The solid body is 0.3 metres smaller on each side, so it begins where the ramp reaches the top
  // and does not stop wheels on the slope.
  const Vec2 size = rect.Size() - kRampWidth;
  prop.AddSolid(Raised(rect.Centre(), kKerbHeight - 1), Raised(size, 1));
}

// The ends must differ, because the length divides.
void PaintLine(Prop& prop, Vec3 from, Vec3 to, const Stroke& stroke) {
  const float length = glm::distance(from, to);
  const Vec3 along = (to - from) / length;
  const Vec3 side = glm::cross(kUp, along) * (stroke.width / 2);
  const float dash = stroke.dash > 0 ? stroke.dash : length;
  // There is one gap fewer than dashes, so a gap is added to the length before dividing. A length
  // of 10 with dash 2 and gap 1 gives 11.01 / 3, so 3 dashes, and a margin of (10 - 9 + 1) / 2 = 1
  // at both ends. The 0.01 keeps rounding from losing a dash that just fits.
  const int count = std::max(1, static_cast<int>((length + stroke.gap + 0.01f) / (dash + stroke.gap)));
  const float margin = (length - count * (dash + stroke.gap) + stroke.gap) / 2;
  for (int i = 0; i < count; ++i) {
    const Vec3 start = from + along * (margin + i * (dash + stroke.gap)), end = start + along * dash;
    prop.Quad(end - side, end + side, start + side, start - side, stroke.color);
  }
}

void PaintRing(Prop& prop, Vec3 centre, float radius, const Stroke& stroke, int sides) {
  // A stroke wider than the ring's diameter closes the hole and leaves a disc.
  prop.Turn(centre, {{radius + stroke.width / 2, 0}, {std::max(radius - stroke.width / 2, 0.f), 0}}, sides,
            stroke.color);
}

}  // namespace kb::outdoors
