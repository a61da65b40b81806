/*
 * Reads a car's JSON asset into a CarShape and rejects values that do not fit together.
 * ReadCarShape takes the length and width first, because the wheels, cabin and doors are checked
 * against them; inside the cabin, the roof is checked against the foot. Fields that may be left
 * out become zero, false, empty or a default colour, so later code needs no separate test for
 * them. Names in the file become enumeration values by their place in a table.
 */
#include "art/car/car_shape.h"

#include <fmt/format.h>

#include "art/car/outline.h"
#include "art/car/wheels.h"
#include "engine/assets/assets.h"

namespace kb {
namespace {

// In the order of their enumerations.
constexpr std::string_view kSides[] = {"front", "rear", "flank", "top"};
// Choice's result is cast straight to the enumeration, so a new finish needs its name at the same
// index: "head" is 3, as is kHeadLamp.
constexpr std::string_view kFinishes[] = {"paint", "trim", "chrome", "head", "brake", "reverse", "indicator"};

// Gives the index of the name. The return is reached only with a valid one, since Fail throws.
int Choice(const AssetValue& value, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, value.Text());
  if (found == names.end()) value.Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
  return found - names.begin();
}

// A value that is present must lie in 0 to max; an absent one is 0, which thus also means that the
// car lacks the feature.
float OrZero(const AssetValue& parent, std::string_view key, float max) {
  return parent.Has(key) ? parent[key].Float(0, max) : 0;
}

bool Flag(const AssetValue& parent, std::string_view key) { return parent.Has(key) && parent[key].Bool(); }

Color ColourOr(const AssetValue& parent, std::string_view key, Color fallback) {
  return parent.Has(key) ? parent[key].AsColor() : fallback;
}

/// An absent list is an empty one.
template <class Read>
auto List(const AssetValue& parent, std::string_view key, Read read) {
  // The element type is whatever `read` returns. Going through std::invoke lets callers pass a
  // member such as &AssetValue::AsVec2 as well as a function.
  std::vector<std::invoke_result_t<Read, AssetValue>> list;
  if (!parent.Has(key)) return list;
  for (const AssetValue& item : parent[key].Items()) list.push_back(std::invoke(read, item));
  return list;
}

std::vector<float> FrontToRear(const AssetValue& parent, std::string_view key, float rear, float front) {
  const auto list = List(parent, key, [=](const AssetValue& z) { return z.Float(rear, front); });
  // Front to rear means falling z. Equal neighbours pass: 1.2, 0.4, 0.4 is accepted, while 0.4,
  // 1.2 is not.
  if (!std::ranges::is_sorted(list, std::greater())) parent[key].Fail("must run from front to rear");
  return list;
}

// The x of each point is its z on the car. It must rise strictly, so two points at one z are
// refused, as is a profile of fewer than two points.
std::vector<Vec3> ReadProfile(const AssetValue& file) {
  const std::vector<Vec3> profile = List(file, "profile", &AssetValue::AsVec3);
  if (profile.size() < 2 ||
      std::ranges::adjacent_find(profile, std::greater_equal(), &Vec3::x) != profile.end())
    file["profile"].Fail("must run from tail to nose");
  return profile;
}

CarShape::Wheels ReadWheels(const AssetValue& wheels, float halfLength) {
  const float radius = wheels["radius"].Float(0.2f, 0.6f);
  // For a car 4.4 long on wheels of radius 0.32 this is 2.2 - 0.32 - 0.25 = 1.63, so the front
  // axle may stand from 0.64 to 1.63, and the rear one likewise behind the middle.
  const float farthest = halfLength - radius - 0.25f;  // Leaves room for a bumper beyond the arch.
  return {.radius = radius,
          .frontZ = wheels["frontZ"].Float(2 * radius, farthest),
          .rearZ = wheels["rearZ"].Float(-farthest, -2 * radius),
          .gap = wheels["gap"].Float(0.01f, 0.12f),
          .rim = std::string(kRimIds[Choice(wheels["rim"], kRimIds)]),
          .tyre = std::string(kTyreIds[Choice(wheels["tyre"], kTyreIds)])};
}

// Only the squareness and the plate's height have to be given.
CarShape::End ReadEnd(const AssetValue& end) {
  return {.squareness = end["squareness"].Float(2, 12),
          .taper = OrZero(end, "taper", 0.3f),
          .rake = OrZero(end, "rake", 0.4f),
          .bumper = OrZero(end, "bumper", 0.15f),
          .chin = OrZero(end, "chin", 0.3f),
          .lift = OrZero(end, "lift", 0.3f),
          .plateHeight = end["plate"].Float(0.15f, 1.5f)};
}

/// From [front z, rear z, width].
CarShape::Plan ReadPlan(const AssetValue& value, CarShape::Plan within) {
  // Each plan is held inside the one below it, body, foot, then roof. In a body 4.4 by 1.8, a foot
  // of [0.9, -1.5, 1.6] passes and is 2.4 long.
  const Vec3 numbers = value.AsVec3();
  if (numbers.x > within.frontZ || numbers.y < within.rearZ || numbers.z > within.width)
    value.Fail("must lie within what it stands on");
  if (numbers.x - numbers.y < 0.5f || numbers.z < 0.5f) value.Fail("must be at least 0.5 long and wide");
  return {numbers.x, numbers.y, numbers.z};
}

CarShape::Cabin ReadCabin(const AssetValue& value, CarShape::Plan body) {
  CarShape::Cabin cabin;
  // The foot must be read before the roof, which it bounds; likewise glassEnd and the roof come
  // before the posts, whose z must lie between them.
  cabin.foot = ReadPlan(value["foot"], body);
  cabin.roof = ReadPlan(value["roof"], cabin.foot);
  cabin.height = value["height"].Float(0.9f, 3.5f);
  cabin.sag = value["sag"].AsVec2();
  cabin.bow = value["bow"].Float(0, 0.6f);
  cabin.glassEnd = value["glassEnd"].AsVec2();
  cabin.posts = FrontToRear(value, "posts", cabin.glassEnd.x, cabin.roof.frontZ);
  return cabin;
}

CarShape::Spoiler ReadSpoiler(const AssetValue& value) {
  return {.height = value["height"].Float(0.5f, 3),
          .z = value["z"].Float(),
          .span = value["span"].Float(0.5f, 2.5f),
          .chord = value["chord"].Float(0.05f, 0.6f),
          .tilt = value["tilt"].Float(-45, 60),
          .legs = OrZero(value, "legs", 0.6f)};
}

std::optional<CarShape::Scoop> ReadScoop(const AssetValue& file, std::string_view key) {
  if (!file.Has(key)) return std::nullopt;
  return CarShape::Scoop{file[key]["z"].Float(), file[key]["size"].AsVec3()};
}

// Looks for a disc, then a box, then a list of points, and uses the first that is there. A disc is
// (x, y, radius) and skips the convexity test, which a circle passes by its making.
CarShape::Outline ReadOutline(const AssetValue& mark) {
  if (mark.Has("disc")) {
    const Vec3 disc = mark["disc"].AsVec3();
    if (disc.z <= 0) mark["disc"].Fail("needs a radius above 0");
    return outline::Circle(Vec2(disc), disc.z);
  }
  const std::string_view key = mark.Has("box") ? "box" : "points";
  CarShape::Outline points = List(mark, key, &AssetValue::AsVec2);
  if (key == "box" && points.size() == 2) points = outline::Rectangle(points[0], points[1]);
  // This also catches a box with no width or height, because its repeated corners do not turn.
  // Growing and rounding an outline later depend on this test.
  if (!outline::IsConvex(points)) mark[key].Fail("must be a convex outline");
  return points;
}

// Reads the fields that marks and blocks share. Trim defaults to near black because it shows its
// vertex colour; other finishes default to white so that they do not tint the material.
template <class Detail>
Detail ReadFinish(const AssetValue& value) {
  Detail detail;
  detail.finish = static_cast<CarShape::Finish>(Choice(value["finish"], kFinishes));
  detail.colour =
      ColourOr(value, "colour", detail.finish == CarShape::Finish::kTrim ? Color::Hex(0x15161A) : kWhite);
  detail.bold = Flag(value, "bold");
  return detail;
}

CarShape::Mark ReadMark(const AssetValue& value) {
  auto mark = ReadFinish<CarShape::Mark>(value);
  mark.side = static_cast<CarShape::Side>(Choice(value["on"], kSides));
  mark.outline = ReadOutline(value);
  mark.round = OrZero(value, "round", 0.3f);
  mark.bezel = OrZero(value, "bezel", 0.1f);
  mark.bezelColour = ColourOr(value, "bezelColour", Color::Hex(0x15161A));
  mark.hollow = OrZero(value, "hollow", 0.1f);
  // Read as a fraction and cut to a whole number: 2.7 gives two lenses.
  mark.lenses = OrZero(value, "lenses", 6);
  if (value.Has("bars")) mark.bars = value["bars"].AsVec2();
  mark.barColour = ColourOr(value, "barColour", Color::Hex(0x3C4048));
  return mark;
}

CarShape::Block ReadBlock(const AssetValue& value) {
  auto block = ReadFinish<CarShape::Block>(value);
  block.centre = value["at"].AsVec3();
  block.size = value["size"].AsVec3();
  if (value.Has("turn")) block.euler = value["turn"].AsVec3();
  // At most half the thinnest side, so that opposite bevels cannot overlap: a block of 0.4 by 0.1
  // by 1.2 allows 0.05. The size must be read first.
  block.bevel = OrZero(value, "bevel", std::min({block.size.x, block.size.y, block.size.z}) / 2);
  return block;
}

std::string ReadPlate(const AssetValue& value) {
  const std::string text = value.Text();
  // An empty text passes; lower case does not, since only the listed characters are allowed.
  if (text.size() > 6 || text.find_first_not_of(kPlateCharacters) != std::string::npos)
    value.Fail(fmt::format("must be at most 6 of \"{}\"", kPlateCharacters));
  return text;
}

}  // namespace

