/*
 * Builds the parts bolted to a car or standing inside it and appends them to the CarModel's
 * meshes. Functions given `half` model the right side and count on a later mirroring, so what
 * crosses the middle must stop at x = 0; those given `whole` put things in their final place.
 * Parts that must meet the nose or tail find it with PointOnEnd, while scoops and seats take their
 * heights from DeckHeight or RoofHeight.
 */
#include "art/car/car_fittings.h"

#include "art/car/wheels.h"

namespace kb {
namespace {

using shape::Lathe;
using shape::Place;
using Side = CarShape::Side;

constexpr Vec3 kFacingBack{-90, 0, 0};  // For what was turned on the lathe face up.

/// An aerofoil's section, round from its trailing edge: (fraction of the chord forwards, of the thickness
/// up).
constexpr Vec2 kAerofoil[] = {{-0.5f, 0.3f}, {-0.5f, -0.1f}, {0.1f, -0.6f}, {0.5f, 0}, {0.25f, 0.4f}};

// Lofts the right half of the blade round the origin, from the middle to the tip. `out` is a
// fraction of the half span, and its cube scales the tip's offset: 9% of it at 0.45 but 47% at
// 0.78, so the bend gathers near the end.
MeshData MakeBlade(const CarShape::Spoiler& spoiler, CarDetail detail) {
  constexpr float kThickness = 0.045f;
  // A lip follows the round of the body that it sits on; a wing is nearly straight.
  const Vec3 tipOffset = spoiler.legs > 0 ? Vec3(0, 0, 0.04f) : Vec3(0, -0.035f, 0.09f);
  shape::Rows rows;
  const auto addSection = [&](float out, float size) {
    auto& row = rows.emplace_back();
    for (const Vec2& point : kAerofoil) {
      const Vec3 section =
          FromEuler({spoiler.tilt, 0, 0}) * Vec3(0, point.y * kThickness, point.x * spoiler.chord);
      row.push_back(kRight * (out * spoiler.span / 2) + tipOffset * (out * out * out) + section * size);
    }
  };
  addSection(0, 1);
  if (detail == CarDetail::kFull) {
    for (float out : {0.45f, 0.78f}) addSection(out, 1);
  }
  addSection(0.99f, 1);
  // A section of no size draws the loft to a point, which closes the tip.
  addSection(1, 0);
  MeshData blade = InsideOut(shape::Loft(rows, true));
  // The first section lies in the middle plane. Without a sideways part in its normals, the
  // mirrored half joins on with no crease in the shading. This relies on Loft storing the first
  // row's points first.
  for (std::size_t i = 0; i < std::size(kAerofoil); ++i)
    blade.vertices[i].normal = glm::normalize(blade.vertices[i].normal * Vec3(0, 1, 1));
  return blade;
}

/// The strokes of one character, a unit high, round the origin, facing -z.
MeshData PlateCharacter(char character) {
  // Bits, from the lowest: top, upper right, lower right, bottom, lower left, upper left, middle.
  constexpr std::uint8_t kStrokes[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F,
                                       0x77, 0x39, 0x79, 0x71, 0x76, 0x38, 0x73, 0x3E, 0};
  // A character's position in kPlateCharacters picks its entry, so the two lists must change
  // together, and a plate's text must keep to those characters.
  static_assert(std::size(kStrokes) == kPlateCharacters.size());
  constexpr Vec2 kCentres[] = {{0, 0.5f},        {0.25f, 0.25f},  {0.25f, -0.25f}, {0, -0.5f},
                               {-0.25f, -0.25f}, {-0.25f, 0.25f}, {0, 0}};
  constexpr float kLong = 0.68f, kThin = 0.18f;
  MeshData strokes;
  for (int i = 0; i < 7; ++i) {
    if (!(kStrokes[kPlateCharacters.find(character)] >> i & 1)) continue;
    const bool level = kCentres[i].x == 0;
    strokes.Append(
        shape::Panel({kCentres[i], 0}, kRight * (level ? kLong : kThin), kUp * (level ? kThin : kLong)));
  }
  return strokes;
}

/// Round the origin, facing -z.
MeshData MakePlate(std::string_view text, CarDetail detail) {
  constexpr Vec2 kSize{0.42f, 0.11f};
  constexpr float kLetterHeight = 0.058f, kLetterPitch = 0.058f;
  MeshData plate;
  // The layers face -z and stand 3 mm apart: frame at -0.019, plate at -0.022, letters at -0.025.
  // The frame also runs back to 0.051, which fills the gap behind a plate on a sloping end.
  plate.Append(shape::Panel({0, 0, -0.022f}, kRight * kSize.x, kUp * kSize.y), Mat4(1), Color::Hex(0xF2F0E6));
  if (detail == CarDetail::kSimple) return plate;
  plate.Append(shape::Box({kSize + 0.02f, 0.07f}), Place({0, 0, 0.016f}), kCarBlack);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const float x = (i - (text.size() - 1) / 2.f) * kLetterPitch;
    plate.Append(PlateCharacter(text[i]), Place({x, 0, -0.025f}, Vec3(0), Vec3(kLetterHeight)),
                 Color::Hex(0x4A5060));
  }
  return plate;
}

}  // namespace

