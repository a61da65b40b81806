/*
 * Makes lamps, grilles, badges and door lines by cutting pieces out of the car's own surface, so
 * that they follow its curves. AddMarks sets up an Easel for each side of the car, and each mark
 * is projected onto its easel, lifted clear of what it overlaps and appended to the mesh that
 * MeshFor picks for its finish. AddSeams draws its lines straight onto the flank and hood, lower
 * than any mark. PointOnEnd uses the same projection to find where the nose or tail is.
 */
#include "art/car/car_marks.h"

#include "art/car/outline.h"

namespace kb {
namespace {

using Finish = CarShape::Finish;
using Mark = CarShape::Mark;
using Side = CarShape::Side;
using outline::Points;

// Metres between details that lie on one another. A simple car is seen from further off, where depth is
// coarse.
constexpr float kFullLayer = 0.0015f;
constexpr float kSimpleLayer = 0.008f;
// Indexed by Side, so the order must follow that enum, as must the easels in AddMarks.
constexpr shape::View kViews[] = {shape::kFromFront, shape::kFromBehind, shape::kFromRight,
                                  shape::kFromAbove};

/// Lays details on one side of the body, each above those that it overlaps.
class Easel {
 public:
  Easel(MeshData surface, Side side, float layer)
      : surface(std::move(surface)), view(kViews[static_cast<int>(side)]), layer(layer) {}

  /// The surface inside `within`, and also inside `mask` if there is one.
  MeshData Cut(const Points& within, const Points& mask = {}) {
    const Rect extent = outline::Extent(within);
    // Marks start two layers up because seams take the first. At full detail a first mark is
    // lifted 3 mm, one that overlaps it 4.5 mm, and a third over both 6 mm. Overlap is judged by
    // bounding rectangles, so outlines that merely come close may be stacked too.
    float lift = 2 * layer;
    for (const auto& [other, otherLift] : laid) {
      if (!extent.Intersection(other).Empty()) lift = std::max(lift, otherLift + layer);
    }
    laid.emplace_back(extent, lift);
    const MeshData cut = shape::Decal(surface, view, within, lift);
    return mask.empty() ? cut : shape::Decal(cut, view, mask, 0);
  }