CarShape ReadCarShape(const AssetValue& file) {
  CarShape car;
  car.length = file["length"].Float(3, 14);
  car.width = file["width"].Float(1.4f, 2.6f);
  car.sillHeight = file["sillHeight"].Float(0.08f, 0.6f);
  car.roundness = file["roundness"].Float(0.2f, 2);
  car.flare = OrZero(file, "flare", 0.15f);
  car.clad = Flag(file, "clad");
  car.profile = ReadProfile(file);
  // The body runs from -end to end, which bounds the axles, the cabin's foot and the doors.
  const float end = car.length / 2;
  car.wheels = ReadWheels(file["wheels"], end);
  car.nose = ReadEnd(file["nose"]);
  car.tail = ReadEnd(file["tail"]);
  car.cabin = ReadCabin(file["cabin"], {end, -end, car.width});
  car.hasBed = Flag(file, "bed");
  car.doors = FrontToRear(file, "doors", -end, end);
  if (file.Has("spoiler")) car.spoiler = ReadSpoiler(file["spoiler"]);
  car.roofScoop = ReadScoop(file, "roofScoop");
  car.hoodScoop = ReadScoop(file, "hoodScoop");
  if (file.Has("spareWheelHeight")) car.spareWheelHeight = file["spareWheelHeight"].Float(0.5f, 2);
  car.exhausts = List(file, "exhausts", &AssetValue::AsVec3);
  car.plate = ReadPlate(file["plate"]);
  // The order of the file is kept and matters: later marks lie on earlier ones, and the first lamp
  // of a kind sets its anchor.
  car.marks = List(file, "marks", ReadMark);
  car.blocks = List(file, "blocks", ReadBlock);
  return car;
}

CarShape LoadCarShape(std::string_view id) {
  return ReadCarShape(AssetValue::Load(fmt::format("cars/{}.json", id)));
}

}  // namespace kb
