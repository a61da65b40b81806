/*
 * Assembles a house from boxes and flat panes, split into two meshes: masonry coloured per vertex,
 * and glazing that takes its picture from the facade sheet. `MakeBuilding` raises the main block,
 * then adds the shop, the roof and the windows floor by floor. All of them draw from one `Random`,
 * so the order of these steps decides how a given seed turns out.
 */
#include "art/building.h"

#include "art/shapes.h"
#include "art/textures.h"

namespace kb {
namespace {

using shape::Box;
using shape::Place;

constexpr float kShopHeight = 3.7f;
constexpr float kFloorHeight = 2.8f;
constexpr float kDepth = 9;
constexpr Vec2 kWindowSize{1.15f, 1.6f};
constexpr Color kStone = Color::Hex(0xFAF3E4);
constexpr Color kRoofTile = Color::Hex(0xC75B3F);

float BayCentre(const BuildingStyle& style, int bay) {
  return (bay - (style.bays - 1) / 2.f) * BuildingStyle::kBayWidth;
}

// The pane stands 4 cm in front of the wall, since in the same plane the two would flicker through
// each other.
MeshData Pane(Vec2 centre, Vec2 size, FacadeRow row, int variant) {
  const Rect cell = FacadeCell(row, variant);
  return shape::Panel({centre, -0.04f}, kRight * size.x, kUp * size.y, cell.min, cell.max);
}

/// A window in a wall that `wall` moves the plane z = 0 onto.
void AddWindow(BuildingModel& model, const BuildingStyle& style, const Mat4& wall, Vec2 centre,
               Random& random) {
  // Drawn before the early return below. Nothing that depends on `detailed` uses `random`, so a
  // house keeps its windows and chimney whether it is detailed or plain.
  model.glazing.Append(Pane(centre, kWindowSize, FacadeRow::kWindow, random.Int(0, kFacadeVariants)), wall);
  if (!style.detailed) return;
  const Vec3 middle(centre, -0.05f);
  model.masonry.Append(Box({kWindowSize.x + 0.25f, 0.11f, 0.3f}),
                       wall * Place(middle - kUp * (kWindowSize.y / 2 + 0.05f)), kStone);
  if (!style.pitchedRoof) {
    model.masonry.Append(Box({kWindowSize.x + 0.2f, 0.16f, 0.2f}),
                         wall * Place(middle + kUp * (kWindowSize.y / 2 + 0.08f)), kStone);
    return;
  }
  // A shutter's centre is 0.775 m from the window's and its half width 0.19 m, which leaves 1 cm
  // between it and the pane.
  for (float side : {-1.f, 1.f}) {
    model.masonry.Append(Box({0.38f, kWindowSize.y, 0.08f}),
                         wall * Place(middle + kRight * side * (kWindowSize.x / 2 + 0.2f)), style.accent);
  }
}

void AddAwning(MeshData& masonry, float width, Color color) {
  // The count is odd, so both ends get the awning's own colour. A width of 9.6 m gives 10 * 2 + 1
  // = 21 stripes of about 0.46 m.
  const int stripes = static_cast<int>(width / 0.9f) * 2 + 1;
  const float stripeWidth = width / stripes;
  for (int i = 0; i < stripes; ++i) {
    const float x = (i + 0.5f) * stripeWidth - width / 2;
    const Color stripe = i % 2 == 0 ? color : kStone;
    masonry.Append(Box({stripeWidth, 0.03f, 1.3f}), Place({x, 2.72f, -0.58f}, {-27, 0, 0}), stripe);
    masonry.Append(Box({stripeWidth, 0.2f, 0.03f}), Place({x, 2.33f, -1.16f}), stripe);
  }
}

void AddShop(BuildingModel& model, const BuildingStyle& style, Random& random) {
  const int doorBay = random.Int(0, style.bays);
  for (int bay = 0; bay < style.bays; ++bay) {
    // Variants after the door's are for the other bays, so a shop shows no second door.
    const int variant = bay == doorBay ? kShopDoorVariant : random.Int(kShopDoorVariant + 1, kFacadeVariants);
    model.glazing.Append(Pane({BayCentre(style, bay), 1.35f}, {2.1f, 2.7f}, FacadeRow::kShop, variant));
  }
  // Narrower than `Width()`, which adds 0.8 m: three bays make a 7.2 m shop front in an 8 m wall.
  const float width = style.bays * BuildingStyle::kBayWidth;
  model.masonry.Append(Box({width, 0.5f, 0.16f}), Place({0, 3.25f, 0}), style.accent);
  if (style.detailed) AddAwning(model.masonry, width, style.accent);
}

void AddRoof(MeshData& masonry, const BuildingStyle& style, float height, Random& random) {
  const float width = style.Width();
  masonry.Append(Box({width + 0.4f, 0.3f, kDepth + 0.6f}), Place({0, height, kDepth / 2}), kStone);
  if (style.pitchedRoof) {
    // A four-sided lathe stands on its corners; turned an eighth it is a hipped roof with sides of 1.
    const MeshData hip = shape::Faceted(shape::Cylinder(std::sqrt(0.5f), 0.3f, 1, 4));
    // The turn is applied first and the stretch after it, so the stretch runs along the roof's
    // straight sides. The other way round would skew it.
    masonry.Append(hip,
                   Place({0, height + 0.15f, kDepth / 2}, Vec3(0), {width + 0.7f, 2.4f, kDepth + 0.9f}) *
                       Place(Vec3(0), {0, 45, 0}),
                   kRoofTile);
  } else {
    masonry.Append(Box({width, 0.6f, kDepth}), Place({0, height + 0.45f, kDepth / 2}), style.wall);
  }
  // The shaft is 2.2 m tall and centred 1.3 m above `height`, so its foot starts inside the roof
  // at 0.2 m.
  const Vec3 chimney(random.Range(-0.3f, 0.3f) * width, height + 1.3f, 1.6f);
  masonry.Append(Box({0.9f, 2.2f, 0.6f}), Place(chimney), style.wall);
  masonry.Append(Box({1.1f, 0.16f, 0.8f}), Place(chimney + kUp * 1.1f), kStone);
}

}  // namespace

BuildingModel MakeBuilding(const BuildingStyle& style, Random& random) {
  const float width = style.Width();
  const float height = kShopHeight + style.upperFloors * kFloorHeight + 0.3f;
  BuildingModel model;
  model.masonry.Append(Box({width, height, kDepth}), Place({0, height / 2, kDepth / 2}), style.wall);
  model.masonry.Append(Box({width + 0.1f, 0.2f, kDepth + 0.3f}), Place({0, kShopHeight, kDepth / 2}), kStone);
  AddShop(model, style, random);
  AddRoof(model.masonry, style, height, random);

  // The side walls show above lower neighbours.
  BuildingStyle plain = style;
  plain.detailed = false;
  for (int floor = 0; floor < style.upperFloors; ++floor) {
    // Slightly above the middle of the floor: on the first, 3.7 + 0.55 * 2.8 = 5.24 m.
    const float y = kShopHeight + (floor + 0.55f) * kFloorHeight;
    for (int bay = 0; bay < style.bays; ++bay)
      AddWindow(model, style, Mat4(1), {BayCentre(style, bay), y}, random);
    for (float side : {-1.f, 1.f}) {
      // Turns the wall's -z face outwards, to +x on the right side and -x on the left.
      const Mat4 wall = Place({side * width / 2, 0, kDepth / 2}, {0, -90 * side, 0});
      for (float x : {-2.6f, 0.f, 2.6f}) AddWindow(model, plain, wall, {x, y}, random);
    }
  }
  return model;
}

}  // namespace kb