void AddBlocks(CarModel& half, const CarShape& car, CarDetail detail) {
  const bool full = detail == CarDetail::kFull;
  for (const CarShape::Block& block : car.blocks) {
    if (!full && !block.bold) continue;
    MeshData box =
        full && block.bevel > 0 ? shape::BevelledBox(block.size, block.bevel) : shape::Box(block.size);
    // A block centred anywhere else stays whole and gets a twin from the mirror. This cut comes
    // before the block is turned, so its face stays in the middle plane as long as the block tilts
    // about x alone.
    if (block.centre.x == 0) {
      // Its left half is flattened into the middle, to come back in the mirror.
      for (Vertex& vertex : box.vertices) vertex.position.x = std::max(0.f, vertex.position.x);
      shape::DropEmptyTriangles(box);
    }
    MeshFor(half, block.finish).Append(box, Place(block.centre, block.euler), block.colour);
  }
}

void AddSpoiler(CarModel& half, const CarShape& car, CarDetail detail) {
  if (!car.spoiler || (detail == CarDetail::kSimple && car.spoiler->legs == 0)) return;
  const CarShape::Spoiler& spoiler = *car.spoiler;
  const Vec3 centre(0, spoiler.height, spoiler.z);
  half.spoiler.Append(MakeBlade(spoiler, detail), Place(centre));
  if (spoiler.legs == 0) return;
  // The leg leans back as it rises, so its middle is set forward to bring its top under the blade.
  // With legs of 0.2, the middle is 0.05 ahead of the blade's centre and the top about 0.012.
  half.chrome.Append(
      shape::Box({0.03f, spoiler.legs * 1.1f, 0.4f * spoiler.chord}),
      Place(centre + Vec3(0.29f * spoiler.span, -spoiler.legs / 2 - 0.03f, 0.25f * spoiler.legs),
            {-20, 0, 0}),
      kCarBlack);
  if (detail == CarDetail::kSimple) return;
  half.chrome.Append(shape::BevelledBox({0.022f, 0.4f * spoiler.chord, 1.15f * spoiler.chord}, 0.01f),
                     Place(centre + Vec3(spoiler.span / 2, 0, 0.03f), {spoiler.tilt, 0, 0}), kCarBlack);
}

void AddScoop(MeshData& painted, MeshData& trim, const CarShape::Scoop& scoop,
              const std::function<float(float, float)>& height) {
  // Half an arch, from the middle outwards. The last point is negative so that the side sinks into
  // the surface: a cowl 0.1 high goes 0.02 deep.
  constexpr Vec2 kArch[] = {{0, 1}, {0.72f, 0.95f}, {0.92f, 0.6f}, {1, -0.2f}};
  constexpr float kNarrowestMouth = 0.1f;
  const bool isFin = scoop.size.x < kNarrowestMouth;
  const auto section = [&](float back, float width, float rise) {
    std::vector<Vec3> row;
    const float z = scoop.z - back * scoop.size.z;
    for (const Vec2& point : kArch) {
      const float x = point.x * width * scoop.size.x / 2;
      row.emplace_back(x, height(x, z) + point.y * rise * scoop.size.y, z);
    }
    return row;
  };
  // A fin has no mouth: it rises from the surface, is highest at 0.8 of its length and runs out
  // again.
  if (isFin) {
    painted.Append(shape::Loft({section(0, 0.3f, 0), section(0.8f, 1, 1), section(1, 0.3f, 0)}, false));
    return;
  }
  painted.Append(shape::Loft({section(0, 1, 1), section(0.4f, 0.97f, 0.85f), section(1, 0.75f, 0)}, false));
  trim.Append(shape::Loft({section(0, 1, -0.2f), section(0, 1, 1)}, false), Mat4(1), kCarBlack);
}

