/*
 * Assembles houses and towers as props: walls that wear cells of the facade sheet, with plain
 * roofs, awnings and solids set on and round them. AddFrontage makes the ground floor at the
 * origin, then AddStoreys raises walls from kGroundFloorRise and returns the height at which the
 * roof parts go. The front is the wall towards negative z, which the awnings and the pool of light
 * rely on. One Random passes through it all, so adding, dropping or reordering a draw changes what
 * is chosen after it.
 */
#include "art/world/buildings.h"

#include <array>

#include "art/shapes.h"
#include "art/world/picture_sheet.h"

namespace kb::outdoors {
namespace {

// The width aimed at; Wall::Bays stretches or squeezes the bays so that a whole number fills the
// wall.
constexpr float kBayWidth = 3.1f;
constexpr Color kStone = Color::Hex(0xF5F0E4);
constexpr Color kFlatRoof = Color::Hex(0x8F939C);

constexpr Color kPlasters[] = {Color::Hex(0xFFD98E), Color::Hex(0xFFAE91), Color::Hex(0xFFF3DC),
                               Color::Hex(0xA9DCCB), Color::Hex(0xA8CDF0), Color::Hex(0xF9B9BE),
                               Color::Hex(0xFFC477), Color::Hex(0xFFFFFF)};
constexpr Color kBricks[] = {Color::Hex(0xF0977A), Color::Hex(0xE8B48A), Color::Hex(0xDE8672)};
constexpr Color kCladdings[] = {Color::Hex(0xFFFFFF), Color::Hex(0xC9F0EA), Color::Hex(0xFFE9CC),
                                Color::Hex(0xB4C8F0)};
constexpr Color kTiles[] = {Color::Hex(0xC8603F), Color::Hex(0xD97A4A), Color::Hex(0x5B6B82)};
constexpr Color kCanvases[] = {Color::Hex(0xFF6659), Color::Hex(0x3FC1B0), Color::Hex(0xFFC53D),
                               Color::Hex(0x4FA3F0), kWhite};

struct Wall {
  Vec3 left, right;

