/*
 * Fills a grid with blocks and paints the streets that part them. AddCityGrid reads the rows of
 * letters, gives each block to a BlockBuilder, then repeats one stretch of street paint between
 * the crossings. A builder puts up its buildings, lays the ground and furnishes the edges; Put
 * turns a place given for the south side to the side in hand and adds the prop to the shared
 * Scenery. Within a block, the order of random draws decides the result.
 */
#include "art/world/city.h"

#include "art/world/buildings.h"
#include "art/world/markings.h"
#include "art/world/props/catalogue.h"
#include "engine/assets/assets.h"

namespace kb::outdoors {
namespace {

constexpr float kHalfStreet = 7;  // Metres.
constexpr float kPavementWidth = 5;
constexpr float kHouseDepth = 14;
constexpr Color kSquareStone = Color::Hex(0xEBCDB8);
constexpr Color kLawn = Color::Hex(0x74B84A);

/// Builds one block. Its sides are dressed in turn, each as if it were the south one.
class BlockBuilder {
 public:
  BlockBuilder(Scenery& scenery, Vec2 centre, float pitch, Random& random)
      : scenery(scenery),
        centre(centre),
        half(pitch / 2 - kHalfStreet),
        plot(half - kPavementWidth),
        random(random) {}

  /// False if the letter stands for no kind of block.
  bool Build(char kind) {
    switch (kind) {
      case 'H':
        AddHouses(2, 4);
        break;
      case 'M':
        AddHouses(4, 8);
        break;
      case 'T':
        AddTowers();
        break;
      case 'P':
        AddPark();
        break;
      case 'S':
      case 'Y':
        break;
      default:
        return false;
    }
    AddGround(kind);
    for (int side = 0; side < 4; ++side) FurnishSide(side, kind);
    return true;
  }

 private:
  void Put(Zone zone, const Prop& prop, int side, Vec2 place, Degrees yaw = 0, float scale = 1) {
    // `place` is measured from the block's centre: x along the side, and z negative towards its
    // street. Side 0 stays as it is and the others are quarter turns of it, so the same numbers
    // dress all four.
    const Vec3 offset = FromEuler({0, 90.f * side, 0}) * Raised(place, kKerbHeight);
    scenery.Add(zone, prop, Raised(centre) + offset, 90.f * side + yaw, scale);
  }

  void Furnish(std::string_view kind, int side, Vec2 place, Degrees yaw = 0, float scale = 1) {
    Put(Zone::kCityDetails, FindProp(kind)({random}), side, place, yaw, scale);
  }

  void AddGround(char kind) {
    Prop ground;
    // In world coordinates, unlike the props that go through Put, because the ground is added
    // without an offset.
    const Rect whole{centre - half, centre + half};
    if (kind == 'Y') {
      // Laid as paint, so that a car can drift from the street across it.
      ground.Use(Finish::kRoadPaint, Reach::kLong);
      // The rings are 7 m wide about middle radii of 3.5, 10.5 and so on up to 31.5 m, so the five
      // meet edge to edge and fill a disc of 35 m radius.
      for (int ring = 0; ring < 5; ++ring)
        PaintRing(ground, Raised(centre), 7.f * ring + 3.5f, {7, Color::Hex(ring % 2 ? 0xD98E6B : 0xE3D3B8)});
    } else {
      AddPavement(ground, whole, kind == 'S' ? kSquareStone : kWhite);
    }
    scenery.Add(Zone::kCity, ground);
  }

  /// Each side has a corner house at its left end, and the next side's closes its right.
  void AddHouses(int fewestStoreys, int mostStoreys) {
    for (int side = 0; side < 4; ++side) {
      const float end = plot - kHouseDepth;
      // The margin absorbs rounding, which could otherwise leave a sliver for one more house.
      for (float x = -plot; x < end - 0.01f;) {
        const bool onCorner = x == -plot;
        float width = onCorner ? kHouseDepth : random.Range(11, 19);
        // Room too narrow for another house goes to this one, and a width that overshoots is
        // trimmed. With 17 m left, a draw of 12 would leave 5, so the house takes all 17. Houses
        // between the corners thus come out from 10 m to just under 29 m wide.
        if (end - x - width < 10) width = end - x;
        const Prop house =
            MakeTownHouse({width, kHouseDepth}, random.Int(fewestStoreys, mostStoreys + 1), onCorner, random);
        Put(Zone::kCity, house, side, {x + width / 2, kHouseDepth / 2 - plot});
        x += width;
      }
    }
  }

  /// Two high and two low, with alleys between them.
  void AddTowers() {
    // Decides which pair of diagonally opposite corners is high, as `side + first` is odd for two
    // such corners.
    const int first = random.Int(0, 2);
    for (int side = 0; side < 4; ++side) {
      const Vec2 size(random.Range(23, 28), random.Range(23, 28));
      const int storeys = (side + first) % 2 ? random.Int(18, 32) : random.Int(6, 14);
      Put(Zone::kCity, MakeTower(size, storeys, random), side, size / 2.f - plot);
    }
  }

