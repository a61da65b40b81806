// Aircraft and the buildings round them.

#include "art/shapes.h"
#include "art/world/buildings.h"
#include "art/world/picture_sheet.h"
#include "art/world/props/catalogue.h"

namespace kb::outdoors {
namespace {

using shape::Place;

/// The leading edge of a wing at one place, and its length from there to the rear.
struct Rib {
  Vec3 front;
  // Measured along +z, towards the tail.
  float chord;
};

/// A wing or fin, thickest along `thick`, a third of the way back.
MeshData Aerofoil(const Rib& root, const Rib& tip, Vec3 thick) {
  // Four points round the wing: front, one bulge, rear, other bulge. A chord of 8 is thickest 2.67
  // behind the front, with 0.48 to either side. Root and tip have the same points in the same
  // order, so the loft can join them.
  const auto section = [&](const Rib& rib) {
    const Vec3 spar = rib.front + kForward * (rib.chord / 3), bulge = thick * (rib.chord * 0.06f);
    return std::vector<Vec3>{rib.front, spar + bulge, rib.front + kForward * rib.chord, spar - bulge};
  };
  return shape::Faceted(shape::Loft({section(root), section(tip)}, true));
}

/// A profile turned round the z axis, from the nose back.
MeshData Tube(const std::vector<Vec2>& profile, int sides, Vec3 nose) {
  MeshData tube;
  // The quarter turn about x lays the profile's upright along +z, so a point's height becomes its
  // distance behind the nose: {1.8, 3.2} is a ring of radius 1.8, 3.2 back.
  tube.Append(shape::Lathe(profile, sides), Place(nose, {90, 0, 0}));
  return tube;
}

// Here `wheel` is the tyre's radius, and `height` is where the strut ends. The parts go into the
// coat that the plane has in use, so call Use first.
void AddUndercarriage(Prop& plane, Vec3 foot, float height, float wheel) {
  plane.Beam(foot + kUp * wheel, foot + kUp * height, wheel * 0.45f, kSteel);
  plane.Add(shape::Cylinder(wheel, wheel, wheel * 1.4f, 7),
            Place(foot + Vec3(wheel * 0.7f, wheel, 0), {0, 0, 90}), Color::Hex(0x23262E));
}

/// Its wings are high enough to drive under.
Prop Airliner(const PropStyle& style) {
  constexpr float kAxis = 4.6f;
  MeshData body =
      Tube({{0, 0}, {1.05f, 1.1f}, {1.8f, 3.2f}, {2.15f, 6.5f}, {2.15f, 27}, {1.5f, 34}, {0.3f, 40}}, 10,
           {0, kAxis, -20});
  for (Vertex& vertex : body.vertices) {
    // Colours the belly, below y = 3.3. This has to precede the bending below, which would lift
    // parts of the tail over that limit.
    if (vertex.position.y < kAxis - 1.3f) vertex.color = style.color;
    // Bends the straight tube: the tail rises behind z = 7, by 1.3 at its end at z = 20, and the
    // nose drops ahead of z = -14, by 0.72 at its tip at z = -20.
    vertex.position.y +=
        0.1f * std::max(vertex.position.z - 7, 0.f) - 0.12f * std::max(-14 - vertex.position.z, 0.f);
  }
  Prop plane;
  plane.Use(Finish::kGloss, Reach::kLong).Add(body);
  plane.Add(shape::Mirrored(Aerofoil({{1.5f, 3.6f, -5}, 8}, {{19, 5.2f, 4}, 1.8f}, kUp)), Mat4(1),
            Color::Hex(0xDDE2E8));
  plane.Add(shape::Mirrored(Aerofoil({{0.5f, 5.8f, 14.5f}, 4}, {{7, 6.4f, 18.5f}, 1.4f}, kUp)));
  // The fin's span runs up instead of sideways, so its thickness is given along -x. That keeps the
  // handedness of the wings, and with it the faces turned outwards.
  plane.Add(Aerofoil({{0, 6.3f, 11}, 7.5f}, {{0, 13.5f, 18}, 2.6f}, -kRight), Mat4(1), style.color);
  // The profile starts on the axis 0.5 behind the rim, which makes a hollow intake at the front of
  // each engine.
  plane.Add(
      shape::Mirrored(Tube({{0, 0.5f}, {1.05f, 0}, {1.15f, 1.6f}, {0.5f, 4.2f}}, 7, {6.5f, 2.7f, -5.6f})),
      Mat4(1), style.color);

  plane.Use(Finish::kPlain, Reach::kMiddle)
      .Box({0, kAxis + 0.62f, -17.2f}, {2.5f, 0.55f, 1.5f}, kDarkGlass, {-18, 0, 0});
  // From z = -13.5 to 7 the hull has one radius and no bend, so windows at a fixed x and height
  // fit it all the way.
  for (float z = -12.5f; z < 7; z += 1.3f)
    plane.Add(shape::Mirrored(shape::Panel({2.08f, kAxis + 0.4f, z}, kForward * 0.55f, kUp * 0.55f)), Mat4(1),
              kDarkGlass);
  for (const Vec3& foot : {Vec3(0, 0, -14), Vec3(-3.2f, 0, 1), Vec3(3.2f, 0, 1)}) {
    AddUndercarriage(plane, foot, 3.6f, 0.6f);
    // Each leg has its own narrow solid, which leaves room for a car between them.
    plane.AddSolid(foot, {0.9f, 3, 1.2f});
  }
  // This solid spans heights 2.5 to 6.7, so cars pass beneath the hull. The wings have none.
  plane.AddSolid({0, 2.5f, -1}, {4, 4.2f, 36});
  // The plane faces -z, so its own right is -x. Green goes there and red on the left, as on real
  // aircraft.
  plane.Halo({-19, 5.3f, 4}, 1, Color::Hex(0x4CFF9A));
  plane.Halo({19, 5.3f, 4}, 1, Color::Hex(0xFF3B30));
  return plane;
}

Prop LightPlane(const PropStyle& style) {
  Prop plane;
  plane.Use(Finish::kGloss, Reach::kMiddle)
      .Add(Tube({{0, 0}, {0.55f, 0.4f}, {0.75f, 2.6f}, {0.15f, 8}}, 7, {0, 1.45f, -3.5f}), Mat4(1),
           style.color);
  plane.Add(shape::Sphere(6), Place({0, 1.9f, -1.4f}, Vec3(0), {0.6f, 0.5f, 1.1f}), kDarkGlass);
  plane.Add(shape::Mirrored(Aerofoil({{0, 2.35f, -1.7f}, 1.7f}, {{5.5f, 2.5f, -1.5f}, 1.2f}, kUp)));
  plane.Add(shape::Mirrored(Aerofoil({{0, 1.55f, 3.4f}, 1.1f}, {{1.8f, 1.55f, 3.8f}, 0.7f}, kUp)));
  plane.Add(Aerofoil({{0, 1.5f, 3}, 1.5f}, {{0, 3.1f, 4}, 0.7f}, -kRight), Mat4(1), style.color);
  plane.Use(Finish::kPlain, Reach::kNear).Box({0, 1.45f, -3.5f}, {2, 0.16f, 0.05f}, kIron, {0, 0, 35});
  for (const Vec3& foot : {Vec3(0, 0, -2.6f), Vec3(-0.6f, 0, -0.7f), Vec3(0.6f, 0, -0.7f)})
    AddUndercarriage(plane, foot, 1.2f, 0.25f);
  // Covers the hull only. The wings reach 5.5 to each side with nothing to stop a car below them.
  plane.AddSolid(Vec3(0), {1.4f, 2.3f, 7});
  return plane;
}

/// A barrel vault, open at both ends to be driven through.
Prop Hangar(const PropStyle& style) {
  constexpr int kPanels = 10;
  constexpr float kHalfSpan = 22, kRise = 15, kHalfDepth = 20;
  // A point on half an ellipse: at scale 1, i = 0 is the left foot (-22, 0), i = 5 the crown (0,
  // 15) and i = 10 the right foot (22, 0). A scale of 0.88 gives the inner skin.
  const auto arch = [](int i, float scale, float z) {
    return Vec3(-kHalfSpan * scale * std::cos(kPi * i / kPanels), kRise * scale * std::sin(kPi * i / kPanels),
                z);
  };
  Prop hangar;
  for (int i = 0; i < kPanels; ++i) {
    hangar.Use(Finish::kPictured, Reach::kFar);
    const Rect ribs = PatternCell(Pattern::kRibs);
    hangar.Quad(arch(i + 1, 1, kHalfDepth), arch(i + 1, 1, -kHalfDepth), arch(i, 1, -kHalfDepth),
                arch(i, 1, kHalfDepth), kOffWhite, ribs);
    // The corners run the other way from the outer skin's, so this face looks into the hangar.
    hangar.Quad(arch(i, 0.88f, kHalfDepth), arch(i, 0.88f, -kHalfDepth), arch(i + 1, 0.88f, -kHalfDepth),
                arch(i + 1, 0.88f, kHalfDepth), kSteel, ribs);
    hangar.Use(Finish::kPlain, Reach::kFar);
    // This quad and the next close the gap between the two skins at the front and back ends.
    hangar.Quad(arch(i, 1, -kHalfDepth), arch(i + 1, 1, -kHalfDepth), arch(i + 1, 0.88f, -kHalfDepth),
                arch(i, 0.88f, -kHalfDepth), style.color);
    hangar.Quad(arch(i + 1, 1, kHalfDepth), arch(i, 1, kHalfDepth), arch(i, 0.88f, kHalfDepth),
                arch(i + 1, 0.88f, kHalfDepth), style.color);
  }
  for (const float side : {-1.f, 1.f})
    hangar.AddSolid({side * kHalfSpan * 0.93f, 0, 0}, {3, 7, 2 * kHalfDepth});
  hangar.Pool(Vec3(0), 24, Color::Hex(0xDCEBFF, 0.45f));
  for (const float z : {-12.f, 0.f, 12.f}) hangar.Halo({0, 12, z}, 1.6f, kWhite);
  return hangar;
}

/// A long glass hall under a roof of waves.
Prop Terminal(const PropStyle& style) {
  constexpr Vec2 kSize{136, 30};
  constexpr int kRoofSteps = 24;
  constexpr Color kRoofWhite{1.3f, 1.4f, 1.55f, 1};  // Over-bright, since it is mostly seen from below.
  Prop hall;
  AddFrontage(hall, Vec3(0), kSize, Frontage::kLobby, 4, style.random);
  // The returned height sets the roof, the sign's hall and the solid below, so the storeys must be
  // added first.
  const float eaves =
      AddStoreys(hall, kUp * kGroundFloorRise, kSize, 3, Storeys::kCurtain, kWhite, style.random);
  shape::Rows roof;
  // Rows run from x = 73 down to -73. With the points of each row going front, underside, back,
  // this direction turns the faces outwards.
  for (int i = kRoofSteps; i >= 0; --i) {
    const float x = (kSize.x + 10) * (i / float{kRoofSteps} - 0.5f), z = kSize.y / 2 + 5;
    // Three humps along the hall: i = 4 gives a crest 5.5 above the eaves and i = 8 a trough 1
    // above them.
    const float y = eaves + 1 + 4.5f * std::abs(std::sin(3 * kPi * i / kRoofSteps));
    roof.push_back({{x, y, -z}, {x, eaves - 0.4f, 4 - z}, {x, eaves - 0.4f, z - 4}, {x, y, z}});
  }
  hall.Use(Finish::kPlain, Reach::kFar).Add(shape::Faceted(shape::Loft(roof, true)), Mat4(1), kRoofWhite);
  // Raised serves here to make a size: 141 wide, 0.5 high and 35 deep, a band that juts out 2.5
  // all round.
  hall.Box({0, kGroundFloorRise, 0}, Raised(kSize + 5.f, 0.5f), style.color);
  Prop sign;
  sign.Use(Finish::kSign, Reach::kMiddle).Board({0, 9.3f, -kSize.y / 2 - 0.3f}, {16, 8}, style.sign);
  // The sign is built once for the front, and the half turn puts a second one on the back.
  for (const float yaw : {0.f, 180.f}) hall.Include(sign, Vec3(0), yaw);
  hall.AddSolid(Vec3(0), Raised(kSize, eaves));
  return hall;
}

Prop ControlTower(const PropStyle& style) {
  Prop tower;
  tower.Use(Finish::kPlain, Reach::kFar)
      .Turn(Vec3(0), {{5.5f, -0.3f}, {3.4f, 20}, {3.2f, 42}}, 10, kOffWhite);
  // Starts at the ring where the shaft ends, radius 3.2 at height 42. The glass then fills heights
  // 48.5 to 53, between this part and the roof, so a change to one height needs its neighbour
  // changed too.
  tower.Turn(Vec3(0), {{3.2f, 42}, {8, 47}, {8, 48.5f}, {0, 48.5f}}, 10, style.color);
  tower.Turn(Vec3(0), {{0, 53}, {9.2f, 53}, {9.2f, 54}, {1, 56}, {0.3f, 57}, {0, 68}}, 10, kOffWhite);
  tower.Use(Finish::kGloss, Reach::kFar).Turn(Vec3(0), {{7, 48.5f}, {8.4f, 53}}, 10, kDarkGlass);
  tower.Halo(kUp * 51.f, 15, Color::Hex(0x7DFFC4, 0.7f), Reach::kFar);
  tower.Halo(kUp * 67.f, 2.5f, Color::Hex(0xFF3B30), Reach::kFar);
  tower.AddSolid(Vec3(0), {8.5f, 48, 8.5f});
  return tower;
}

/// A tug and its three trolleys of cases.
Prop BaggageTrain(const PropStyle& style) {
  constexpr Color kCases[] = {kSignalRed, Color::Hex(0x2F8FE0), Color::Hex(0x2FBF9B), kTimber};
  constexpr float kPitch = 3.2f;
  Prop train;
  train.Use(Finish::kPlain, Reach::kMiddle).Block(kUp * 0.3f, {1.6f, 0.8f, 2.6f}, style.color);
  train.Block({0, 1.1f, 0.4f}, {1.4f, 0.8f, 1.2f}, kDarkGlass);
  train.Block({0, 1.9f, 0.4f}, {1.6f, 0.12f, 1.5f}, style.color);
  for (int i = 0; i < 4; ++i) {
    train.Use(Finish::kPlain, Reach::kNear);
    for (const float z : {-0.8f, 0.8f})
      train.Block({0, 0, i * kPitch + z}, {1.7f, 0.5f, 0.5f}, Color::Hex(0x23262E));
    // The first pass draws only the tug's wheels; the trolleys follow at z = 3.2, 6.4 and 9.6.
    if (i == 0) continue;
    train.Use(Finish::kPlain, Reach::kMiddle).Block({0, 0.5f, i * kPitch}, {1.6f, 0.15f, 2.7f}, kSteel);
    for (const float z : {-0.6f, 0.6f})
      train.Block({0, 0.65f, i * kPitch + z}, {1.3f, style.random.Range(0.5f, 1.1f), 1.1f},
                  PickFrom(kCases, style.random));
  }
  // One box for the whole train, centred at z = 4.8 and reaching from the tug's front at -1.3 to
  // 10.9.
  train.AddSolid({0, 0, 1.5f * kPitch}, {1.6f, 1.4f, 12.2f});
  return train;
}

Prop Windsock(const PropStyle&) {
  Prop sock;
  sock.Use(Finish::kPlain, Reach::kMiddle).Beam(Vec3(0), kUp * 7.f, 0.16f, kOffWhite);
  // Each ring starts at the radius where the last one ended, from 0.6 down to 0.2, so the five
  // join into one tapering sleeve 4 long.
  for (int i = 0; i < 5; ++i)
    sock.Add(Tube({{0.6f - 0.08f * i, 0}, {0.52f - 0.08f * i, 0.8f}}, 6, {0, 6.6f, 0.8f * i}), Mat4(1),
             i % 2 ? kOffWhite : Color::Hex(0xFF7A29));
  return sock;
}

Prop RunwayLight(const PropStyle& style) {
  Prop light;
  light.Use(Finish::kPlain, Reach::kNear)
      .Turn(Vec3(0), {{0.16f, 0}, {0.2f, 0.35f}, {0, 0.5f}}, 4, style.color);
  // Reaches far although the lamp's body is near, so that at night the row of lights shows from
  // where the lamps themselves are not drawn.
  light.Halo(kUp * 0.6f, 0.8f, style.color, Reach::kFar);
  light.Pool(Vec3(0), 4, style.color.WithAlpha(0.35f));
  return light;
}

}  // namespace

// Windsock takes a style it does not use so that it fits this table like the others. The makers
// are local to this file, so one left out of the table cannot be reached.
PropKinds AirportProps() {
  return {{"airliner", Airliner},         {"lightPlane", LightPlane},     {"hangar", Hangar},
          {"terminal", Terminal},         {"controlTower", ControlTower}, {"windsock", Windsock},
          {"baggageTrain", BaggageTrain}, {"runwayLight", RunwayLight}};
}

}  // namespace kb::outdoors
