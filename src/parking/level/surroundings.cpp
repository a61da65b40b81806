/*
 * Fits a lot round a level and dresses it as the level's setting file says. The lot is measured
 * first, because the land, the rows along its sides and the infill are all sized from it. Rows are
 * placed by side, then fillers go on plots that keep clear of the lanes and the level's own
 * pieces. One random generator is passed through all of this, so changing how many numbers an
 * early row draws also changes what comes after it.
 */
#include "parking/level/surroundings.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/math/random.h"

namespace kb::Parking {
namespace {

constexpr float kRouteMargin = 10;  // Metres from the route to the lot's edge: the camera swings this wide.
constexpr float kPieceMargin = 1.5f;
constexpr float kHorizon = 600;
constexpr float kFillerGrid = 1.5f;  // Metres between the places that are tried.
constexpr float kFillerGap = 1.4f;
// A letter's place in the string is the side's number, and 90 degrees times that number is its
// heading. Places lists its distances in the same order.
constexpr std::string_view kSides = "NESW";  // A quarter turn apart; north is where the car first faces.

Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }
Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Rect LotAround(const Level& level) {
  Rect lot;
  for (const Leg& leg : level.route) {
    // FromCentre takes a full size, hence twice the margin.
    for (const RoutePoint& point : leg.points)
      lot = Union(lot, Rect::FromCentre(OnGround(point.position), Vec2(2 * kRouteMargin)));
  }
  for (const Piece& piece : level.pieces) {
    if (piece.kind->role != Role::kCue) lot = Union(lot, Grown(piece.Footprint(), kPieceMargin));
  }
  return lot;
}

// The names must stay in the order of the Surface enum, because the index is cast to it: "earth"
// is at 2, which is kEarth.
Surface ReadSurface(const AssetValue& value) {
  constexpr std::string_view kNames[] = {"asphalt", "paving", "earth", "water"};
  const auto found = std::ranges::find(kNames, value.Text());
  if (found == std::end(kNames)) value.Fail("is not a surface");
  return static_cast<Surface>(found - kNames);
}

// A side named in `shores` ends where the pavement does, 4 metres out; the others run on for 600.
// North is towards greater z and east towards greater x.
Rect LandAround(const Rect& lot, std::string_view shores) {
  const auto reach = [shores](char side) {
    return shores.find(side) == shores.npos ? kHorizon : Surroundings::kPavementWidth;
  };
  return {lot.min - Vec2(reach('W'), reach('S')), lot.max + Vec2(reach('E'), reach('N'))};
}

/// Lines one side of the lot with a row of pieces that face it.
void AddRow(const AssetValue& row, size_t side, Surroundings& place, Random& random) {
  // Along the side first, then the depth towards it. A lot of 40 by 60 gives 40 by 60 for north
  // and 60 by 40 for east.
  const Vec2 size = side % 2 == 0 ? place.lot.Size() : Vec2(place.lot.Size().y, place.lot.Size().x);
  const Frame middle{{place.lot.Centre().x, 0, place.lot.Centre().y}, 90.f * side};
  const float out = row["out"].Float(-2, kHorizon),
              scatter = row.Has("scatter") ? row["scatter"].Float(0, 100) : 0;
  const float length = size.x + 2 * (row.Has("beyond") ? row["beyond"].Float(-10, kHorizon) : 0);
  // Rounding down means that places are never closer than "every". A length of 50 with one every 8
  // gives 6 places, about 8.33 apart and centred on the side.
  const float count = std::floor(length / row["every"].Float(1, kHorizon));
  for (int i = 0; i < count; ++i) {
    const Vec2 spot = Vec2(length * ((i + 0.5f) / count - 0.5f), size.y / 2 + out) +
                      scatter * Vec2(random.Range(-1, 1), random.Value());
    Frame frame{middle.At(spot), middle.yaw + (scatter > 0 ? random.Range(0, 360) : 0)};
    // A row that starts on the pavement is lifted to the height of the kerb.
    if (out > 0 && out < Surroundings::kPavementWidth) frame.position.y = Surroundings::kKerbHeight;
    // "every" is a single number in a row, but ReadPieces would want a pair if the entry had a
    // "count" above 1.
    for (Piece piece : ReadPieces(row, frame)) {
      if (scatter > 0) piece.scale *= random.Range(0.8f, 1.3f);
      place.pieces.push_back(piece);
    }
  }
}

/// Fills the room that the level leaves in the lot.
class Infill {
 public:
  // Works with the lengthened lanes, so the room for stopping and turning back stays free as well.
  // It keeps a reference to the surroundings, whose lot must be set before Add is called.
  Infill(const Level& level, Surroundings& surroundings) : lanes(Lanes(level.route)), place(surroundings) {
    for (const Piece& piece : level.pieces) {
      if (piece.kind->role != Role::kCue) taken.push_back(piece.Footprint());
    }
  }

