/*
 * Builds the right half of a car from its CarShape, mirrors it into a whole, and works out the
 * points where things are fitted. Assemble does this for both public functions: each Add step
 * appends to the mesh of its material, painted meshes are finished, and then everything is
 * mirrored. Plates and the spare wheel come after the mirroring. MakeSimpleCarModel then folds the
 * separate meshes into three, writing into the vertices the colours that materials would give.
 */
#include "art/car/car_model.h"

#include "art/car/car_fittings.h"
#include "art/car/outline.h"
#include "art/car/wheels.h"

namespace kb {
namespace {

using Finish = CarShape::Finish;
using Side = CarShape::Side;
using shape::Place;

const Mat4 kInPlace(1);
constexpr Color kPlastic = Color::Hex(0x24262C);
constexpr Color kLining = Color::Hex(0x2B2E35);

/// The middle of the first lamp of a kind on an end.
Vec3 LampPlace(const CarShape& car, const BodyHalf& body, Side side, Finish finish) {
  // Takes the first match in file order, so with several lamps of a kind the order of the marks
  // decides the anchor.
  const auto lamp = std::ranges::find_if(
      car.marks, [&](const CarShape::Mark& mark) { return mark.side == side && mark.finish == finish; });
  // A car without such a lamp still gets an anchor: on a body 1.8 wide it is at x = 0.63, 0.7
  // above the ground.
  const Vec2 usual(0.35f * car.width, 0.7f);
  return PointOnEnd(car, body, side,
                    lamp == car.marks.end() ? usual : outline::Extent(lamp->outline).Centre());
}

void SetAnchors(CarModel& model, const CarShape& car, const BodyHalf& body) {
  const CarShape::Wheels& wheels = car.wheels;
  model.wheelRadius = wheels.radius;
  model.wheelScale = wheels.radius / kTyreRadius;
  const float x = WheelX(car);
  model.wheelCentres = {Vec3(-x, wheels.radius, wheels.frontZ), Vec3(x, wheels.radius, wheels.frontZ),
                        Vec3(-x, wheels.radius, wheels.rearZ), Vec3(x, wheels.radius, wheels.rearZ)};
  model.lamps = {.head = LampPlace(car, body, Side::kFront, Finish::kHeadLamp),
                 .brake = LampPlace(car, body, Side::kRear, Finish::kBrakeLamp),
                 .reverse = LampPlace(car, body, Side::kRear, Finish::kReverseLamp),
                 .frontIndicator = LampPlace(car, body, Side::kFront, Finish::kIndicator),
                 .rearIndicator = LampPlace(car, body, Side::kRear, Finish::kIndicator)};
  const CarShape::Cabin& cabin = car.cabin;
  // Just far enough back for the roof's edge and the pillars to frame the view: less so under a low roof.
  const float belt = DeckHeight(car, 0, cabin.roof.frontZ);
  // With a roof at 1.4 and the belt at 0.9 the eye goes 0.35 behind the roof's front edge; more
  // headroom than 0.6 is capped at 0.45.
  const float setBack = std::min(cabin.height - belt - 0.15f, 0.45f);
  model.driverEye = {-0.25f * cabin.roof.width, (belt + cabin.height) / 2, cabin.roof.frontZ - setBack};
  // A fifth of the way up the windscreen's slope: between a foot at z = 0.9 and a roof edge at 0.3
  // this gives 0.78.
  model.hoodEye = {0, DeckHeight(car, 0, cabin.foot.frontZ) + 0.24f,
                   glm::mix(cabin.foot.frontZ, cabin.roof.frontZ, 0.2f)};
  model.collider = {{-car.width / 2, car.sillHeight, -car.length / 2},
                    {car.width / 2, cabin.height, car.length / 2}};
  model.endOutline = EndOutline(car);
}

void AddShell(CarModel& half, const CarShape& car, const BodyHalf& body, const CabinHalf& cabin) {
  for (const MeshData* panel : {&body.nose, &body.flank, &body.tail, &body.deck, &body.shade, &cabin.pillars})
    half.body.Append(*panel);
  // These four are assigned, not appended, so the shell must go in before any step that adds to
  // the hood, the roof or the glass.
  half.hood = body.hood;
  half.roof = cabin.roof;
  half.windscreen = cabin.windscreen;
  half.windows = cabin.windows;
  (car.clad ? half.trim : half.body).Append(body.lips, kInPlace, car.clad ? kPlastic : kWhite);
  half.trim.Append(body.skirt, kInPlace, kPlastic);
  half.trim.Append(body.bed, kInPlace, Color::Hex(0x3A3D45));
  half.trim.Append(body.underside, kInPlace, Color::Hex(0x0B0C0E));
  half.trim.Append(cabin.seals, kInPlace, kCarBlack);
}

// Expects each mesh to hold the right half only; a second call would double the geometry.
// Indicators are kept apart instead of joined, so that each side can flash alone.
void Mirror(CarModel& model) {
  for (MeshData* half : {&model.body, &model.hood, &model.roof, &model.spoiler, &model.roofScoop,
                         &model.windscreen, &model.windows, &model.headLamps, &model.brakeLamps,
                         &model.reverseLamps, &model.trim, &model.chrome, &model.interior}) {
    *half = shape::Mirrored(*half);
  }
  const Vec3 mirror(-1, 1, 1);
  model.leftIndicators.Append(model.rightIndicators, Place(Vec3(0), Vec3(0), mirror));
  // Loops over a copy, because push_back on the vector being walked would invalidate the
  // iterators.
  for (const Vec3& mouth : std::vector(model.exhausts)) model.exhausts.push_back(mouth * mirror);
}

CarModel Assemble(const CarShape& car, CarDetail detail) {
  const BodyHalf body = MakeBodyHalf(car, detail);
  const CabinHalf cabin = MakeCabinHalf(car, body, detail);
  CarModel model;
  SetAnchors(model, car, body);
  AddShell(model, car, body, cabin);
  AddMarks(model, car, body, cabin, detail);
  AddBlocks(model, car, detail);
  AddSpoiler(model, car, detail);
  if (detail == CarDetail::kFull) {
    AddSeams(model, car, body);
    AddScoops(model, car);
    AddMirror(model, cabin.mirrorFoot);
    AddExhausts(model, car, body);
    model.interior.Append(cabin.floor, kInPlace, kLining);
    // The shell's triangles face outwards, so the lining is made of copies turned to face the
    // driver.
    for (const MeshData* wall : {&cabin.pillars, &cabin.roof})
      model.interior.Append(InsideOut(*wall), kInPlace, kLining);
  }
  // Waits until the shell, marks, blocks, spoiler and scoops are in, so that one pass covers all
  // their paint.
  for (MeshData* painted : {&model.body, &model.hood, &model.roof, &model.spoiler, &model.roofScoop})
    FinishPaint(*painted, car);
  Mirror(model);
  // From here on the model is whole: whatever is added now gets no mirrored copy.
  AddPlates(model, car, body, detail);
  AddSpareWheel(model, car, body, detail);
  return model;
}

}  // namespace

CarModel MakeCarModel(const CarShape& car) {
  CarModel model = Assemble(car, CarDetail::kFull);
  AddFurniture(model, car);
  // Made outside Assemble because it is modelled round a wheel's centre, not in the car's place,
  // and must not be mirrored.
  model.caliper = MakeCaliper();
  return model;
}

// Indicators, reverse lamps and interior are not carried over, and the roof scoop is never built
// at this detail.
SimpleCarModel MakeSimpleCarModel(const CarShape& car) {
  const CarModel parts = Assemble(car, CarDetail::kSimple);
  SimpleCarModel model;
  for (const MeshData* painted : {&parts.body, &parts.hood, &parts.roof, &parts.spoiler})
    model.paint.Append(*painted);
  for (const MeshData* glass : {&parts.windscreen, &parts.windows})
    model.details.Append(*glass, kInPlace, Color::Hex(0x263850));
  for (const MeshData* coloured : {&parts.trim, &parts.chrome}) model.details.Append(*coloured);
  const MeshData wheel = MakeSimpleWheel();
  // One wheel mesh serves all four places; those at positive x are turned half round so that the
  // same face points outwards.
  for (const Vec3& centre : parts.wheelCentres)
    model.details.Append(wheel, Place(centre, {0, centre.x > 0 ? 180 : 0, 0}, Vec3(parts.wheelScale)));
  model.lamps.Append(parts.headLamps, kInPlace, Color::Hex(0xFFF8E0));
  model.lamps.Append(parts.brakeLamps, kInPlace, Color::Hex(0xE01E24));
  return model;
}

}  // namespace kb