void AddScoops(CarModel& half, const CarShape& car) {
  if (car.roofScoop)
    AddScoop(half.roofScoop, half.trim, *car.roofScoop, std::bind_front(RoofHeight, std::cref(car)));
  if (car.hoodScoop)
    AddScoop(half.hood, half.trim, *car.hoodScoop, std::bind_front(DeckHeight, std::cref(car)));
}

void AddMirror(CarModel& half, Vec3 foot) {
  // The inner Place stretches the bowl in the lathe's own axes and then lays it over, so 0.1 sets
  // its depth and 0.064 its height. The outer one aims it and moves it out from the foot.
  const Mat4 housing = Place(foot + Vec3(0.16f, 0.07f, -0.04f), {0, 14, 5}) *
                       Place(Vec3(0), kFacingBack, {0.11f, 0.1f, 0.064f});
  half.body.Append(Lathe({{0, -0.9f}, {0.7f, -0.65f}, {1, -0.15f}, {0.95f, 0.05f}}, 8), housing);
  half.chrome.Append(Lathe({{0.95f, 0.05f}, {0, 0.05f}}, 8), housing, Color::Hex(0x6C7A8C));
  half.trim.Append(shape::Box({0.15f, 0.025f, 0.055f}), Place(foot + Vec3(0.04f, 0.01f, 0), {0, 0, 22}),
                   kCarBlack);
}

void AddExhausts(CarModel& half, const CarShape& car, const BodyHalf& body) {
  for (const Vec3& pipe : car.exhausts) {
    // `pipe.z` is the pipe's radius, not a position. The tail is probed level with the pipe's top,
    // but no lower than this, since a probe that misses the tail falls back on the car's full
    // length.
    const float lowest = car.sillHeight + car.tail.lift + 0.01f;
    const float z = PointOnEnd(car, body, Side::kRear, {pipe.x, std::max(pipe.y + pipe.z, lowest)}).z - 0.04f;
    const Vec3 mouth(pipe.x, pipe.y, z);
    const Mat4 place = Place(mouth, kFacingBack);
    half.chrome.Append(Lathe({{pipe.z, -0.2f}, {pipe.z, 0}, {0.76f * pipe.z, 0}}, 10), place);
    half.trim.Append(Lathe({{0.76f * pipe.z, 0}, {0, -0.01f}}, 10), place, kBlack);
    half.exhausts.push_back(mouth);
  }
}

// Run this once on a mesh, since the shade is multiplied into the colours already there.
void FinishPaint(MeshData& mesh, const CarShape& car) {
  constexpr float kShoulder = 0.55f;  // Of the way up the vinyl.
  const float belt = DeckHeight(car, car.width / 2, 0);
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 at = vertex.position;
    const float rise = InverseLerp(car.sillHeight, belt, at.y);
    const float across = std::abs(at.x) / (car.width / 2 - car.flare);
    // Low down, the flank's part of the picture runs on round the corners.
    const float onFlank = glm::smoothstep(0.7f, 0.93f, across + 0.2f * InverseLerp(0.9f, 0.6f, rise));
    // Over the top, the picture's height falls from 1 in the middle to 0.55 at the side; up the
    // flank it climbs from 0 at the sill to 0.55 at the belt. The two agree at the shoulder, so
    // the picture has no jump there.
    const float up = glm::mix(1 - (1 - kShoulder) * across, kShoulder * rise, onFlank);
    vertex.uv = glm::clamp(Vec2(0.5f - at.z / car.length, 1 - up), 0.01f, 0.99f);
    const float shade = Lerp(0.78f, 1.f, rise * 1.8f);
    vertex.color = {vertex.color.r * shade, vertex.color.g * shade, vertex.color.b * shade};
  }
}

