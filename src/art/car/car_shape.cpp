#include "art/car/car_shape.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"

namespace kb {
namespace {

std::vector<Vec2> ReadPoints(const AssetValue& list, std::size_t atLeast) {
  std::vector<Vec2> points;
  for (const AssetValue& item : list.Items()) points.push_back(item.AsVec2());
  if (points.size() < atLeast) list.Fail(fmt::format("needs at least {} points", atLeast));
  return points;
}

std::vector<Vec2> ReadProfile(const AssetValue& list) {
  std::vector<Vec2> profile = ReadPoints(list, 2);
  if (std::ranges::adjacent_find(profile, std::greater_equal(), &Vec2::x) != profile.end()) {
    list.Fail("must run from tail to nose");
  }
  return profile;
}

CarShape::Wheels ReadWheels(const AssetValue& wheels, float halfLength) {
  const float radius = wheels["radius"].Float(0.2f, 0.6f);
  const float farthest = halfLength - radius - 0.2f;  // Leaves room for a bumper beyond the arch.
  const int spokes = wheels["spokes"].Int();
  if (spokes < 3 || spokes > 12) wheels["spokes"].Fail("must be from 3 to 12");
  return {.radius = radius,
          .width = wheels["width"].Float(0.15f, 0.45f),
          .frontZ = wheels["frontZ"].Float(2 * radius, farthest),
          .rearZ = wheels["rearZ"].Float(-farthest, -2 * radius),
          .spokes = spokes};
}

CarShape::Cabin ReadCabin(const AssetValue& value, float halfLength, float bodyWidth) {
  CarShape::Cabin cabin;
  cabin.frontZ = value["frontZ"].Float(0, halfLength);
  cabin.rearZ = value["rearZ"].Float(-halfLength, 0);
  cabin.width = value["width"].Float(1, bodyWidth);
  cabin.roofFrontZ = value["roofFrontZ"].Float(cabin.rearZ, cabin.frontZ);
  cabin.roofRearZ = value["roofRearZ"].Float(cabin.rearZ, cabin.roofFrontZ);
  cabin.roofWidth = value["roofWidth"].Float(0.5f, cabin.width);
  cabin.roofHeight = value["roofHeight"].Float(0.9f, 2.6f);
  return cabin;
}

}  // namespace

CarShape ReadCarShape(const AssetValue& file) {
  constexpr std::size_t kOutlineCorners = 4;
  CarShape car;
  car.paint = file["paint"].AsColor();
  car.length = file["length"].Float(3, 7);
  car.width = file["width"].Float(1.4f, 2.5f);
  car.sillHeight = file["sillHeight"].Float(0.08f, 0.5f);
  car.profile = ReadProfile(file["profile"]);
  car.wheels = ReadWheels(file["wheels"], car.length / 2);
  car.cabin = ReadCabin(file["cabin"], car.length / 2, car.width);
  car.spoilerHeight = file["spoilerHeight"].Float(0, 0.5f);
  car.stripeWidth = file["stripeWidth"].Float(0, 0.4f);
  car.headLamp = ReadPoints(file["headLamp"], kOutlineCorners);
  car.tailLamp = ReadPoints(file["tailLamp"], kOutlineCorners);
  car.grille = ReadPoints(file["grille"], kOutlineCorners);
  car.intake = ReadPoints(file["intake"], kOutlineCorners);
  return car;
}

CarShape LoadCarShape(std::string_view id) {
  return ReadCarShape(AssetValue::Load(fmt::format("cars/{}.json", id)));
}

}  // namespace kb