  /// Puts copies of one group of pieces on free plots, chosen by chance.
  void Add(const AssetValue& filler, Random& random) {
    const Vec2 size = filler["size"].AsVec2();
    const float clear = filler["clear"].Float(0, 30);
    std::vector<Frame> places = Places();
    // Each round drops the place it tried, even on `continue`, so no place is tried twice for one
    // filler. It ends when enough copies stand or the places run out, which may leave fewer than
    // "most".
    for (int left = filler["most"].Int(); left > 0 && !places.empty(); places.pop_back()) {
      // Moving the chosen place to the back makes it cheap to remove.
      std::swap(places[random.Int(0, std::ssize(places))], places.back());
      const Frame& frame = places.back();
      // Turns the size with the frame: 6 by 10 becomes 10 by 6 at 90 degrees. This holds for
      // quarter turns, the only headings that Places gives.
      const Rect plot =
          Rect::FromCentre(OnGround(frame.position), glm::abs(OnGround(frame.At(size) - frame.position)));
      if (!IsFree(plot, clear)) continue;
      // Keeps later copies, and later fillers, off this plot.
      taken.push_back(plot);
      --left;
      for (const AssetValue& entry : filler["pieces"].Items())
        std::ranges::copy(ReadPieces(entry, frame), std::back_inserter(place.pieces));
    }
  }

 private:
  /// A grid over the lot, each place with its back to the nearest side.
  std::vector<Frame> Places() const {
    std::vector<Frame> places;
    const Rect& lot = place.lot;
    for (float z = lot.min.y; z < lot.max.y; z += kFillerGrid) {
      for (float x = lot.min.x; x < lot.max.x; x += kFillerGrid) {
        // North, east, south, west, as in kSides. On a tie the earlier one wins.
        const float toSide[] = {lot.max.y - z, lot.max.x - x, z - lot.min.y, x - lot.min.x};
        places.push_back({{x, 0, z}, 90.f * (std::ranges::min_element(toSide) - toSide)});
      }
    }
    return places;
  }

  bool IsFree(const Rect& plot, float clear) const {
    if (place.lot.Intersection(plot) != plot) return false;
    // Only the new plot is padded, so the gap is kFillerGap and not twice that.
    const Rect padded = Grown(plot, kFillerGap);
    if (std::ranges::any_of(taken, [&](const Rect& other) { return !padded.Intersection(other).Empty(); }))
      return false;
    for (const Leg& lane : lanes) {
      for (const RoutePoint& point : lane.points) {
        const Vec2 at = OnGround(point.position);
        // Clamping finds the spot of the plot nearest to the lane's point. With a lane 5 wide and
        // a `clear` of 1, that spot must be at least 3.5 metres away.
        if (glm::distance(at, glm::clamp(at, plot.min, plot.max)) < point.width / 2 + clear) return false;
      }
    }
    return true;
  }

  Route lanes;
  Surroundings& place;
  std::vector<Rect> taken;
};

}  // namespace

Surroundings Surround(const Level& level) {
  const AssetValue setting = AssetValue::Load(fmt::format("parking/settings/{}.json", level.setting));
  Surroundings place;
  place.lot = LotAround(level);
  place.surface = ReadSurface(setting["surface"]);
  place.surfaceColor = setting["surfaceColor"].AsColor();
  place.pavementColor = setting["pavementColor"].AsColor();
  place.landColor = setting["landColor"].AsColor();
  place.land = LandAround(place.lot, setting.Has("shores") ? setting["shores"].Text() : "");

  // The seed depends on the level alone, which makes the result repeatable. Adding or removing one
  // piece in the level changes the seed, and with it the scatter and the fillers.
  Random random(level.pieces.size());
  for (const AssetValue& row : setting["rows"].Items()) {
    for (const char side : row["sides"].Text()) {
      if (kSides.find(side) == kSides.npos) row["sides"].Fail("may hold only N, E, S and W");
      AddRow(row, kSides.find(side), place, random);
    }
  }
  Infill infill(level, place);
  for (const AssetValue& filler : setting["fillers"].Items()) infill.Add(filler, random);
  return place;
}

}  // namespace kb::Parking
