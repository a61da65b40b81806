/*
 * Builds the things a player can collect, drive over or smash, out of simple shapes and pictures
 * from a shared sheet. Collectable boards come from one helper that shows the same picture on both
 * sides. Breakables pair a whole prop with the shards that replace it: the crate has separate
 * panels, while the barrel and the cone use a copy of themselves as their only shard.
 */
#include "art/world/pickups.h"

#include "art/shapes.h"
#include "art/world/picture_sheet.h"
#include "art/world/props/catalogue.h"

namespace kb::outdoors {
namespace {

Prop TwoSidedBoard(Vec3 size, Rect picture, Color edge) {
  Prop face, board;
  // The picture stands 0.01 in front of the box so that the two do not share a plane, and is 0.06
  // smaller so that a rim of the edge colour shows.
  face.Use(Finish::kSign, Reach::kMiddle).Board({0, 0, -size.z / 2 - 0.01f}, Vec2(size) - 0.06f, picture);
  for (const float yaw : {0.f, 180.f}) board.Include(face, Vec3(0), yaw);
  board.Use(Finish::kPlain, Reach::kNear).Box(Vec3(0), size, edge);
  return board;
}

/// A thing that flies off in one piece.
Breakable Unbroken(Prop whole, Vec3 size) {
  Breakable::Shard shard{.centre = kUp * (size.y / 2), .size = size};
  // Shifts the copy so that the shard's origin is its middle: a barrel 1.2 high moves down by 0.6.
  // It must be made before the whole is moved away below.
  shard.look.Include(whole, -shard.centre);
  return {std::move(whole), size, {std::move(shard)}};
}

}  // namespace

Prop MakeCashBundle() {
  return TwoSidedBoard({1.6f, 0.85f, 0.24f}, PatternCell(Pattern::kBanknote), Color::Hex(0x5FD37E));
}

Prop MakeDiamond() {
  MeshData gem = shape::Faceted(shape::Lathe({{0, -0.95f}, {0.95f, 0.25f}, {0.58f, 0.7f}, {0, 0.7f}}, 8));
  // Unlit, so that it shines by night too; its facets take their shades from the way they look.
  for (Vertex& vertex : gem.vertices) {
    // The height term runs from 0.05 for a facet that looks down to 0.85 for one that looks up.
    // The sine adds up to 0.3 either way in three waves round the gem, so that neighbouring facets
    // differ.
    const float glint =
        0.45f + 0.4f * vertex.normal.y + 0.3f * std::sin(3 * std::atan2(vertex.normal.x, vertex.normal.z));
    vertex.color = Lerp(Color::Hex(0x1493E0), Color::Hex(0xD5F7FF), glint);
    vertex.uv = WhiteSpot();
  }
  Prop diamond;
  diamond.Use(Finish::kSign, Reach::kMiddle).Add(gem);
  return diamond;
}

Prop MakeTreasureMap() {
  return TwoSidedBoard({2.2f, 1.3f, 0.08f}, PatternCell(Pattern::kMap), Color::Hex(0xFBEBC0));
}

Prop MakeToken(Rect sign, Color edge) { return TwoSidedBoard({2.6f, 1.35f, 0.25f}, sign, edge); }

MeshData MakeLightRing(float height) {
  MeshData ring = shape::Lathe({{1, 0}, {1, height}}, 24);
  // The wall fades from opaque at its foot to clear at its top.
  for (Vertex& vertex : ring.vertices) vertex.color.a = vertex.position.y > 0 ? 0 : 1;
  return ring;
}

Prop MakeBoostPad(Vec2 size) {
  constexpr int kArrows = 5;
  const Rect arrow = PatternCell(Pattern::kArrow);
  const float pitch = size.y / kArrows;
  Prop pad;
  pad.Use(Finish::kSign, Reach::kMiddle);
  for (int i = 0; i < kArrows; ++i) {
    // A pad 10 long has a pitch of 2 and arrows centred at -4, -2, 0, 2 and 4.
    const Vec3 centre(0, 0.03f, (i + 0.5f) * pitch - size.y / 2);
    pad.Add(shape::Panel(centre, kRight * size.x, kForward * pitch, arrow.min, arrow.max), Mat4(1),
            Color::Hex(0x4FE3FF));
  }
  return pad;
}

Prop MakeExplosive() {
  Prop box;
  box.Use(Finish::kPictured, Reach::kMiddle)
      .Block(Vec3(0), Vec3(1), kWhite, PatternCell(Pattern::kExplosive));
  return box;
}

Breakable MakeCrate() {
  constexpr float kSide = 1.3f, kThickness = 0.1f;
  Breakable crate{.size = Vec3(kSide)};
  crate.whole.Use(Finish::kPictured, Reach::kMiddle)
      .Block(Vec3(0), crate.size, kWhite, PatternCell(Pattern::kCrate));
  for (const Vec3& out : {kRight, -kRight, kForward, -kForward, kUp}) {
    Breakable::Shard& side = crate.shards.emplace_back();
    side.centre = (kUp + out) * (kSide / 2);
    // The panel is thin along its outward axis and 1.1 along the others: the right one measures
    // (0.1, 1.1, 1.1). There is no panel for the bottom.
    side.size = glm::mix(Vec3(kSide - 2 * kThickness), Vec3(kThickness), glm::abs(out));
    side.look.Use(Finish::kPlain, Reach::kNear).Box(Vec3(0), side.size, Color::Hex(0xD3A265));
  }
  return crate;
}

Breakable MakeBarrel() {
  Prop barrel;
  barrel.Use(Finish::kPlain, Reach::kMiddle)
      .Add(shape::Cylinder(0.42f, 0.42f, 1.2f, 8), Mat4(1), Color::Hex(0x2F8FE0));
  barrel.Turn(Vec3(0), {{0.435f, 0.45f}, {0.435f, 0.75f}}, 8, kOffWhite);
  return Unbroken(std::move(barrel), {0.8f, 1.2f, 0.8f});
}

Breakable MakeTrafficCone() {
  constexpr Color kOrange = Color::Hex(0xFF7429);
  Prop cone;
  cone.Use(Finish::kPlain, Reach::kMiddle).Box(kUp * 0.03f, {0.62f, 0.06f, 0.62f}, kOrange);
  cone.Turn(Vec3(0), {{0.26f, 0}, {0, 1}}, 7, kOrange);
  // The band lies about a centimetre outside the cone, which is 0.156 wide in radius at height 0.4
  // and 0.099 at 0.62, so the orange does not cover it.
  cone.Turn(Vec3(0), {{0.165f, 0.4f}, {0.11f, 0.62f}}, 7, kOffWhite);
  return Unbroken(std::move(cone), {0.55f, 0.9f, 0.55f});
}

}  // namespace kb::outdoors
