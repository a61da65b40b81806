// The city's one-off structures.

#include "art/shapes.h"
#include "art/world/buildings.h"
#include "art/world/props/catalogue.h"

namespace kb::outdoors {
namespace {

constexpr Color kFairColors[] = {Color::Hex(0xFF5A5F), Color::Hex(0xFFB627), Color::Hex(0x35C4F0),
                                 Color::Hex(0x4CD681)};

/// A viewing pod on a needle, twice as high as any office.
Prop Spire(const PropStyle& style) {
  Prop spire;
  spire.Use(Finish::kPlain, Reach::kFar)
      .Turn(Vec3(0), {{11, 0}, {6, 14}, {4, 50}, {3, 138}, {14, 146}, {15, 148}}, 12, kOffWhite);
  // Profile points are radius, then height. This part starts at 153 where the one below stops at
  // 148, and the glass band further down fills the gap.
  spire.Turn(Vec3(0), {{15, 153}, {16, 153.5f}, {9, 158}, {2.4f, 162}, {1.5f, 182}}, 12, kOffWhite);
  spire.Turn(Vec3(0), {{1.5f, 182}, {0, 214}}, 5, style.color);
  // The collar's ends follow the needle's taper: from 4 at height 50 to 3 at 138, the needle is
  // about 3.3 thick at 112 and 3.2 at 119.
  spire.Turn(Vec3(0), {{3.3f, 112}, {7, 115}, {7, 117}, {3.2f, 119}}, 12, style.color);
  spire.Use(Finish::kGloss, Reach::kFar).Turn(Vec3(0), {{14.6f, 148}, {15, 153}}, 12, kDarkGlass);
  // The lamps sit halfway up the glass and at 16.5, just outside the pod's widest radius of 16.
  for (int i = 0; i < 12; ++i)
    spire.Halo(FromEuler({0, 30.f * i, 0}) * Vec3(0, 150.5f, 16.5f), 5, Color::Hex(0x6FD8FF), Reach::kFar);
  spire.Halo(kUp * 212.f, 5, Color::Hex(0xFF3B30), Reach::kFar);
  spire.Pool(Vec3(0), 34, Color::Hex(0x6FD8FF, 0.4f));
  spire.AddSolid(Vec3(0), {17, 140, 17});
  return spire;
}

// The turning part is built round the origin and handed over as a rotor, which puts it at the hub;
// what stands still goes straight into the frame.
Prop BigWheel(const PropStyle&) {
  constexpr int kCabins = 16;
  constexpr float kRadius = 30;
  constexpr Vec3 kHub{0, 35, 0};
  // Cabin 16 lands on cabin 0 again, so the beams to `i + 1` close the ring without a special
  // case.
  const auto rim = [](float cabin, float radius) {
    return FromEuler({0, 0, 360 * cabin / kCabins}) * (kUp * radius);
  };
  Prop wheel;
  wheel.Use(Finish::kPlain, Reach::kFar);
  for (int i = 0; i < kCabins; ++i) {
    const Color color = kFairColors[i % std::size(kFairColors)];
    wheel.Beam(Vec3(0), rim(i, kRadius), 0.45f, kOffWhite);
    wheel.Beam(rim(i, kRadius), rim(i + 1, kRadius), 0.8f, kOffWhite);
    wheel.Beam(rim(i, 0.62f * kRadius), rim(i + 1, 0.62f * kRadius), 0.5f, kFairColors[0]);
    wheel.Add(shape::Sphere(6), shape::Place(rim(i, kRadius + 1), Vec3(0), Vec3(2.3f)), color);
    // Three lights on each spoke, at radii of 9.6, 18.6 and 30.9. Size and distance in front of
    // the wheel both grow with the share, so the outermost are the largest.
    for (const float share : {0.32f, 0.62f, 1.03f})
      wheel.Halo(rim(i, share * kRadius) - kForward * 2.4f * share, 1.6f + 2.6f * share, color, Reach::kFar);
  }
  Prop frame;
  frame.rotors.push_back({std::move(wheel.meshes), kHub, 0, 4});
  frame.Use(Finish::kPlain, Reach::kFar).Box(kHub, {3, 3, 8}, kFairColors[1]);
  for (const float z : {-3.5f, 3.5f}) {
    // The legs splay: their feet stand 5.6 from the middle plane and their tops 3.5. The feet
    // start at -1, inside the base block, which reaches from -1 to 1.2.
    for (const float x : {-15.f, 15.f}) frame.Beam({x, -1, 1.6f * z}, kHub + kForward * z, 1.2f, kOffWhite);
  }
  frame.Block(kUp * -1.f, {34, 2.2f, 14}, Color::Hex(0x2BA6C9));
  frame.AddSolid(Vec3(0), {34, 3, 14});
  frame.Pool(Vec3(0), 38, Color::Hex(0xFF8FB0, 0.35f));
  return frame;
}

Prop Fountain(const PropStyle&) {
  constexpr Color kWater = Color::Hex(0x45C8E0);
  Prop fountain;
  fountain.Use(Finish::kPlain, Reach::kMiddle)
      .Turn(Vec3(0), {{6, 0}, {6, 0.8f}, {6, 0.8f}, {5.4f, 0.8f}, {5.4f, 0.5f}}, 14, kOffWhite);
  fountain.Turn(
      Vec3(0), {{1, 0.5f}, {0.45f, 2.2f}, {2.5f, 2.9f}, {0.3f, 2.9f}, {0.25f, 4.3f}, {1.2f, 4.7f}, {0, 4.7f}},
      8, kOffWhite);
  fountain.Turn(Vec3(0), {{0.1f, 4.7f}, {0.45f, 6.2f}, {0, 6.7f}}, 5, Lerp(kWater, kWhite, 0.7f));
  // The water's disc has the radius of the basin's inner wall and lies 0.05 above that wall's
  // lower end, so no gap shows round its edge.
  fountain.Use(Finish::kGloss, Reach::kMiddle).Turn(Vec3(0), {{5.4f, 0.55f}, {0, 0.55f}}, 14, kWater);
  fountain.Halo(kUp * 3.5f, 5, kWater.WithAlpha(0.5f));
  // One box stands in for a round basin 12 across: its sides lie 1.2 inside the rim and its
  // corners about 0.8 outside.
  fountain.AddSolid(Vec3(0), {9.6f, 1.2f, 9.6f});
  return fountain;
}

/// A glazed hall with a canopy and a sign on its roof.
Prop Showroom(const PropStyle& style) {
  constexpr Vec2 kSize{38, 20};
  Prop hall;
  AddFrontage(hall, Vec3(0), kSize, Frontage::kLobby, 4, style.random);
  // The canopy is deeper than the hall by 6 and shifted by -2, so it juts out 5 in front and 1
  // behind.
  hall.Use(Finish::kPlain, Reach::kFar)
      .Box({0, kGroundFloorRise + 1, -2}, {kSize.x + 2, 2, kSize.y + 6}, style.color);
  hall.Box({0, kGroundFloorRise + 2.1f, -2}, {kSize.x + 2.6f, 0.3f, kSize.y + 6.6f}, kOffWhite);
  // The sign's backing ends at z = -13.3. The picture hangs 0.05 in front of that, as two faces in
  // one plane would flicker.
  hall.Block({0, kGroundFloorRise + 2, -13}, {12.6f, 6.5f, 0.6f}, kIron);
  hall.Use(Finish::kSign, Reach::kMiddle).Board({0, kGroundFloorRise + 5.3f, -13.35f}, {12, 6}, style.sign);
  hall.Pool({0, 0, -16}, 22, Lerp(style.color, kWhite, 0.5f).WithAlpha(0.4f));
  hall.AddSolid(Vec3(0), Raised(kSize, 6));
  return hall;
}

}  // namespace

// The map holds views of its keys, not copies. String literals last as long as the program, so the
// merged table may keep them.
PropKinds CityLandmarks() {
  return {{"spire", Spire}, {"bigWheel", BigWheel}, {"fountain", Fountain}, {"showroom", Showroom}};
}

}  // namespace kb::outdoors