 private:
  MeshData surface;
  shape::View view;
  float layer;
  std::vector<std::pair<Rect, float>> laid;
};

MeshData Joined(std::initializer_list<const MeshData*> parts) {
  MeshData whole;
  for (const MeshData* part : parts) whole.Append(*part);
  return whole;
}

void AddBars(CarModel& half, Easel& easel, const Mark& mark, const Points& shape) {
  constexpr float kHalfBar = 0.008f;
  const Rect extent = outline::Extent(mark.outline);
  // What lies beyond the middle of the car is the other half's.
  const Vec2 from(mark.side == Side::kFlank ? extent.min.x : std::max(0.f, extent.min.x), extent.min.y);
  for (int axis : {0, 1}) {
    // An outline cut at the middle starts with half a gap, since the mirror supplies the other
    // half. Two bars then stand at 0.2 and 0.6 of the way out, 0.4 apart across the middle as
    // well; uncut, they stand at 1/3 and 2/3.
    const float start = from[axis] > extent.min[axis] ? 0.5f : 1;
    for (int i = 0; i < mark.bars[axis]; ++i) {
      Vec2 min = extent.min, max = extent.max;
      const float at = glm::mix(from[axis], max[axis], (i + start) / (mark.bars[axis] + start));
      min[axis] = at - kHalfBar;
      max[axis] = at + kHalfBar;
      half.chrome.Append(easel.Cut(outline::Rectangle(min, max), shape), Mat4(1), mark.barColour);
    }
  }
}

/// Round lamps in a row, each as large as fits between the outline's top and bottom where it stands.
void AddLenses(MeshData& lamp, Easel& easel, const Points& within, int count) {
  const Rect extent = outline::Extent(within);
  for (int i = 0; i < count; ++i) {
    const float x = glm::mix(extent.min.x, extent.max.x, (i + 1.f) / (count + 1));
    float low = extent.max.y, high = extent.min.y;
    for (std::size_t corner = 0; corner < within.size(); ++corner) {
      const Vec2 a = within[corner], b = within[(corner + 1) % within.size()];
      // Skips edges that don't cross this x. Upright edges go too, so the division below is never
      // by zero.
      if ((a.x < x) == (b.x < x)) continue;
      const float y = glm::mix(a.y, b.y, InverseLerp(a.x, b.x, x));
      low = std::min(low, y);
      high = std::max(high, y);
    }
    // The second limit keeps neighbours apart. In an outline 0.6 wide and 0.2 high, two lamps
    // could have a radius of 0.076 by height and 0.084 by spacing, so they get 0.076.
    const float radius = std::min(0.38f * (high - low), 0.42f * extent.Size().x / (count + 1));
    lamp.Append(easel.Cut(outline::Circle({x, (low + high) / 2}, radius, 8)));
  }
}

// The order of the cuts is the order of the layers: bezel, face, dark hollow, lenses, bars. The
// corner radius changes with the margin, which keeps the bezel and the hollow parallel to the
// outline.
void AddFullMark(CarModel& half, Easel& easel, const Mark& mark) {
  const auto shape = [&mark](float margin) {
    return outline::Rounded(outline::Grown(mark.outline, margin),
                            mark.round > 0 ? std::max(0.004f, mark.round + margin) : 0);
  };
  if (mark.bezel > 0) half.chrome.Append(easel.Cut(shape(mark.bezel)), Mat4(1), mark.bezelColour);
  MeshData& mesh = MeshFor(half, mark.finish);
  mesh.Append(easel.Cut(shape(0)), Mat4(1), mark.colour);
  if (mark.hollow > 0) {
    const Color middle = Color::Hex(mark.finish == Finish::kBrakeLamp ? 0x58090F : 0x2A303B);
    half.chrome.Append(easel.Cut(shape(-mark.hollow)), Mat4(1), middle);
    AddLenses(mesh, easel, shape(-mark.hollow), mark.lenses);
  }
  AddBars(half, easel, mark, shape(0));
}

void AddSimpleMark(CarModel& half, Easel& easel, const Mark& mark) {
  if (!mark.bold) return;
  Points corners;
  // An outline of many points loses every second one: twelve become six.
  const std::size_t stride = mark.outline.size() > 8 ? 2 : 1;
  for (std::size_t i = 0; i < mark.outline.size(); i += stride) corners.push_back(mark.outline[i]);
  MeshFor(half, mark.finish).Append(easel.Cut(corners), Mat4(1), mark.colour);
}

/// A line in the paint that is dark along its middle and fades to either side. A hard-edged one this thin
/// would break into dots at a distance.
MeshData Seam(const MeshData& surface, const shape::View& view, const Points& path, float shade) {
  constexpr float kReach = 0.013f;
  MeshData seam;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const Vec2 from = path[i], to = path[i + 1];
    // Points that follow one another in the path must differ, or this has no direction to
    // normalise.
    const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x));
    for (const Vec2& side : {across * kReach, across * -kReach}) {
      MeshData strip = shape::Decal(surface, view, Points{from, to, to + side, from + side}, 0);
      for (Vertex& vertex : strip.vertices) {
        const Vec2 seen(glm::dot(vertex.position, view.across), glm::dot(vertex.position, view.up));
        // Distance is measured in the view's plane, where the path was drawn. With a shade of
        // 0.42, a vertex halfway out gets 0.71.
        vertex.color =
            Lerp(Color{shade, shade, shade}, kWhite, std::abs(glm::dot(seen - from, across)) / kReach);
        vertex.position += vertex.normal * kFullLayer;
      }
      seam.Append(strip);
    }
  }
  return seam;
}

}  // namespace

