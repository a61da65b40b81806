#include "art/car/body_kit.h"

#include "art/car/car_fittings.h"

namespace kb {
namespace {

BodyKitPart Whole(const MeshData& painted, const MeshData& trim, const CarShape& car) {
  BodyKitPart part{shape::Mirrored(painted), shape::Mirrored(trim)};
  FinishPaint(part.painted, car);
  return part;
}

}  // namespace

BodyKitPart MakeWing(const CarShape& car, const WingDesign& design) {
  const float tail = -0.47f * car.length;
  const CarShape::Spoiler foot = car.spoiler.value_or(
      CarShape::Spoiler{.height = DeckHeight(car, 0, tail), .z = tail, .span = 0.7f * car.width});
  // The legs lean back. On a wing that is there already they are short, and stand on its blade.
  const bool secondTier = foot.legs > 0;
  const float legs = secondTier ? 0.55f * design.legs : design.legs;
  CarShape winged = car;
  // With design legs of 0.4 over a spoiler that has legs, `legs` is 0.22, so the blade sits 0.25
  // above the old one and about 0.09 further back.
  winged.spoiler = {.height = foot.height + legs + (secondTier ? 0.03f : 0),
                    .z = foot.z - (secondTier ? 0.43f : 0.2f) * legs,
                    .span = std::min(foot.span * design.spread, car.width),
                    .chord = design.chord,
                    .tilt = design.tilt,
                    .legs = legs};
  CarModel half;
  AddSpoiler(half, winged, CarDetail::kFull);
  return Whole(half.spoiler, half.chrome, car);
}

BodyKitPart MakeHoodScoops(const CarShape& car, const HoodDesign& design) {
  constexpr float kSideShare = 0.235f;  // Of the car's width, from its middle.
  const float hood = car.length / 2 - car.cabin.foot.frontZ;
  const CarShape::Scoop under = car.hoodScoop.value_or(
      CarShape::Scoop{.z = car.cabin.foot.frontZ + 0.58f * hood, .size = {0, 0, 0.5f * hood}});
  MeshData painted, trim;
  if (design.middle.x > 0) {
    // Big enough to cover a factory scoop: a 0.5 x 0.1 design over one of 0.6 x 0.08 becomes 0.64
    // x 0.12. With no factory scoop the design's size stands.
    const Vec2 mouth = glm::max(design.middle, Vec2(under.size) + Vec2(0.04f, 0.4f * design.middle.y));
    AddScoop(painted, trim, {under.z + 0.02f, {mouth, 1.08f * under.size.z}},
             std::bind_front(DeckHeight, std::cref(car)));
  }
  if (design.sides.x > 0) {
    // Made whole on flat ground, and then laid on the hood.
    MeshData cowl, mouth;
    AddScoop(cowl, mouth, {under.z - 0.08f, {design.sides, 0.7f * under.size.z}},
             [](float, float) { return 0.f; });
    for (const auto& [flat, onto] : {std::pair{&cowl, &painted}, {&mouth, &trim}}) {
      // This mirroring completes a single scoop about x = 0. The one in `Whole` later makes its
      // twin on the other side of the hood.
      MeshData laid = shape::Mirrored(*flat);
      for (Vertex& vertex : laid.vertices) {
        // Moved sideways first, because the deck's height is read at the vertex's final x.
        vertex.position.x += kSideShare * car.width;
        vertex.position.y += DeckHeight(car, vertex.position.x, vertex.position.z);
      }
      onto->Append(laid);
    }
  }
  return Whole(painted, trim, car);
}

}  // namespace kb