void AddPlates(CarModel& whole, const CarShape& car, const BodyHalf& body, CarDetail detail) {
  const MeshData plate = MakePlate(car.plate, detail);
  for (Side side : {Side::kFront, Side::kRear}) {
    const bool front = side == Side::kFront;
    const float y = (front ? car.nose : car.tail).plateHeight;
    // Probing near the plate's top and bottom edges and keeping the further point stops a sloping
    // end from swallowing either edge.
    float reach = 0;
    for (float edge : {-0.05f, 0.05f})
      reach = std::max(reach, std::abs(PointOnEnd(car, body, side, {0.01f, y + edge}).z));
    for (const CarShape::Block& block : car.blocks) {
      const bool isBumper = block.centre.x == 0 && (block.centre.z > 0) == front &&
                            std::abs(block.centre.y - y) < block.size.y / 2;
      // This must match what AddBlocks leaves out, or the plate would float in front of a bumper
      // that isn't there. A bumper centred at 2.1 and 0.2 deep puts the plate at 2.2.
      if (isBumper && (block.bold || detail == CarDetail::kFull))
        reach = std::max(reach, std::abs(block.centre.z) + block.size.z / 2);
    }
    whole.trim.Append(plate, Place({0, y, front ? reach : -reach}, {0, front ? 180 : 0, 0}));
  }
}

void AddSpareWheel(CarModel& whole, const CarShape& car, const BodyHalf& body, CarDetail detail) {
  if (!car.spareWheelHeight) return;
  // The wheel's middle is half a tyre's width behind the tail, less 3 cm by which the tyre sinks
  // in.
  const float z =
      PointOnEnd(car, body, Side::kRear, {0.01f, *car.spareWheelHeight}).z - kTyreWidth / 2 + 0.03f;
  const Mat4 place = Place({0, *car.spareWheelHeight, z}, {0, -90, 0});
  if (detail == CarDetail::kSimple) return whole.trim.Append(MakeSimpleWheel(), place);
  const float scale = RimScaleFor(kTyreIds[4]);
  whole.trim.Append(MakeTyre(kTyreIds[4]), place);
  whole.chrome.Append(MakeRim(kRimIds[1]), place * Place(Vec3(0), Vec3(0), {1, scale, scale}));
}

void AddFurniture(CarModel& whole, const CarShape& car) {
  constexpr Color kCloth = Color::Hex(0x666B78);
  const Vec3 eye = whole.driverEye;
  const float belt = DeckHeight(car, eye.x, eye.z);
  // With the belt at 0.9 and the eye at 1.2 this gives 1.062. The backrest's top and the
  // headrest's bottom are both set at that height.
  const float shoulders = glm::mix(belt, eye.y, 0.54f);
  const float seatZ = car.cabin.roof.frontZ - 0.65f;
  MeshData seat;
  seat.Append(shape::BevelledBox({0.42f, 0.4f, 0.13f}, 0.06f),
              Place({eye.x, shoulders - 0.2f, seatZ}, {-12, 0, 0}), kCloth);
  seat.Append(shape::BevelledBox({0.21f, 0.15f, 0.1f}, 0.045f),
              Place({eye.x, shoulders + 0.075f, seatZ - 0.05f}), kCloth);
  whole.interior.Append(shape::Mirrored(seat));

  // The second limit keeps the wheel behind the windscreen when the eye is far forward.
  const Vec3 hub(eye.x, belt - 0.06f, std::min(eye.z + 0.7f, car.cabin.foot.frontZ - 0.39f));
  const Mat4 wheel = Place(hub, {-70, 0, 0});
  whole.interior.Append(Lathe({{0.145f, 0}, {0.18f, -0.015f}, {0.165f, 0.02f}, {0.145f, 0}}, 16), wheel,
                        kCarBlack);
}

}  // namespace kb