// The list must keep the order of Finish, whose value is the index.
MeshData& MeshFor(CarModel& model, Finish finish) {
  MeshData* const meshes[] = {&model.body,       &model.trim,         &model.chrome,         &model.headLamps,
                              &model.brakeLamps, &model.reverseLamps, &model.rightIndicators};
  return *meshes[static_cast<int>(finish)];
}

void AddMarks(CarModel& half, const CarShape& car, const BodyHalf& body, const CabinHalf& cabin,
              CarDetail detail) {
  const bool full = detail == CarDetail::kFull;
  const float layer = full ? kFullLayer : kSimpleLayer;
  Easel easels[] = {{body.nose, Side::kFront, layer},
                    {body.tail, Side::kRear, layer},
                    {Joined({&body.nose, &body.flank, &body.tail, &cabin.pillars}), Side::kFlank, layer},
                    {Joined({&body.hood, &body.deck, &cabin.roof}), Side::kTop, layer}};
  // Marks are laid in the order of car.marks, so a later one covers an earlier one on the same
  // side.
  for (const Mark& mark : car.marks)
    (full ? AddFullMark : AddSimpleMark)(half, easels[static_cast<int>(mark.side)], mark);
}

void AddSeams(CarModel& half, const CarShape& car, const BodyHalf& body) {
  constexpr float kDoorSeam = 0.42f;
  constexpr float kHoodSeam = 0.68f;  // Fainter, since the hood is mostly seen at a glancing angle.
  const float bottom = car.sillHeight + 0.05f, top = car.cabin.height;
  for (std::size_t i = 0; i < car.doors.size(); ++i) {
    // A door's rear edge curves forward at its foot, clear of the wheel.
    const float z = car.doors[i];
    const float waist = glm::mix(bottom, DeckHeight(car, car.width / 2, z), 0.7f);
    // Only the last line bends, and only if it isn't also the first. With the arch's front edge at
    // -0.94, a line at -1.1 has its foot at -0.80, while one at -0.9 has it at -0.76.
    const float foot = i == 0 || i + 1 < car.doors.size()
                           ? z
                           : std::max(z + 0.14f, car.wheels.rearZ + car.ArchRadius() + 0.14f);
    half.body.Append(
        Seam(body.flank, shape::kFromRight,
             {{z, top}, {z, waist}, {glm::mix(z, foot, 0.3f), glm::mix(bottom, waist, 0.5f)}, {foot, bottom}},
             kDoorSeam));
    if (i == 0) continue;
    const Vec2 handle(z + 0.16f, waist + 0.01f);
    // A tiny cut serves as a probe for the flank's surface. Where it finds none, the door goes
    // without a handle.
    const MeshData spot = shape::Decal(body.flank, shape::kFromRight, outline::Circle(handle, 0.001f, 3), 0);
    if (!spot.vertices.empty())
      half.chrome.Append(shape::Box({0.04f, 0.026f, 0.16f}), shape::Place(spot.vertices[0].position),
                         kCarBlack);
  }
  const float x = body.hoodHalfWidth;
  half.hood.Append(Seam(body.hood, shape::kFromAbove, {{x, body.hoodRearZ}, {x, car.length / 2}}, kHoodSeam));
}

// The z is that of a vertex within about 2 mm of `at`. If the probe misses, it is half the car's
// length, negative at the rear: 2.1 or -2.1 for a car of 4.2.
Vec3 PointOnEnd(const CarShape& car, const BodyHalf& body, Side side, Vec2 at) {
  const bool front = side == Side::kFront;
  const MeshData spot = shape::Decal(front ? body.nose : body.tail, kViews[static_cast<int>(side)],
                                     outline::Circle(at, 0.002f, 3), 0);
  return {at, spot.vertices.empty() ? car.length / (front ? 2 : -2) : spot.vertices[0].position.z};
}

}  // namespace kb