  // Rounds to the nearest whole number of groups of `multiple` bays, with at least one group. A 14
  // m wall measures 4.5 bays: it gets 5 with a multiple of 1, but 4, or two shops, with a multiple
  // of 2.
  int Bays(int multiple) const {
    return multiple *
           std::max(1, static_cast<int>(std::round(glm::distance(left, right) / kBayWidth / multiple)));
  }
  // Heights are measured from the wall's own foot, which `left` and `right` already include.
  void Raise(Prop& prop, float from, float to, Color color, Rect uv) const {
    prop.Quad(left + kUp * to, right + kUp * to, right + kUp * from, left + kUp * from, color, uv);
  }
};

/// Front, right, left and back.
std::array<Wall, 4> WallsRound(Vec3 foot, Vec2 size) {
  // The order is relied on: AddFrontage dresses the first few walls, and MakeTownHouse hangs its
  // awnings on wall 0.
  const Vec3 x = kRight * (size.x / 2), z = kForward * (size.y / 2);
  return {{{foot - x - z, foot + x - z},
           {foot + x - z, foot + x + z},
           {foot - x + z, foot - x - z},
           {foot + x + z, foot - x + z}}};
}

void AddFlatRoof(Prop& prop, float height, Vec2 size, Color parapet) {
  prop.Use(Finish::kPlain, Reach::kFar)
      .Add(shape::Floor(-size / 2.f, size / 2.f, height), Mat4(1), kFlatRoof);
  prop.Use(Finish::kPlain, Reach::kMiddle).Box({0, height + 0.25f, 0}, Raised(size + 0.8f, 0.7f), parapet);
}

void AddRoofClutter(Prop& prop, float height, Vec2 size, Random& random) {
  const Vec3 spot(random.Range(-0.25f, 0.25f) * size.x, height, -0.2f * size.y);
  prop.Use(Finish::kPlain, Reach::kMiddle);
  if (random.Chance(0.3f)) {
    prop.Turn(spot, {{1.3f, 0}, {1.3f, 3.6f}, {1.5f, 3.6f}, {0, 4.6f}}, 6, Color::Hex(0xA9764F));
  } else {
    prop.Block(spot, {random.Range(2.5f, 5), random.Range(2, 3.2f), 3}, Color::Hex(0xCFD3D9));
  }
}

void AddAwnings(Prop& prop, const Wall& front, Random& random) {
  constexpr float kTop = 3.15f, kDrop = 0.6f, kValance = 0.22f;
  // Counted just as AddFrontage counts them, so that an awning sits over one painted shop. A 14 m
  // front has two shops of 7 m, and the insets of 0.05 leave awnings 6.3 m wide.
  const int shops = front.Bays(kBaysInShop) / kBaysInShop;
  const Vec3 out(0, -kDrop, -1.5f), down(0, -kValance, 0);
  const Rect uv = PatternCell(Pattern::kStripes);
  prop.Use(Finish::kPictured, Reach::kMiddle);
  for (int shop = 0; shop < shops; ++shop) {
    if (random.Chance(0.45f)) continue;
    const Color color = PickFrom(kCanvases, random);
    const Vec3 left = Lerp(front.left, front.right, (shop + 0.05f) / shops) + kUp * kTop;
    const Vec3 right = Lerp(front.left, front.right, (shop + 0.95f) / shops) + kUp * kTop;
    prop.Quad(left, right, right + out, left + out, color, uv);
    prop.Quad(left + out, right + out, right + out + down, left + out + down, color, uv);
    // Solid, high over any car, so that the chase camera comes in under it instead of seeing through it.
    const Vec3 middle = (left + right) / 2.f;
    prop.AddSolid({middle.x, middle.y - kDrop - kValance, middle.z + out.z / 2},
                  {glm::distance(left, right), kDrop + kValance, -out.z});
  }
}

}  // namespace

float AddStoreys(Prop& prop, Vec3 foot, Vec2 size, int count, Storeys style, Color color, Random& random) {
  prop.Use(Finish::kFacade, Reach::kFar);
  for (const Wall& wall : WallsRound(foot, size)) {
    // A band of the sheet holds four storeys, so a taller wall takes several quads: 6 storeys
    // become one of 4 and one of 2. Each quad starts at a random bay, so that stacked bands need
    // not show the same windows in line.
    for (int done = 0; done < count; done += kStoreysInBand) {
      const int band = std::min(count - done, kStoreysInBand);
      wall.Raise(prop, done * kStoreyRise, (done + band) * kStoreyRise, color,
                 StoreyCells(style, band, random.Int(0, kBaysAcrossSheet), wall.Bays(1)));
    }
  }
  return foot.y + count * kStoreyRise;
}

void AddFrontage(Prop& prop, Vec3 foot, Vec2 size, Frontage style, int sides, Random& random) {
  prop.Use(Finish::kFacade, Reach::kFar);
  const auto walls = WallsRound(foot, size);
  for (int i = 0; i < sides; ++i) {
    // A multiple of two bays, since starting on an odd one would cut a shop in half. Numbers past
    // the sheet's 12 bays rely on the picture repeating sideways.
    const int firstBay = kBaysInShop * random.Int(0, kBaysAcrossSheet);
    walls[i].Raise(prop, 0, kGroundFloorRise, kWhite,
                   FrontageCells(style, firstBay, walls[i].Bays(kBaysInShop)));
  }
}

Prop MakeTownHouse(Vec2 size, int storeys, bool onCorner, Random& random) {
  constexpr Storeys kLowStyles[] = {Storeys::kShuttered, Storeys::kShuttered, Storeys::kBrick,
                                    Storeys::kBalconies};
  constexpr Storeys kTallStyles[] = {Storeys::kBalconies, Storeys::kBrick, Storeys::kRibbon};
  // Low means that a single band covers the wall. Such a house gets a pitched roof unless it has
  // balconies.
  const bool isLow = storeys <= kStoreysInBand;
  const Storeys style = isLow ? PickFrom(kLowStyles, random) : PickFrom(kTallStyles, random);
  const Color color = style == Storeys::kBrick ? PickFrom(kBricks, random) : PickFrom(kPlasters, random);

  Prop house;
  AddFrontage(house, Vec3(0), size, random.Chance(0.5f) ? Frontage::kShops : Frontage::kMoreShops,
              onCorner ? 3 : 1, random);
  const float top = AddStoreys(house, kUp * kGroundFloorRise, size, storeys, style, color, random);
  AddAwnings(house, WallsRound(Vec3(0), size)[0], random);

  if (isLow && style != Storeys::kBalconies) {
    // The eaves overhang in depth alone, because the city sets its houses wall to wall along x.
    house.Use(Finish::kPlain, Reach::kFar)
        .Roof(kUp * top, {size.x, 4, size.y + 0.8f}, PickFrom(kTiles, random), Shaded(color, 0.88f));
    house.Use(Finish::kPlain, Reach::kMiddle)
        .Box(kUp * (top - 0.15f), Raised(size + Vec2(0.3f, 0.9f), 0.35f), kStone);
    house.Block({random.Range(-0.35f, 0.35f) * size.x, top + 1, -2.5f}, {1.3f, 3.8f, 0.9f},
                Shaded(color, 0.85f));
  } else {
    AddFlatRoof(house, top, size, kStone);
    AddRoofClutter(house, top, size, random);
  }
  house.Pool({0, 0, -size.y / 2}, size.x * 0.45f, Color::Hex(0xFFC27A, 0.2f));
  house.AddSolid(Vec3(0), Raised(size, top));
  return house;
}

Prop MakeTower(Vec2 size, int storeys, Random& random) {
  const Storeys style = random.Chance(0.6f) ? Storeys::kCurtain : Storeys::kRibbon;
  const Color color = PickFrom(kCladdings, random);
  Prop tower;
  AddFrontage(tower, Vec3(0), size, Frontage::kLobby, 4, random);
  tower.Use(Finish::kPlain, Reach::kMiddle).Box(kUp * kGroundFloorRise, Raised(size + 2.4f, 0.4f), kStone);

  // Three quarters of the storeys, rounded down to whole bands but to no less than one. Of 30
  // storeys, 20 go here and 10 into the crown; a request for 3 still gives 4 and 1.
  const int lower = std::max(storeys * 3 / 4 / kStoreysInBand, 1) * kStoreysInBand;
  float top = AddStoreys(tower, kUp * kGroundFloorRise, size, lower, style, color, random);
  AddFlatRoof(tower, top, size, kStone);
  // Added before `top` moves up to the crown, so it covers just the wide lower part.
  tower.AddSolid(Vec3(0), Raised(size, top));

  const Vec2 crown = size * random.Range(0.6f, 0.8f);
  top = AddStoreys(tower, kUp * top, crown, std::max(storeys - lower, 1), style, color, random);
  tower.Use(Finish::kPlain, Reach::kFar).Block(kUp * top, Raised(crown + 0.6f, 1.2f), kStone);
  tower.Block(kUp * top, Raised(crown * 0.45f, 4.5f), kFlatRoof);
  if (random.Chance(0.5f)) {
    tower.Turn(kUp * top, {{0.6f, 0}, {0, 20}}, 3, kStone);
    tower.Halo(kUp * (top + 19), 2.5f, Color::Hex(0xFF3B30), Reach::kFar);
  }
  return tower;
}

}  // namespace kb::outdoors
