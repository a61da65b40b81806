#include "art/world/map_picture.h"

namespace kb::outdoors {
namespace {

constexpr Color kShallows = Color::Hex(0x24587A), kSand = Color::Hex(0xA89C72), kDirt = Color::Hex(0x8A7350);
constexpr Color kMeadow = Color::Hex(0x37634A), kHilltop = Color::Hex(0x6C9460);
constexpr Color kBuiltUp = Color::Hex(0x7E8AA0), kRoad = Color::Hex(0xC3CBDA),
                kBuilding = Color::Hex(0x39445C);
constexpr float kShelf = 45;         // Metres of shallows round the coast.
constexpr float kHighest = 45;       // Metres.
constexpr float kSmallestHouse = 5;  // Metres each way.

class Sheet {
 public:
  explicit Sheet(int side) : picture(side, side), metresPerPixel(2 * Land::kHalfSize / side) {}

  Vec2 PlaceOf(int x, int y) const {
    return Vec2(x + 0.5f, -y - 0.5f) * metresPerPixel + Vec2(-Land::kHalfSize, Land::kHalfSize);
  }

  /// Paints a shape that lies within `area`, given how many metres a place is outside it.
  void Paint(Rect area, Color color, const auto& outside) {
    const auto pixel = [this](float metres) {
      return std::clamp(static_cast<int>((metres + Land::kHalfSize) / metresPerPixel), 1, picture.width - 2);
    };
    for (int y = pixel(-area.max.y) - 1; y <= pixel(-area.min.y) + 1; ++y) {
      for (int x = pixel(area.min.x) - 1; x <= pixel(area.max.x) + 1; ++x) {
        const float cover = Clamp01(0.5f - outside(PlaceOf(x, y)) / metresPerPixel);
        if (cover > 0) picture.Set(x, y, Lerp(picture.Get(x, y), color, cover));
      }
    }
  }

  void PaintBox(Vec2 centre, Vec2 size, Degrees yaw, Color color) {
    const Quat unturn = FromEuler({0, -yaw, 0});
    const float reach = glm::length(size) / 2;
    Paint({centre - reach, centre + reach}, color, [&](Vec2 place) {
      const Vec2 beyond = glm::abs(OnMap(unturn * Raised(place - centre))) - size / 2.f;
      return std::max(beyond.x, beyond.y);
    });
  }

  Bitmap picture;

 private:
  float metresPerPixel;
};

Color GroundColor(const Land::Sample& ground) {
  const Color sea = Lerp(kShallows, kMapSea, Clamp01(-ground.inland / kShelf));
  const Color grass = Lerp(kMeadow, kHilltop, Clamp01(ground.height / kHighest));
  return Lerp(sea, Lerp(grass, kSand, ground.cover.sand), Clamp01(ground.inland / 2));
}

}  // namespace

Bitmap MakeMapPicture(const Land& land, std::span<const Solid> solids, int side) {
  Sheet sheet(side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) sheet.picture.Set(x, y, GroundColor(land.Between(sheet.PlaceOf(x, y))));
  }
  for (const Rect& level : land.levels) sheet.PaintBox(level.Centre(), level.Size(), 0, kBuiltUp);
  for (const Road& road : land.roads) {
    for (int i = 0; i < road.path.Segments(); ++i) {
      const Vec2 from = road.path[i], to = road.path[i + 1];
      sheet.Paint({glm::min(from, to) - road.width, glm::max(from, to) + road.width},
                  road.paved ? kRoad : kDirt,
                  [&](Vec2 place) { return DistanceToSegment(place, from, to) - road.width / 2; });
    }
  }
  for (const Solid& solid : solids) {
    if (solid.centre.y > 0 && std::min({solid.size.x, solid.size.y, solid.size.z}) > kSmallestHouse)
      sheet.PaintBox(OnMap(solid.centre), OnMap(solid.size), solid.yaw, kBuilding);
  }
  return std::move(sheet.picture);
}

}  // namespace kb::outdoors
