// Lamps, signs and furniture for streets and beaches.

#include "art/shapes.h"
#include "art/world/picture_sheet.h"
#include "art/world/props/catalogue.h"

namespace kb::outdoors {
namespace {

// Draws with the finish the prop was last set to, so callers choose one first; Use gives back the
// prop, so it can be passed straight in. The pole begins 0.3 below its foot, and the solid only
// above it.
void AddPole(Prop& prop, Vec3 foot, float radius, float height, Color color) {
  prop.Turn(foot, {{radius, -0.3f}, {radius * 0.6f, height}}, 4, color);
  prop.AddSolid(foot, {1.6f * radius, height, 1.6f * radius});
}

/// Its arm reaches out over the road in front of it.
Prop Lamp(const PropStyle&) {
  constexpr Vec3 kHead{0, 7.7f, -2.3f};
  Prop lamp;
  AddPole(lamp.Use(Finish::kPlain, Reach::kMiddle), Vec3(0), 0.15f, 7.2f, kIron);
  lamp.Beam({0, 7.1f, 0}, kHead, 0.13f, kIron);
  // Only the lamp's head is limited to the near view; its pole and arm are seen from further off.
  lamp.Use(Finish::kPlain, Reach::kNear).Box(kHead, {0.42f, 0.16f, 1}, kOffWhite);
  lamp.Pool({0, 0, -3.4f}, 11.5f, kLampLight.WithAlpha(0.45f));
  lamp.Halo(kHead - kUp * 0.15f, 1.1f, Lerp(kLampLight, kWhite, 0.45f));
  return lamp;
}

Prop Floodlight(const PropStyle&) {
  constexpr float kHeight = 19;
  constexpr Color kLight = Color::Hex(0xFFDDA8);
  Prop mast;
  AddPole(mast.Use(Finish::kPlain, Reach::kMiddle), Vec3(0), 0.4f, kHeight, kSteel);
  mast.Box(kUp * kHeight, {3.4f, 0.9f, 0.6f}, kOffWhite, {-25, 0, 0});
  mast.Pool({0, 0, -9}, 40, kLight.WithAlpha(0.38f), Reach::kFar);
  mast.Halo({0, kHeight, -0.5f}, 3.4f, kLight, Reach::kFar);
  return mast;
}

/// Stands on the right of the road and hangs its lights over it.
Prop Signal(const PropStyle&) {
  Prop signal;
  AddPole(signal.Use(Finish::kPlain, Reach::kNear), Vec3(0), 0.14f, 5.8f, kIron);
  signal.Beam({0, 5.6f, 0}, {-4.6f, 5.8f, 0}, 0.12f, kIron);
  signal.Box({-4.4f, 5.4f, 0}, {0.48f, 1.3f, 0.3f}, Color::Hex(0xF2B32B));
  // The first two are dark, as if switched off, and the third is bright, so the signal always
  // shows green.
  const Color lights[] = {Color::Hex(0x5A2020), Color::Hex(0x5A4A20), Color::Hex(0x4CFF9A)};
  // The lights hang at 5.8, 5.4 and 5, just in front of the housing's face at -0.15. The halo
  // below belongs to the lowest and must move with it.
  for (int i = 0; i < 3; ++i) signal.Board({-4.4f, 5.8f - 0.4f * i, -0.16f}, Vec2(0.3f), {}, lights[i]);
  signal.Halo({-4.4f, 5, -0.25f}, 0.55f, lights[2]);
  return signal;
}

Prop Bench(const PropStyle&) {
  Prop bench;
  bench.Use(Finish::kPlain, Reach::kNear).Block({0, 0.4f, 0}, {1.8f, 0.07f, 0.5f}, kTimber);
  bench.Block({0, 0.55f, 0.27f}, {1.8f, 0.38f, 0.06f}, kTimber);
  // A single slanting beam on each side is both leg and support for the back. It runs from the
  // front at the ground to the top behind.
  for (const float x : {-0.75f, 0.75f}) bench.Beam({x, 0, -0.15f}, {x, 0.7f, 0.33f}, 0.09f, kIron);
  return bench;
}

Prop BusStop(const PropStyle& style) {
  Prop stop;
  stop.Use(Finish::kPlain, Reach::kNear).Box({0, 2.6f, 0}, {4.4f, 0.14f, 1.8f}, Color::Hex(0x2BA6C9));
  stop.Block({0, 0.3f, 0.75f}, {4.1f, 2.2f, 0.1f}, kIron);
  for (const float x : {-2.f, 2.f}) stop.Beam({x, 0, 0.75f}, {x, 2.6f, 0.75f}, 0.14f, kIron);
  // The back wall's face is at z = 0.7, and the sign hangs 0.02 in front of it.
  stop.Use(Finish::kSign, Reach::kMiddle).Board({0, 1.45f, 0.68f}, {3.8f, 1.9f}, style.sign);
  // Only the back wall is solid; the posts stand in line with it, and the roof can be passed
  // under.
  stop.AddSolid({0, 0, 0.75f}, {4.1f, 2.6f, 0.3f});
  return stop;
}

Prop SignOnPosts(Rect picture, float width, float clearance) {
  // Pictures are twice as wide as high, so a quarter of the width is half the height, and the
  // lower edge comes out at `clearance`. For the billboard, 4 + 12 / 4 puts the centre at 7 and
  // the picture from 4 to 10.
  const Vec3 centre = kUp * (clearance + width / 4);
  Prop sign;
  // The 0.25 is added to all three sizes: it makes a border of 0.125 round the picture and gives
  // the frame its thickness.
  sign.Use(Finish::kPlain, Reach::kMiddle).Box(centre, Vec3(width, width / 2, 0) + 0.25f, kIron);
  for (const float side : {-0.32f, 0.32f})
    AddPole(sign, {side * width, 0, 0.1f}, 0.05f + width / 60, clearance, kIron);
  Prop face;
  face.Use(Finish::kSign, Reach::kMiddle).Board(centre - kForward * 0.16f, {width, width / 2}, picture);
  // The face is added once as it is and once after a half turn, so it can be read from both
  // directions and is not mirrored from behind.
  for (const float yaw : {0.f, 180.f}) sign.Include(face, Vec3(0), yaw);
  return sign;
}

/// A sign on a frame that spans a road.
Prop Gantry(const PropStyle& style) {
  constexpr float kHalfSpan = 9.5f, kHeight = 7.4f;
  Prop gantry;
  gantry.Use(Finish::kPlain, Reach::kMiddle);
  // These poles bring the only solids, so the road between them, 19 wide from axis to axis, stays
  // free.
  for (const float x : {-kHalfSpan, kHalfSpan}) AddPole(gantry, {x, 0, 0}, 0.34f, kHeight + 1.2f, kSteel);
  for (const float y : {kHeight, kHeight + 1})
    gantry.Beam({-kHalfSpan, y, 0}, {kHalfSpan, y, 0}, 0.22f, kSteel);
  gantry.Box({0, kHeight + 0.5f, -0.15f}, {6.4f, 3.2f, 0.1f}, kSteel);
  gantry.Use(Finish::kSign, Reach::kMiddle).Board({0, kHeight + 0.5f, -0.24f}, {6.4f, 3.2f}, style.sign);
  return gantry;
}

/// Eight metres of it, along x. Cars go through.
Prop Fence(const PropStyle& style) {
  Prop fence;
  fence.Use(Finish::kPlain, Reach::kMiddle);
  // A panel shows from one side. Reversing its x direction turns it to face the other way, so the
  // pair is seen from both.
  for (const float side : {-1.f, 1.f}) {
    for (const float y : {0.5f, 0.95f})
      fence.Add(shape::Panel({0, y, 0}, kRight * (8 * side), kUp * 0.14f), Mat4(1), style.color);
  }
  fence.Use(Finish::kPlain, Reach::kNear);
  // The posts are 2 apart and the outer ones 1 from each end, so the spacing carries on evenly
  // where two lengths of fence meet.
  for (const float x : {-3.f, -1.f, 1.f, 3.f})
    fence.Turn({x, 0, 0}, {{0.1f, -0.4f}, {0.1f, 1.15f}}, 3, style.color);
  return fence;
}

/// A closed road's striped barrier, under its sign.
Prop Gate(const PropStyle& style) {
  // The sign comes with its posts and their solids, and the barrier is added to the same prop.
  Prop gate = SignOnPosts(style.sign, 5, 2.4f);
  gate.Use(Finish::kPictured, Reach::kMiddle);
  // Four blocks, at -6, -2, 2 and 6, with gaps of 0.2. The one solid after the loop spans all 16
  // and closes the gaps.
  for (float x = -6; x <= 6; x += 4)
    gate.Block({x, -0.2f, -0.8f}, {3.8f, 1.4f, 0.7f}, kWhite, PatternCell(Pattern::kHazard));
  gate.AddSolid({0, -0.2f, -0.8f}, {16, 1.4f, 0.7f});
  for (const float x : {-7.5f, 7.5f}) gate.Halo({x, 1.5f, -0.8f}, 0.8f, Color::Hex(0xFF9A2E));
  return gate;
}

/// A tall banner on a pole.
Prop Flag(const PropStyle& style) {
  Prop flag;
  flag.Use(Finish::kPlain, Reach::kMiddle).Turn(Vec3(0), {{0.08f, -0.2f}, {0.05f, 7}}, 3, kOffWhite);
  const Vec3 corners[] = {{0, 7, 0}, {1.5f, 6.6f, 0.3f}, {1.1f, 2.6f, -0.1f}, {0, 2, 0}};
  flag.Quad(corners[0], corners[1], corners[2], corners[3], style.color);
  // The same corners in reverse order, so that the cloth also shows from behind.
  flag.Quad(corners[3], corners[2], corners[1], corners[0], style.color);
  return flag;
}

/// Eight metres of striped wall, along x.
Prop Barrier(const PropStyle&) {
  // It falls 0.2 short of the eight metres, which leaves a narrow gap between barriers in a row.
  // Sunk by 0.2, it stands 0.9 above the ground.
  constexpr Vec3 kSize{7.8f, 1.1f, 0.7f};
  Prop barrier;
  barrier.Use(Finish::kPictured, Reach::kMiddle)
      .Block(kUp * -0.2f, kSize, kWhite, PatternCell(Pattern::kHazard));
  barrier.AddSolid(kUp * -0.2f, kSize);
  return barrier;
}

/// Tiers of seats under a canopy.
Prop Grandstand(const PropStyle& style) {
  constexpr int kTiers = 6;
  constexpr float kWidth = 36, kTread = 1.5f;
  Prop stand;
  stand.Use(Finish::kPictured, Reach::kLong);
  // Each tier is a block from the ground up, 0.9 higher and one tread further back than the last,
  // so the tops climb from 1.4 to 5.9.
  for (int i = 0; i < kTiers; ++i)
    stand.Block({0, -0.2f, i * kTread}, {kWidth, 1.6f + 0.9f * i, kTread}, i % 2 ? kOffWhite : style.color,
                PatternCell(Pattern::kStripes));
  stand.Use(Finish::kPlain, Reach::kFar)
      .Box({0, 10.5f, 3.5f}, {kWidth + 2, 0.4f, 11}, style.color, {7, 0, 0});
  for (const float x : {-17.f, 0.f, 17.f}) {
    stand.Beam({x, 0, 8.4f}, {x, 10, 8.4f}, 0.4f, kOffWhite);
    stand.Halo({x, 10.3f, -1.5f}, 1.8f, kLampLight, Reach::kFar);
  }
  // The blocks are centred at z = 0 to 7.5, so the solid's centre is at 3.75 and its depth covers
  // all six treads. It is one box as high as the last tier, not stepped.
  stand.AddSolid({0, 0, (kTiers - 1) * kTread / 2}, {kWidth, 6, kTiers * kTread});
  return stand;
}

/// A raised bed of grass and flowering shrubs, with a palm in it.
Prop Planter(const PropStyle& style) {
  constexpr Vec3 kSize{5, 0.55f, 5};
  // Building the table only stores the makers, so it is complete before any of them runs and can
  // be asked again here. The result is called unchecked, so "palm" and "bush" must remain kinds in
  // the catalogue.
  Prop bed = FindProp("palm")(style);
  bed.Use(Finish::kPlain, Reach::kMiddle).Block(Vec3(0), kSize, Color::Hex(0xD98E6B));
  // The grass is 0.7 narrower than the bed and 0.06 higher, so it shows on top inside a rim of
  // 0.35 on each side.
  bed.Block(Vec3(0), kSize + Vec3(-0.7f, 0.06f, -0.7f), Color::Hex(0x6DB348));
  for (const float side : {-1.f, 1.f}) bed.Include(FindProp("bush")(style), {side, kSize.y, side}, 0, 0.7f);
  bed.AddSolid(Vec3(0), kSize);
  return bed;
}

Prop Parasol(const PropStyle& style) {
  constexpr int kPanels = 8;
  Prop parasol;
  parasol.Use(Finish::kPlain, Reach::kMiddle).Turn(Vec3(0), {{0.05f, -0.2f}, {0.05f, 2.5f}}, 3, kOffWhite);
  // Rim point 8 falls on point 0, so the last panel closes the canopy.
  const auto rim = [](int i) { return FromEuler({0, 360.f * i / kPanels, 0}) * Vec3(0, 2.1f, 1.7f); };
  for (int i = 0; i < kPanels; ++i) {
    const Color color = i % 2 ? kOffWhite : style.color;
    parasol.Triangle(kUp * 2.75f, rim(i), rim(i + 1), color);
    // The underside has its corners in reverse order to face down, and its tip is 0.05 lower,
    // which keeps it under the outer skin.
    parasol.Triangle(kUp * 2.7f, rim(i + 1), rim(i), color);
  }
  parasol.Use(Finish::kPlain, Reach::kNear)
      .Box({1.2f, 0.25f, 0}, {0.7f, 0.1f, 1.9f}, style.color, {-8, 0, 0});
  return parasol;
}

Prop BeachHut(const PropStyle& style) {
  Prop hut;
  // The walls are 3 high but start at -0.5, so they end at 2.5, the height at which the roof is
  // set.
  hut.Use(Finish::kPictured, Reach::kMiddle)
      .Block(kUp * -0.5f, {3.2f, 3, 3}, style.color, PatternCell(Pattern::kPlanks));
  Prop roof;
  roof.Use(Finish::kPlain, Reach::kMiddle).Roof(kUp * 2.5f, {3.1f, 1.2f, 3.7f}, kOffWhite, style.color);
  // As the roof's ridge is made along x, the quarter turn brings a gable to the front, above the
  // door.
  hut.Include(roof, Vec3(0), 90);
  hut.Use(Finish::kPlain, Reach::kMiddle).Board({0, 1, -1.53f}, {1.1f, 2.1f}, {}, kOffWhite);
  hut.AddSolid(Vec3(0), {3.2f, 3, 3});
  return hut;
}

}  // namespace

PropKinds StreetProps() {
  return {{"lamp", Lamp},
          {"floodlight", Floodlight},
          {"signal", Signal},
          {"bench", Bench},
          {"busStop", BusStop},
          {"billboard", [](const PropStyle& style) { return SignOnPosts(style.sign, 12, 4); }},
          {"signpost", [](const PropStyle& style) { return SignOnPosts(style.sign, 4, 2.2f); }},
          {"gantry", Gantry},
          {"fence", Fence},
          {"gate", Gate},
          {"flag", Flag},
          {"barrier", Barrier},
          {"grandstand", Grandstand},
          {"planter", Planter},
          {"parasol", Parasol},
          {"beachHut", BeachHut}};
}

}  // namespace kb::outdoors
