/*
 * Builds the island's ground from its asset and answers questions about height and cover. The
 * constructor reads the shapes, lets the roads mark the samples near them, and then shapes each
 * sample from coast, mounds, level ground and marked clearance. That order matters, because
 * shaping reads what the earlier steps left behind. Later queries blend the stored samples, while
 * roads and level ground take their heights from the formulas.
 */
#include "art/world/land.h"

#include <stb_perlin.h>

#include "engine/assets/assets.h"

namespace kb::outdoors {
namespace {

constexpr float kRoadPointSpacing = 7;  // Metres.
constexpr float kCoastPointSpacing = 45;
constexpr float kBeachWidth = 36;
constexpr float kSeaBed = -9;
constexpr float kRoughness = 2.4f;
// The soil follows a road exactly this far from its edge, so that no triangle of it pokes through.
constexpr float kVergeWidth = 14;
// Roughness has its full strength from this many metres off a road's edge. Samples start with this
// clearance and MarkRoad sizes its search by it, so it also caps the stored values.
constexpr float kRoughFrom = 60;

Road ReadRoad(const AssetValue& entry) {
  return {
      .name = entry["name"].Text(),
      .zone = ReadZone(entry["zone"]),
      .path =
          ReadPath(entry["points"], entry.Has("closed") && entry["closed"].Bool()).Curved(kRoadPointSpacing),
      .width = entry["width"].Float(3, 30),
      .paved = !entry.Has("paved") || entry["paved"].Bool()};
}

}  // namespace

// The third coordinate depends on the size, so that bumps of different sizes do not share a
// pattern. Its half keeps whole sizes off the lattice planes, where Perlin noise is 0 at each
// lattice point.
float MapNoise(Vec2 place, float size) {
  return 1.5f * stb_perlin_noise3(place.x / size, place.y / size, size + 0.5f, 0, 0, 0);
}

// The position of the name in kZoneNames becomes the enum's value, so the two must keep the same
// order.
Zone ReadZone(const AssetValue& name) {
  const auto found = std::ranges::find(kZoneNames, name.Text());
  if (found == std::end(kZoneNames)) name.Fail("is not a zone of the world");
  return static_cast<Zone>(found - std::begin(kZoneNames));
}

float Land::Mound::ShareAt(Vec2 place) const {
  const float out = glm::distance(place, centre) / radius;
  return out >= 1 ? 0 : 0.5f + 0.5f * std::cos(kPi * out);
}

std::vector<Land::Mound> Land::ReadMounds(const AssetValue& list) {
  std::vector<Mound> mounds;
  for (const AssetValue& entry : list.Items())
    mounds.push_back({entry["at"].AsVec2(), entry["radius"].Float(10, 1000), entry["height"].Float(0, 200)});
  return mounds;
}

Land::Land(const AssetValue& file)
    : coast(ReadPath(file["coast"], true).Curved(kCoastPointSpacing)),
      hills(ReadMounds(file["hills"])),
      crags(ReadMounds(file["crags"])),
      dunes(ReadMounds(file["dunes"])),
      samples(kSamples * kSamples, {.clearance = kRoughFrom}) {
  for (const AssetValue& entry : file["levels"].Items()) levels.push_back(ReadRect(entry));
  for (const AssetValue& entry : file["roads"].Items()) MarkRoad(roads.emplace_back(ReadRoad(entry)));
  for (int i = 0; i < std::ssize(samples); ++i) Shape(PlaceOf({i % kSamples, i / kSamples}), samples[i]);
}

void Land::MarkRoad(const Road& road) {
  for (int i = 0; i < road.path.Segments(); ++i) {
    const Vec2 from = road.path[i], to = road.path[i + 1];
    const ivec2 centre = glm::round((from + kHalfSize) / kSpacing);
    // 60 / 10 + 1 makes 7 samples each way from the segment's start. This counts on segments as
    // short as kRoadPointSpacing makes them; much longer ones would leave samples beside them
    // unmarked.
    const int reach = static_cast<int>(kRoughFrom / kSpacing) + 1;
    const ivec2 low = glm::max(centre - reach, 0), high = glm::min(centre + reach, kSamples - 1);
    for (int row = low.y; row <= high.y; ++row) {
      for (int column = low.x; column <= high.x; ++column) {
        Sample& sample = samples[row * kSamples + column];
        const float clearance = DistanceToSegment(PlaceOf({column, row}), from, to) - road.width / 2;
        sample.clearance = std::min(sample.clearance, clearance);
        if (!road.paved) sample.cover.dirt = std::max(sample.cover.dirt, InverseLerp(6, 1, clearance));
      }
    }
  }
}

void Land::Shape(Vec2 place, Sample& sample) const {
  sample.inland = coast.DistanceTo(place) * (coast.Encloses(place) ? 1 : -1);
  const float shore = sample.inland + 7 * MapNoise(place, 50);
  sample.cover.sand = InverseLerp(kBeachWidth + 18, kBeachWidth + 6, shore);

  float rough = kRoughness * (0.4f + MapNoise(place, 75));
  for (const Mound& crag : crags)
    rough += crag.height * crag.ShareAt(place) * (1 + 0.22f * MapNoise(place, 45));
  for (const Mound& dune : dunes) {
    const float share = Clamp01(3 * dune.ShareAt(place));
    // Taking the noise's size from 1 raises sharp crests where the noise passes through 0.
    rough += share * dune.height * (1 - std::abs(MapNoise(place, 55)));
    sample.cover.sand =
        std::max(sample.cover.sand, Clamp01(4 * share + MapNoise(place, 30) - 1.4f) * (share > 0));
  }
  // Sand wins over dirt, so that the two together never exceed 1.
  sample.cover.dirt = std::min(sample.cover.dirt, 1 - sample.cover.sand);

  rough *= Wildness(place) * glm::smoothstep(kVergeWidth, kRoughFrom, sample.clearance);
  const float rise =
      (RoadHeight(place) + rough) * glm::smoothstep(kBeachWidth / 2, 3 * kBeachWidth, sample.inland);
  // At the coast line rise and shelf are 0 and this is -1.6 + 0.1 = -1.5, so the height comes to
  // -1.5 - 0.1 = -1.6, just sea level. It fades out 36 metres inland.
  const float beach = (kSeaLevel + kRoadLift) * std::max(1 - sample.inland / kBeachWidth, 0.f);
  const float shelf = 0.12f * std::min(sample.inland + kSpacing, 0.f);
  // Behind the beach the floor is -0.8, above the water, so that rough hollows stay dry; elsewhere
  // it is the sea bed.
  sample.height =
      std::max(rise - kRoadLift + beach + shelf, sample.inland > kBeachWidth ? kSeaLevel / 2 : kSeaBed);
}

float Land::Wildness(Vec2 place) const {
  float wildness = 1;
  for (const Rect& level : levels) wildness *= glm::smoothstep(15.f, 150.f, DistanceToRect(place, level));
  return wildness;
}

float Land::RoadHeight(Vec2 place) const {
  float height = 0;
  for (const Mound& hill : hills) height += hill.height * hill.ShareAt(place);
  return height * Wildness(place);
}

const Land::Sample& Land::At(ivec2 index) const {
  index = glm::clamp(index, 0, kSamples - 1);
  return samples[index.y * kSamples + index.x];
}

Land::Sample Land::Between(Vec2 place) const {
  const Vec2 grid = (place + kHalfSize) / kSpacing;
  const ivec2 cell = glm::floor(grid);
  const Vec2 within = grid - Vec2(cell);
  // A cell is split from its south-east to its north-west corner.
  const bool isFarHalf = within.x + within.y > 1;
  const Sample& corner = At(isFarHalf ? cell + 1 : cell);
  const Sample &east = At(cell + ivec2(1, 0)), &north = At(cell + ivec2(0, 1));
  // The blend starts from the corner at the triangle's right angle. In the far half that is the
  // north-east one, and the shares count back from it: within (0.8, 0.6) gives (0.4, 0.2), so the
  // corner weighs 0.4, east 0.4 and north 0.2.
  const Vec2 share = isFarHalf ? Vec2(1 - within.y, 1 - within.x) : within;
  const auto mix = [&](auto of) {
    return of(corner) + (of(east) - of(corner)) * share.x + (of(north) - of(corner)) * share.y;
  };
  return {.height = mix([](const Sample& s) { return s.height; }),
          .inland = mix([](const Sample& s) { return s.inland; }),
          .clearance = mix([](const Sample& s) { return s.clearance; }),
          .cover = {mix([](const Sample& s) { return s.cover.sand; }),
                    mix([](const Sample& s) { return s.cover.dirt; })}};
}

float Land::SurfaceHeight(Vec2 place) const {
  if (IsLevel(place)) return 0;
  const Sample sample = Between(place);
  // The soil lies below the road, so up to a metre past the edge the road's own height counts.
  return sample.clearance < 1 ? RoadHeight(place) : sample.height;
}

bool Land::IsLevel(Vec2 place, float margin) const {
  return std::ranges::any_of(levels,
                             [&](const Rect& level) { return DistanceToRect(place, level) <= margin; });
}

const Road& Land::RoadNamed(const AssetValue& name) const {
  const auto found = std::ranges::find(roads, name.Text(), &Road::name);
  if (found == roads.end()) name.Fail("is not a road");
  return *found;
}

}  // namespace kb::outdoors