  /// Four lawns round a crossing of paths.
  void AddPark() {
    constexpr float kHalfPath = 4.5f;
    for (int side = 0; side < 4; ++side) {
      Prop lawn;
      // Stops 4.5 m short of both axes, so the four turned copies leave a cross of paths 9 m wide.
      // The 2 cm lift keeps the lawn from coinciding with the pavement beneath.
      AddFloor(lawn, Finish::kSoil, {Vec2(-plot), Vec2(-kHalfPath)}, 0.02f, kLawn);
      Put(Zone::kCity, lawn, side, Vec2(0));
      for (const Vec2& spot : {Vec2(-27, -26), Vec2(-11, -25), Vec2(-25, -11), Vec2(-15, -15)}) {
        const Vec2 place = spot + Vec2(random.Range(-2, 2), random.Range(-2, 2));
        Furnish(random.Chance(0.5f) ? "blossom" : "streetTree", side, place, random.Range(0, 360),
                random.Range(1.1f, 1.5f));
      }
      for (const float z : {-30.f, -18.f}) Furnish("bush", side, {-kHalfPath - 2, z});
      Furnish("bench", side, {-kHalfPath - 0.6f, -24}, -90);
      Furnish("flowers", side, {-19, -30});
    }
  }

  void FurnishSide(int side, char kind) {
    const float kerb = 1 - half;
    if (kind == 'Y') return Furnish("floodlight", side, {2 - half, 2 - half}, 225);
    for (const float x : {-19.f, 19.f}) Furnish("lamp", side, {x, kerb});
    for (const float x : {-29.f, -9.f, 9.f, 29.f}) {
      // Houses get four trees a side; flats, towers and squares get the two inner ones. A park has
      // its trees from AddPark.
      if (kind != 'P' && (kind == 'H' || std::abs(x) < 10))
        Furnish(kind == 'S' ? "blossom" : "streetTree", side, {x, kerb + 0.5f}, random.Range(0, 360), 0.82f);
    }
    if (kind != 'P' && kind != 'S') Furnish("bench", side, {13.5f, kerb + 1});
    if (kind == 'S') Furnish("planter", side, Vec2(3 - plot));
    Furnish("signal", side, {2.5f - half, kerb}, -90);
  }

  Scenery& scenery;
  Vec2 centre;
  float half;  ///< Metres from the middle to the kerb.
  // Worked out from `half`, so it must stay declared after it: members are initialised in the
  // order of declaration. A pitch of 100 m gives a `half` of 43 and a `plot` of 38.
  float plot;  ///< Metres from the middle to the building line.
  Random& random;
};

/// The paint on a street that runs along z from one crossing, at the origin, to the next.
Prop StreetPaint(float pitch) {
  constexpr float kZebraLength = 3.2f;
  const float start = kHalfStreet + kZebraLength + 2.5f, end = pitch - start;
  Prop paint;
  paint.Use(Finish::kRoadPaint, Reach::kMiddle);
  for (const float side : {-1.f, 1.f}) {
    PaintLine(paint, {0.16f * side, 0, start}, {0.16f * side, 0, end}, {0.14f, kYellowPaint});
    PaintLine(paint, {3.7f * side, 0, start}, {3.7f * side, 0, end}, {.dash = 3, .gap = 5.6f});
    // Traffic keeps to the right, so the side at positive x stops at the far end and the other at
    // the near one. With a pitch of 100 m the far stop line is at 87.3 and the zebra spans 88.8 to
    // 92, a metre short of the crossing street.
    const float stop = side > 0 ? end : start, zebra = stop + side * (1.5f + kZebraLength / 2);
    PaintLine(paint, {0.4f * side, 0, stop}, {(kHalfStreet - 0.4f) * side, 0, stop}, {0.45f});
    PaintLine(paint, {-kHalfStreet, 0, zebra}, {kHalfStreet, 0, zebra},
              {kZebraLength, kWhitePaint, 0.7f, 0.8f});
  }
  return paint;
}

}  // namespace

void AddCityGrid(const AssetValue& grid, Scenery& scenery) {
  const Vec2 origin = grid["southWest"].AsVec2();
  const float pitch = grid["pitch"].Float(80, 120);
  const std::vector<AssetValue> rows = grid["blocks"].Items();
  if (rows.empty()) grid["blocks"].Fail("is empty");
  const ivec2 size(rows.front().Text().size(), rows.size());

  for (int z = 0; z < size.y; ++z) {
    // Rows are written from the north, while z counts from the south.
    const AssetValue& row = rows[size.y - 1 - z];
    const std::string kinds = row.Text();
    if (std::ssize(kinds) != size.x) row.Fail("is not as long as the first row");
    for (int x = 0; x < size.x; ++x) {
      // Seeds count up row by row from the south. Adding rows at the north keeps the other blocks
      // as they were, but changing the row length reseeds all except the southernmost row.
      Random random(z * size.x + x + 1);  // Its own, so that changing one block leaves the others alone.
      if (!BlockBuilder(scenery, origin + (Vec2(x, z) + 0.5f) * pitch, pitch, random).Build(kinds[x]))
        row.Fail("has a letter that is no kind of block");
    }
  }

  const Prop paint = StreetPaint(pitch);
  // There is one more crossing than blocks each way, so that streets run round the outside too: 3
  // by 2 blocks have 12 crossings and 17 stretches of street.
  for (int z = 0; z <= size.y; ++z) {
    for (int x = 0; x <= size.x; ++x) {
      const Vec3 crossing = Raised(origin + Vec2(x, z) * pitch);
      if (z < size.y) scenery.Add(Zone::kCity, paint, crossing);
      if (x < size.x) scenery.Add(Zone::kCity, paint, crossing, 90);
    }
  }
}

}  // namespace kb::outdoors
