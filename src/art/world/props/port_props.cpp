// What stands on the quays and floats beside them.

#include "art/props.h"
#include "art/shapes.h"
#include "art/world/buildings.h"
#include "art/world/picture_sheet.h"
#include "art/world/props/catalogue.h"

namespace kb::outdoors {
namespace {

constexpr Vec3 kContainer{12, 2.6f, 2.5f};
constexpr Color kLiveries[] = {Color::Hex(0xF2573F), Color::Hex(0x2F8FE0), Color::Hex(0xFFB627),
                               Color::Hex(0x2FBF9B), Color::Hex(0xF2F2EE), Color::Hex(0xF28433),
                               Color::Hex(0x3D5FB8)};

/// The long side and the end that show from the front (`way` 1) or from behind (-1).
void AddContainerWalls(Prop& prop, Vec3 foot, float way, bool sideShows, Color color) {
  // The end is 2.5 wide against 12 for the side, so it takes a quarter of the pattern's width; the
  // ribs then look about as broad on both.
  const Rect side = PatternCell(Pattern::kContainer);
  const Rect end{side.min, {glm::mix(side.min.x, side.max.x, 0.25f), side.max.y}};
  // `way` flips x and z together, which is a half turn about the upright axis. The same order of
  // corners therefore faces outwards for both values.
  const Vec3 x = kRight * (way * kContainer.x / 2), z = kForward * (way * kContainer.z / 2),
             up = kUp * kContainer.y;
  if (sideShows) prop.Quad(foot - x - z + up, foot + x - z + up, foot + x - z, foot - x - z, color, side);
  prop.Quad(foot + x - z + up, foot + x + z + up, foot + x + z, foot + x - z, Shaded(color, 0.92f), end);
}

/// Rows of containers side by side, each piled to a height of its own. Faces between them are left out.
void AddStack(Prop& prop, Vec3 foot, int rows, int mostTiers, Random& random) {
  // The empty rows let the code look at `row - 1` and `row + 1` without a bounds check, and they
  // leave the outermost sides in view.
  std::vector<int> tiers(rows + 2, 0);  // With an empty row at either end.
  // All heights are drawn before any wall is made, because a wall depends on the height of the row
  // beside it. The upper bound is excluded, so a row has 1 to `mostTiers` tiers.
  for (int row = 1; row <= rows; ++row) tiers[row] = random.Int(1, mostTiers + 1);
  const Rect ribs = PatternCell(Pattern::kRibs);
  prop.Use(Finish::kPictured, Reach::kLong);
  for (int row = 1; row <= rows; ++row) {
    // Centres the rows on `foot`: three rows lie at -2.5, 0 and 2.5.
    const Vec3 base = foot + kForward * ((row - (rows + 1) / 2.f) * kContainer.z);
    // Kept outside the loop so that the lid below takes the colour of the topmost container. With
    // at least one tier, it is always set by then.
    Color color;
    for (int tier = 0; tier < tiers[row]; ++tier) {
      color = PickFrom(kLiveries, random);
      // A side shows if the neighbour on that side is no higher than this tier. Next to a row of
      // one, a row of three shows its sides on tiers 1 and 2 and leaves out tier 0.
      for (const int way : {-1, 1})
        AddContainerWalls(prop, base + kUp * (tier * kContainer.y), way, tier >= tiers[row - way], color);
    }
    const Vec3 top = base + kUp * (tiers[row] * kContainer.y);
    prop.Add(shape::Panel(top, kRight * kContainer.x, kForward * kContainer.z, ribs.min, ribs.max), Mat4(1),
             color);
    // One solid for each row, as high as its own pile, not one for the whole stack.
    prop.AddSolid(base, kContainer * Vec3(1, tiers[row], 1));
  }
}

Prop Containers(const PropStyle& style) {
  Prop stack;
  AddStack(stack, Vec3(0), 3, 4, style.random);
  return stack;
}

/// A gantry that cars drive under, with its boom out over the water in front.
Prop Crane(const PropStyle& style) {
  constexpr float kDeck = 32, kHalfWidth = 8, kHalfDepth = 9;
  constexpr Vec3 kApex{0, 52, -kHalfDepth};
  Prop crane;
  crane.Use(Finish::kPlain, Reach::kFar);
  for (const float x : {-kHalfWidth, kHalfWidth}) {
    for (const float z : {-kHalfDepth, kHalfDepth}) {
      crane.Beam({x, 0, z}, {x, kDeck, z}, 1.4f, style.color);
      crane.Block({x, 0, z}, {4, 1.5f, 1.9f}, kIron);
      // Only the legs are solid, which leaves 12 free between them along x and about 16 along z.
      crane.AddSolid({x, 0, z}, {4, kDeck, 1.9f});
    }
    crane.Beam({x, 13, -kHalfDepth}, {x, 13, kHalfDepth}, 1.2f, style.color);
    crane.Beam({x, 13, kHalfDepth}, {x, kDeck, -kHalfDepth}, 0.8f, style.color);
    crane.Beam({x, kDeck, -kHalfDepth}, kApex, 0.9f, style.color);
  }
  for (const float z : {-kHalfDepth, kHalfDepth})
    crane.Box({0, kDeck, z}, {2 * kHalfWidth + 1.4f, 1.8f, 1.6f}, style.color);
  // The boom reaches from z = -52 over the water to 24 behind. The three stays end at -48, -28 and
  // 22, inside its length and its thickness.
  crane.Box({0, kDeck + 1.6f, -14}, {3.6f, 2, 76}, kOffWhite);
  for (const float z : {-48.f, -28.f, 22.f}) crane.Beam(kApex, {0, kDeck + 2, z}, 0.4f, kOffWhite);
  crane.Box({0, kDeck + 4.6f, 14}, {7, 4, 11}, style.color);
  const float trolley = style.random.Range(-40, -20), hook = style.random.Range(20, 25);
  crane.Box({0, kDeck - 0.6f, trolley}, {4, 2.6f, 4}, kIron);
  // The cables spread from 1.5 at the trolley to 4.5 at the hook's height. The container's centre
  // is half its height lower, so they end at its top.
  for (const float x : {-1.5f, 1.5f}) crane.Beam({x, kDeck, trolley}, {3 * x, hook, trolley}, 0.16f, kIron);
  crane.Box({0, hook - 1.3f, trolley}, kContainer, PickFrom(kLiveries, style.random));
  crane.Halo(kApex + kUp, 2.2f, Color::Hex(0xFF3B30), Reach::kFar);
  for (const float z : {-40.f, -20.f, 0.f}) crane.Halo({0, kDeck - 0.5f, z}, 2.6f, kLampLight, Reach::kFar);
  crane.Pool(Vec3(0), 24, kLampLight.WithAlpha(0.42f), Reach::kFar);
  return crane;
}

/// It floats on y = 0 with its bow towards +x.
Prop Ship(const PropStyle& style) {
  constexpr float kDeck = 9, kHalfBeam = 11;
  // An outline is always nine points in the same order, as lofting joins point to point. A fuller
  // one is wider and reaches further at the bow, 78 at fullness 1 against 74 at 0.8, while the
  // stern stays at -70.
  const auto outline = [](float y, float fullness) {
    const float w = kHalfBeam * fullness, bow = 58 + 20 * fullness;
    return std::vector<Vec3>{
        {-70, y, -w * 0.8f}, {-70, y, w * 0.8f},       {-60, y, w}, {46, y, w},  {bow - 12, y, w * 0.6f},
        {bow, y, 0},         {bow - 12, y, -w * 0.6f}, {46, y, -w}, {-60, y, -w}};
  };
  Prop ship;
  ship.Use(Finish::kPlain, Reach::kFar);
  const auto strake = [&](const shape::Rows& rows, Color color) {
    ship.Add(shape::Faceted(shape::Loft(rows, true)), Mat4(1), color);
  };
  // Each strake begins with the outline that ended the one before, so the hull has no gaps where
  // the colours change. The first starts 1 below the water.
  strake({outline(-1, 0.8f), outline(2.2f, 0.88f)}, Color::Hex(0xB8392F));
  strake({outline(2.2f, 0.88f), outline(kDeck - 0.8f, 1)}, style.color);
  strake({outline(kDeck - 0.8f, 1), outline(kDeck, 1)}, kOffWhite);
  // At fullness 0 the width is nothing and the outline falls onto the centre line, so this loft
  // closes the deck from its edge inwards.
  strake({outline(kDeck, 1), outline(kDeck, 0)}, Color::Hex(0x7C8B86));
  // Stacks stand at -38, -25 and so on up to 40, each with 1 to spare. The last ends at 46, where
  // the hull begins to narrow, and seven rows take 17.5 of the beam of 22.
  for (float x = -38; x < 50; x += kContainer.x + 1) AddStack(ship, {x, kDeck, 0}, 7, 3, style.random);
  const float top = AddStoreys(ship, {-56, kDeck, 0}, {12, 18}, 4, Storeys::kRibbon, kWhite, style.random);
  // AddStack and AddStoreys choose finishes of their own, so the finish must be set again here.
  ship.Use(Finish::kPlain, Reach::kFar).Box({-55, top + 0.5f, 0}, {14, 1, 24}, kOffWhite);
  ship.Block({-60, top, 0}, {4.5f, 7, 5}, Color::Hex(0xFFB627));
  ship.Beam({66, kDeck, 0}, {66, kDeck + 10, 0}, 0.5f, kOffWhite);
  ship.Halo({66, kDeck + 10, 0}, 2, kWhite, Reach::kFar);
  // The box goes from -4 up to the deck and from x = -70 to 62, so the pointed bow is outside it.
  // The containers bring their own solids.
  ship.AddSolid({-4, -4, 0}, {132, kDeck + 4, 2 * kHalfBeam});
  return ship;
}

Prop Warehouse(const PropStyle& style) {
  constexpr float kBay = 16, kDepth = 24, kEaves = 9;
  Prop shed;
  // Three equal bays side by side, each with its own roof, whose ridge the quarter turn lays along
  // the depth. Every pass ends in another finish, so each sets its own again.
  for (const float x : {-kBay, 0.f, kBay}) {
    shed.Use(Finish::kPictured, Reach::kFar)
        .Block({x, -0.2f, 0}, {kBay, kEaves + 0.2f, kDepth}, style.color, PatternCell(Pattern::kRibs));
    Prop roof;
    roof.Use(Finish::kPlain, Reach::kFar)
        .Roof(kUp * kEaves, {kDepth + 0.4f, 3.4f, kBay}, Color::Hex(0x6F7C8C), kOffWhite);
    shed.Include(roof, {x, 0, 0}, 90);
    shed.Use(Finish::kPlain, Reach::kMiddle).Box({x, 2.9f, -kDepth / 2}, {8, 6, 0.3f}, kOffWhite);
    shed.Board({x, 2.6f, -kDepth / 2 - 0.2f}, {7, 5.4f}, {}, kIron);
    shed.Halo({x, 6.8f, -kDepth / 2 - 0.6f}, 1, kLampLight);
    shed.Pool({x, 0, -kDepth / 2 - 3}, 9, kLampLight.WithAlpha(0.4f));
  }
  shed.AddSolid(Vec3(0), {3 * kBay, kEaves, kDepth});
  return shed;
}

Prop Tank(const PropStyle& style) {
  Prop tank;
  tank.Use(Finish::kPlain, Reach::kFar).Turn(Vec3(0), {{9, -0.3f}, {9, 13}, {9, 13}, {0, 15}}, 14, kOffWhite);
  // The band is 0.1 wider than the wall, to lie in front of it and not in the same plane.
  tank.Use(Finish::kPlain, Reach::kMiddle).Turn(Vec3(0), {{9.1f, 9}, {9.1f, 11}}, 14, style.color);
  // Two square boxes, one turned by 45 degrees, come close to the round tank: their faces are 7
  // from the axis and their corners 9.9, against a radius of 9. An entry here holds its centre, so
  // it is raised by half its height, where AddSolid takes the foot.
  for (const float yaw : {0.f, 45.f}) tank.solids.push_back({kUp * 6.5f, {14, 13, 14}, yaw});
  return tank;
}

Prop Lighthouse(const PropStyle&) {
  constexpr int kBands = 5;
  constexpr float kBand = 5.5f, kTop = kBands * kBand;
  Prop tower;
  tower.Use(Finish::kPlain, Reach::kFar);
  // Each band ends at the radius where the next begins: 4.4 to 4, then 4 to 3.6, down to 2.4 at
  // the top. Changing the taper in one of the two terms would leave steps.
  for (int i = 0; i < kBands; ++i)
    tower.Turn(kUp * (i * kBand), {{4.4f - 0.4f * i, 0}, {4 - 0.4f * i, kBand}}, 10,
               i % 2 ? kSignalRed : kOffWhite);
  // Heights from here on count from `kTop`. The gallery starts 0.8 below it at 2.4, the tower's
  // last radius, and the lantern stands on the gallery at 0.9 and carries the roof at 4.
  tower.Turn(kUp * kTop, {{2.4f, -0.8f}, {3.8f, 0}, {3.8f, 0.9f}, {0, 0.9f}}, 10, kIron);
  tower.Turn(kUp * kTop, {{1.9f, 0.9f}, {1.9f, 4}}, 8, Color::Hex(0xFFF0B8));
  tower.Turn(kUp * kTop, {{0, 4}, {2.6f, 4}, {0, 6.5f}}, 8, kSignalRed);
  tower.Halo(kUp * (kTop + 2.5f), 11, Color::Hex(0xFFF0B8), Reach::kFar);
  tower.Pool(Vec3(0), 16, kLampLight.WithAlpha(0.35f));
  tower.AddSolid(Vec3(0), {7, kTop, 7});
  return tower;
}

Prop Bollard(const PropStyle&) {
  Prop bollard;
  bollard.Use(Finish::kPlain, Reach::kNear)
      .Turn(Vec3(0), {{0.3f, 0}, {0.22f, 0.5f}, {0.4f, 0.62f}, {0, 0.75f}}, 5, kIron);
  return bollard;
}

Prop SailingBoat(const PropStyle&) {
  Prop boat;
  // Sunk by 0.2 so that the hull sits in the water. The boat adds no solid.
  boat.Use(Finish::kPlain, Reach::kLong)
      .Add(MakeSailingBoat(), shape::Place(kUp * -0.2f, Vec3(0), Vec3(1.5f)));
  return boat;
}

}  // namespace

PropKinds PortProps() {
  return {{"containers", Containers},
          {"crane", Crane},
          {"ship", Ship},
          {"warehouse", Warehouse},
          {"tank", Tank},
          {"lighthouse", Lighthouse},
          {"bollard", Bollard},
          {"sailingBoat", SailingBoat}};
}

}  // namespace kb::outdoors
