#include "art/car/car_model.h"

#include <cmath>

#include "art/car/car_body.h"
#include "art/car/wheels.h"
#include "art/shapes.h"

namespace kb {
namespace {

using Outline = CarShape::Outline;
using shape::Decal;
using shape::Place;

constexpr float kLayer = 0.003f;  // Metres between details that lie on one another.
constexpr Color kMattBlack = Color::Hex(0x121317);
constexpr Color kCharcoal = Color::Hex(0x33363D);
constexpr Color kPlateWhite = Color::Hex(0xF2F0E6);
const Mat4 kInPlace(1);

Outline Rectangle(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

Outline Stroke(Vec2 from, Vec2 to, float width) {
  const Vec2 side = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * width / 2.f;
  return {from - side, to - side, to + side, from + side};
}

Outline Circle(Vec2 centre, float radius) {
  constexpr int kSides = 10;
  Outline outline;
  for (int i = 0; i < kSides; ++i) {
    const float angle = 2 * kPi * i / kSides;
    outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return outline;
}

/// The smallest and the largest coordinates.
std::pair<Vec2, Vec2> Extent(const Outline& outline) {
  Vec2 min = outline.front(), max = min;
  for (Vec2 point : outline) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {min, max};
}

Outline Grown(Outline outline, float margin) {
  const auto [min, max] = Extent(outline);
  const Vec2 centre = (min + max) / 2.f;
  for (Vec2& point : outline) point += (point - centre) / (max - centre) * margin;
  return outline;
}

void AddOpening(CarModel& half, const MeshData& shell, const Outline& outline) {
  constexpr float kSlatPitch = 0.055f;
  const MeshData opening = Decal(shell, shape::kFromFront, outline, kLayer);
  half.trim.Append(opening, kInPlace, kMattBlack);
  const auto [min, max] = Extent(outline);
  for (float y = min.y + kSlatPitch; y < max.y - 0.02f; y += kSlatPitch) {
    half.trim.Append(Decal(opening, shape::kFromFront, Rectangle({min.x, y}, {max.x, y + 0.012f}), kLayer),
                     kInPlace, kCharcoal);
  }
}

/// A number plate on the end that `facing` (1 or -1) points to, with dark blocks for its characters.
void AddPlate(CarModel& half, const CarShape& car, float height, float facing) {
  const float z = facing * (car.length / 2 - 0.02f);
  half.trim.Append(shape::Box({0.2f, 0.1f, 0.04f}), Place({0.1f, height, z}), kPlateWhite);
  for (float x : {0.045f, 0.095f, 0.145f}) {
    half.trim.Append(shape::Panel({x, height, z + facing * 0.023f}, {-facing * 0.03f, 0, 0}, {0, 0.055f, 0}),
                     kInPlace, kCharcoal);
  }
}

void AddFace(CarModel& half, const CarShape& car, const MeshData& shell) {
  AddOpening(half, shell, car.grille);
  AddOpening(half, shell, car.intake);
  AddPlate(half, car, Extent(car.grille).first.y + 0.09f, 1);

  // Two round lenses and a light strip in a dark glass housing.
  half.windows.Append(Decal(shell, shape::kFromFront, Grown(car.headLamp, 0.012f), kLayer), kInPlace,
                      kCharcoal);
  const MeshData lamp = Decal(shell, shape::kFromFront, car.headLamp, 2 * kLayer);
  const auto [min, max] = Extent(car.headLamp);
  for (Vec2 at : {Vec2(0.4f, 0.42f), Vec2(0.7f, 0.52f)}) {
    half.headLamps.Append(
        Decal(lamp, shape::kFromFront, Circle(glm::mix(min, max, at), (max.y - min.y) * 0.24f), 0));
  }
  for (int edge = 0; edge < 3; ++edge) {
    half.headLamps.Append(
        Decal(lamp, shape::kFromFront, Stroke(car.headLamp[edge], car.headLamp[edge + 1], 0.028f), 0));
  }
}

void AddTail(CarModel& half, const CarShape& car, const MeshData& shell) {
  half.trim.Append(Decal(shell, shape::kFromBehind, Grown(car.tailLamp, 0.014f), kLayer), kInPlace,
                   kMattBlack);
  half.brakeLamps.Append(Decal(shell, shape::kFromBehind, car.tailLamp, 2 * kLayer));
  const float sill = car.sillHeight;
  const Outline diffuser{
      {0, sill}, {car.width * 0.42f, sill}, {car.width * 0.36f, sill + 0.22f}, {0, sill + 0.22f}};
  half.trim.Append(Decal(shell, shape::kFromBehind, diffuser, kLayer), kInPlace, kMattBlack);
  AddPlate(half, car, sill + 0.4f, -1);

  const Mat4 exhaust = Place({car.width * 0.26f, sill + 0.11f, 0.12f - car.length / 2}, {-90, 0, 0});
  half.chrome.Append(shape::Lathe({{0.052f, 0}, {0.052f, 0.13f}, {0.04f, 0.13f}}, 10), exhaust);
  half.trim.Append(shape::Lathe({{0.042f, 0.128f}, {0, 0.128f}}, 10), exhaust, kMattBlack);
}

void AddSide(CarModel& half, const CarShape& car, const MeshData& shell) {
  const float front = car.wheels.frontZ - ArchRadius(car) - 0.16f;
  const float rear = glm::mix(car.cabin.frontZ, car.cabin.rearZ, 0.57f);
  const float bottom = car.sillHeight + 0.13f;
  const float top = DeckHeight(car, car.cabin.width / 2, rear);
  const Vec2 door[] = {{front - 0.04f, top},  {front, bottom + 0.3f}, {front - 0.03f, bottom},
                       {rear + 0.2f, bottom}, {rear, bottom + 0.3f},  {rear, top}};
  for (std::size_t i = 0; i + 1 < std::size(door); ++i) {
    half.trim.Append(Decal(shell, shape::kFromRight, Stroke(door[i], door[i + 1], 0.009f), kLayer), kInPlace,
                     kMattBlack);
  }
  const Vec2 handle(rear + 0.1f, top - 0.18f);
  half.trim.Append(
      Decal(shell, shape::kFromRight, Stroke(handle, handle + Vec2(0.17f, 0), 0.03f), 2 * kLayer), kInPlace,
      kMattBlack);

  const float mirrorZ = glm::mix(car.cabin.frontZ, car.cabin.rearZ, 0.2f);
  const Vec3 mirror(car.cabin.width / 2 + 0.14f, DeckHeight(car, car.cabin.width / 2, mirrorZ) + 0.1f,
                    mirrorZ);
  half.body.Append(shape::Sphere(10), Place(mirror, {0, 15, 6}, {0.11f, 0.062f, 0.06f}));
  half.chrome.Append(shape::Sphere(6),
                     Place(mirror - Vec3(0.008f, 0, 0.035f), {0, 15, 6}, {0.088f, 0.048f, 0.03f}));
  half.trim.Append(shape::Box({0.17f, 0.025f, 0.05f}), Place(mirror - Vec3(0.1f, 0.06f, 0), {0, 0, 28}),
                   kMattBlack);
}

/// Splitter, skirts and floor: a dark band that follows the body's lower edge and sits it on the road.
void AddUnderside(CarModel& half, const CarShape& car, const MeshData& shell) {
  const Outline band = Rectangle({-car.length, 0}, {car.length, car.sillHeight + 0.055f});
  half.trim.Append(Decal(shell, shape::kFromRight, band, 4 * kLayer), kInPlace, kMattBlack);
  const float halfWidth = car.width / 2 - car.wheels.width - 0.06f;
  const float height = car.wheels.radius + ArchRadius(car) - car.sillHeight;
  const float length = car.wheels.frontZ - car.wheels.rearZ + 2 * ArchRadius(car);
  const float middle = (car.wheels.frontZ + car.wheels.rearZ) / 2;
  half.trim.Append(shape::Box({halfWidth, height, length}),
                   Place({halfWidth / 2, car.sillHeight + height / 2 - 0.02f, middle}), kMattBlack);
  half.trim.Append(shape::Box({car.width * 0.46f, 0.04f, length - 4 * ArchRadius(car)}),
                   Place({car.width * 0.23f, car.sillHeight, middle}), kMattBlack);
}

void AddSpoiler(CarModel& half, const CarShape& car) {
  const float z = 0.27f - car.length / 2;
  const float deck = DeckHeight(car, 0, z);
  const float span = car.width * 0.43f;
  half.spoiler.Append(shape::BevelledBox({span + 0.02f, 0.035f, 0.28f}, 0.015f),
                      Place({span / 2 - 0.01f, deck + car.spoilerHeight, z - 0.04f}, {9, 0, 0}));
  half.spoiler.Append(shape::BevelledBox({0.024f, 0.11f, 0.32f}, 0.01f),
                      Place({span, deck + car.spoilerHeight + 0.01f, z - 0.04f}, {9, 0, 0}));
  half.trim.Append(shape::Box({0.03f, car.spoilerHeight + 0.06f, 0.1f}),
                   Place({span * 0.6f, deck + car.spoilerHeight / 2 - 0.04f, z}, {-14, 0, 0}), kMattBlack);
}

}  // namespace

CarModel MakeCarModel(const CarShape& car) {
  const BodyHalf body = MakeBodyHalf(car);
  const CabinHalf cabin = MakeCabinHalf(car);

  CarModel model;
  model.body = body.shell;
  model.body.Append(body.lips);
  model.body.Append(cabin.pillars);
  model.roof = cabin.roof;
  model.windows = cabin.glass;
  model.trim.Append(cabin.seals, kInPlace, kMattBlack);
  model.trim.Append(body.wells, kInPlace, kMattBlack);
  AddFace(model, car, body.shell);
  AddTail(model, car, body.shell);
  AddSide(model, car, body.shell);
  AddUnderside(model, car, body.shell);
  if (car.spoilerHeight > 0) AddSpoiler(model, car);
  for (MeshData* half : {&model.body, &model.roof, &model.spoiler, &model.windows, &model.trim, &model.chrome,
                         &model.headLamps, &model.brakeLamps}) {
    *half = shape::Mirrored(*half);
  }

  model.caliper = MakeCaliper();
  model.wheelRadius = car.wheels.radius;
  model.wheelScale = car.wheels.radius / kTyreRadius;
  const float end = car.length / 2;
  model.lamps = {{0.62f, 0.65f, end - 0.15f},
                 {0.6f, 0.8f, -end},
                 {0.4f, 0.8f, -end},
                 {0.8f, 0.65f, end - 0.3f},
                 {0.8f, 0.8f, 0.1f - end}};
  model.exhausts = {{-0.49f, 0.28f, -end}, {0.49f, 0.28f, -end}};
  model.driverEye = {-0.35f, car.cabin.roofHeight - 0.2f, -0.25f};
  model.hoodEye = {0, 1.2f, car.cabin.frontZ};
  model.collider = {{-car.width / 2, car.sillHeight, -end}, {car.width / 2, car.cabin.roofHeight, end}};
  const float x = (car.width - car.wheels.width) / 2 + 0.005f;
  const float y = car.wheels.radius;
  model.wheelCentres = {Vec3(-x, y, car.wheels.frontZ), Vec3(x, y, car.wheels.frontZ),
                        Vec3(-x, y, car.wheels.rearZ), Vec3(x, y, car.wheels.rearZ)};
  return model;
}

SimpleCarModel MakeSimpleCarModel(const CarShape& car) {
  SimpleCarModel model;
  model.paint.Append(shape::BevelledBox({car.width - 0.1f, 0.7f, car.length}, 0.15f), Place({0, 0.58f, 0}));
  model.details.Append(shape::BevelledBox({car.cabin.roofWidth, 0.6f, 2}, 0.2f), Place({0, 1.1f, -0.3f}),
                       kCharcoal);
  MeshData wheels;
  for (float z : {car.wheels.frontZ, car.wheels.rearZ})
    wheels.Append(MakeSimpleWheel(), Place({(kTyreWidth - car.width) / 2, kTyreRadius, z}));
  model.details.Append(shape::Mirrored(wheels));
  return model;
}

}  // namespace kb
