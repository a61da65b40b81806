// What is painted on the ground.
#include "art/parking/pieces.h"
#include "art/shapes.h"

namespace kb::parking_art {
namespace {

using Line = std::vector<Vec2>;

constexpr Color kChalk = Color::Hex(0xF4F1E8);
constexpr Color kYellow = Color::Hex(0xF5C242);
constexpr Color kCyan = Color::Hex(0x35C4F0);

// Metres above the road. What may be painted over something else lies higher.
constexpr float kLineHeight = 0.004f, kArrowHeight = 0.012f, kMarkHeight = 0.02f;

/// A stroke of even width through (x, z) points, with mitred corners.
MeshData Stroke(const Line& line, float width, float height) {
  shape::Rows rows;
  for (size_t i = 0; i < line.size(); ++i) {
    // The indices are clamped so that an end point uses its single segment both as the one before
    // and the one after, which cuts the end off square. A line needs at least two points, and
    // neighbours must differ, since a zero length can't be normalised.
    const size_t next = std::min(i + 1, line.size() - 1), last = std::max<size_t>(i, 1);
    const Vec2 before = glm::normalize(line[last] - line[last - 1]),
               after = glm::normalize(line[next] - line[next - 1]);
    // Lengthens the direction by 1 / cos of half the turn, which keeps the stroke's width even
    // round a corner. For a right angle, (1, 0) and (0, 1) give (1, 1), 1.41 long. A line that
    // doubles straight back would divide by zero.
    const Vec2 along = (before + after) / (1 + glm::dot(before, after));
    const Vec3 middle(line[i].x, height, line[i].y), right = Vec3(along.y, 0, -along.x) * width / 2.f;
    rows.push_back({middle + right, middle - right});
  }
  return shape::Loft(rows, false);
}

/// Up the stem of a letter one metre high, and round a bowl that comes back to it at `waist`.
Line StemAndBowl(float waist) {
  Line line{{-0.28f, -0.5f}, {-0.28f, 0.5f}};
  const float radius = (0.5f - waist) / 2;
  // Half a circle in eight steps, from the top down to the waist, with its rightmost point at
  // 0.32. The extra 0.01 keeps rounding from losing the last step.
  for (float angle = 0; angle < kPi + 0.01f; angle += kPi / 8)
    line.emplace_back(0.32f - radius + radius * std::sin(angle), 0.5f - radius + radius * std::cos(angle));
  // Runs 0.08 past the middle of the stem, about half a stroke, so that the bowl closes flush with
  // the stem's outer side.
  line.emplace_back(-0.36f, waist);
  return line;
}

PieceModel Painted(const MeshData& mesh, Color color) {
  PieceModel model;
  model.paint.Append(mesh, Mat4(1), color);
  return model;
}

MeshData Chevron(float z, float height) {
  return Stroke({{-0.5f, z - 0.3f}, {0, z + 0.3f}, {0.5f, z - 0.3f}}, 0.2f, height);
}

PieceModel Arrow(Color color, float height) {
  MeshData arrow = Chevron(0.3f, height);
  arrow.Append(Chevron(-0.3f, height));
  return Painted(arrow, color);
}

/// A letter in a disc, under the car where it has to change to that gear.
PieceModel GearMark(const MeshData& letter, Color color) {
  PieceModel mark = Painted(shape::Lathe({{1.05f, kMarkHeight}, {0, kMarkHeight}}, 24), color);
  // The letter is already at kMarkHeight, so this lifts it 8 mm clear of the disc.
  mark.paint.Append(letter, shape::Place({0, 0.008f, 0}), Color::Hex(0x1B2433));
  return mark;
}

PieceModel ReverseMark(int) {
  MeshData letter = Stroke(StemAndBowl(-0.05f), 0.17f, kMarkHeight);
  // The leg turns the stem and its closed bowl into an R.
  letter.Append(Stroke({{0, -0.05f}, {0.3f, -0.48f}}, 0.17f, kMarkHeight));
  return GearMark(letter, kCyan);
}

PieceModel DriveMark(int) { return GearMark(Stroke(StemAndBowl(-0.5f), 0.17f, kMarkHeight), kChalk); }

PieceModel Bay(int) {
  MeshData lines;
  for (float x : {-1.45f, 1.45f}) lines.Append(Stroke({{x, -2.6f}, {x, 2.6f}}, 0.11f, kLineHeight));
  return Painted(lines, kChalk);
}

PieceModel Crossing(int) {
  MeshData stripes;
  for (float x = -2.25f; x < 2.5f; x += 0.9f)
    stripes.Append(Stroke({{x, -1.3f}, {x, 1.3f}}, 0.48f, kLineHeight));
  return Painted(stripes, Color::Hex(0xC9C9C4));
}

MeshData Border(Vec2 half, float width, float height) {
  // Starts and ends in the middle of a side, so that all four corners are inner points of the line
  // and get mitred. The stroke is centred on the outline and reaches half its width beyond it.
  return Stroke({{0, -half.y}, -half, {-half.x, half.y}, half, {half.x, -half.y}, {0, -half.y}}, width,
                height);
}

PieceModel Hatching(int) {
  MeshData lines = Border(Vec2(2), 0.12f, kLineHeight);
  for (float cut = -3; cut < 4; ++cut) {
    // Clips the diagonal z = x - cut to the square from -2 to 2. For cut = 3 it runs from (1, -2)
    // to (2, -1). Cuts of -4 and 4 would shrink to a point, which Stroke can't take, so the loop
    // stays within -3 and 3.
    const float low = std::max(-2.f, cut - 2), high = std::min(2.f, cut + 2);
    lines.Append(Stroke({{low, low - cut}, {high, high - cut}}, 0.1f, kLineHeight));
  }
  return Painted(lines, kYellow);
}

PieceModel Checkpoint(int) {
  constexpr float kSquare = 0.4f;
  PieceModel band;
  for (int across = -5; across < 5; ++across) {
    for (int along = -1; along < 2; ++along) {
      const Vec2 corner = kSquare * Vec2(across, along - 0.5f);
      // The sum may be negative, but an odd one leaves -1, which still counts as true, so the
      // pattern carries on across zero.
      band.paint.Append(shape::Floor(corner, corner + kSquare, kMarkHeight), Mat4(1),
                        (across + along) % 2 ? kChalk : Color::Hex(0x2FB868));
    }
  }
  return band;
}

/// A pressure plate.
PieceModel Pad(int) {
  PieceModel pad = Painted(shape::Floor({-1.8f, -0.6f}, {1.8f, 0.6f}, kMarkHeight), Color::Hex(0x2C313B));
  for (float inset : {0.f, 0.35f})
    pad.paint.Append(Border(Vec2(1.8f, 0.6f) - inset, 0.14f, kMarkHeight + 0.008f), Mat4(1), kYellow);
  return pad;
}

}  // namespace

// The makers share one signature, and those that have no variants ignore the number. The reverse
// arrow lies 4 mm above the plain one, so that it wins where the two cross.
std::vector<PieceMaker> MarkingMakers() {
  return {{"bay", Bay},
          {"crossing", Crossing},
          {"hatching", Hatching},
          {"checkpoint", Checkpoint},
          {"pad", Pad},
          {"drive mark", DriveMark},
          {"reverse mark", ReverseMark},
          {"arrow", [](int) { return Arrow(kChalk, kArrowHeight); }},
          {"reverse arrow", [](int) { return Arrow(kCyan, kArrowHeight + kLineHeight); }}};
}

MeshData MakeSlotMarking() {
  constexpr Vec2 kHalf{1.25f, 2.5f};
  MeshData slot;
  slot.Append(shape::Floor(-kHalf, kHalf, kMarkHeight), Mat4(1), kWhite.WithAlpha(0.22f));
  slot.Append(Border(kHalf, 0.2f, kMarkHeight));
  // Without the leg the same outline reads as a P. The scale is 1 in height, which leaves the
  // paint at its level.
  slot.Append(Stroke(StemAndBowl(-0.05f), 0.18f, kMarkHeight),
              shape::Place(Vec3(0), Vec3(0), {1.5f, 1, 1.9f}));
  return slot;
}

MeshData MakeSlotPointer() {
  MeshData pointer =
      shape::Faceted(shape::Lathe({{0, 0}, {0.55f, 0.65f}, {0.22f, 0.65f}, {0.22f, 1.2f}, {0, 1.2f}}, 4));
  for (Vertex& vertex : pointer.vertices)  // It is drawn unlit, so it brings its own shading.
    vertex.color = Lerp(Color::Hex(0xBDBDBD), kWhite, 0.5f + vertex.normal.x + vertex.normal.y / 2);
  return pointer;
}

}  // namespace kb::parking_art
