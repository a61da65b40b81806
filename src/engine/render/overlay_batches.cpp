#include "engine/render/overlay_batches.h"

#include <algorithm>
#include <array>

namespace kb {
namespace {

/// Square pixels. Filling this much with the flat shader saves more than the extra draw calls cost.
constexpr float kLargeArea = 200 * 200;
/// The `slice` of a quad with no radial fill: far inside a half plane.
constexpr Vec4 kWholeSlice{0, 1e4f, 1, 0};

/// A rectangle that was turned and then cut by the four sides of another has eight corners at most.
struct Polygon {
  std::array<Vec2, 8> corners;
  int count = 0;

  void Add(Vec2 corner) {
    if (count < std::ssize(corners)) corners[count++] = corner;
  }
};

/// Keeps the part where `side * (point[axis] - limit)` is not negative.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
  Polygon kept;
  for (int i = 0; i < polygon.count; ++i) {
    const Vec2 from = polygon.corners[i];
    const Vec2 to = polygon.corners[(i + 1) % polygon.count];
    const float fromDepth = side * (from[axis] - limit);
    const float toDepth = side * (to[axis] - limit);
    if (fromDepth >= 0) kept.Add(from);
    if (fromDepth * toDepth < 0) kept.Add(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
  }
  return kept;
}

Polygon Clip(Polygon polygon, const Rect& clip) {
  for (const int axis : {0, 1})
    polygon = Cut(Cut(polygon, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
  return polygon;
}

Vec2 Direction(Degrees angle) {
  return angle == 0 ? Vec2(1, 0) : Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
}

/// Turns a point anticlockwise by the angle of `direction`.
Vec2 Turn(Vec2 point, Vec2 direction) {
  return point.x * direction + point.y * Vec2(-direction.y, direction.x);
}

bool IsVisible(const OverlayQuad& quad) {
  return quad.size.x > 0 && quad.size.y > 0 && (quad.top.a > 0 || quad.bottom.a > 0) &&
         quad.fill.sweep != 0 && !(quad.clip && quad.clip->Empty());
}

/// Writes the triangles of one quad.
class QuadWriter {
 public:
  QuadWriter(const OverlayQuad& quad, OverlayBatches& out)
      : quad(quad),
        out(out),
        half(quad.size / 2.0f),
        radius(std::clamp(quad.cornerRadius, 0.0f, std::min(half.x, half.y))),
        direction(Direction(quad.rotation)),
        sliced(std::abs(quad.fill.sweep) < 360) {}

  void Write() {
    // An upright picture or glyph has no edge to smooth, and so is never read beyond its own texels.
    const bool barePicture = quad.texture && quad.rotation == 0 && radius == 0 && quad.softness == 0;
    const float fade = quad.softness + 0.5f;
    const Vec2 outer = barePicture ? half : half + fade;

    // Inside `inner` the edge has no effect: the quad is solid there or, if it is an outline, empty.
    const bool outline = quad.borderWidth > 0;
    const Vec2 inner = half - std::max(radius, quad.borderWidth) - fade;
    const bool large = inner.x > 0 && 4 * inner.x * inner.y >= kLargeArea;
    if (!large || (!outline && (quad.texture || sliced))) return WritePart({-outer, outer}, false);

    if (!outline) WritePart({-inner, inner}, true);
    WriteFrame(inner, outer);
  }

 private:
  /// Four strips that share whole edges with the middle and each other, so that no crack can open.
  void WriteFrame(Vec2 inner, Vec2 outer) {
    const std::array<Vec2, 4> signs = {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
      const Vec2 from = signs[i];
      const Vec2 to = signs[(i + 1) % 4];
      WriteCorners({from * outer, to * outer, to * inner, from * inner}, false);
    }
  }

  void WritePart(const Rect& part, bool flat) {
    WriteCorners({part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}}, flat);
  }

  void WriteCorners(const std::array<Vec2, 4>& local, bool flat) {
    Polygon polygon;
    for (const Vec2& corner : local) polygon.Add(quad.centre + Turn(corner, direction));
    if (quad.clip) polygon = Clip(polygon, *quad.clip);
    if (polygon.count < 3) return;

    BatchFor(flat).vertexCount += 3 * (polygon.count - 2);
    const OverlayVertex first = VertexAt(polygon.corners[0]);
    OverlayVertex previous = VertexAt(polygon.corners[1]);
    for (int i = 2; i < polygon.count; ++i) {
      const OverlayVertex next = VertexAt(polygon.corners[i]);
      out.vertices.insert(out.vertices.end(), {first, previous, next});
      previous = next;
    }
  }

  /// Untextured quads ignore the bound texture, so they join the batch of any picture or text.
  OverlayBatch& BatchFor(bool flat) {
    const auto suits = [&](const OverlayBatch& batch) {
      return batch.flat == flat && (!quad.texture || !batch.texture || batch.texture == quad.texture);
    };
    if (out.batches.empty() || !suits(out.batches.back())) {
      out.batches.push_back({.flat = flat, .firstVertex = static_cast<int>(out.vertices.size())});
    }
    if (quad.texture) out.batches.back().texture = quad.texture;
    return out.batches.back();
  }

  OverlayVertex VertexAt(Vec2 position) const {
    const Vec2 local = Turn(position - quad.centre, {direction.x, -direction.y});
    const Vec2 fromTopLeft = Vec2(local.x, -local.y) / quad.size + 0.5f;
    return {.position = position,
            .color = Lerp(quad.top, quad.bottom, fromTopLeft.y).ToVec4(),
            .localAndUv = Vec4(local, glm::mix(quad.uvMin, quad.uvMax, fromTopLeft)),
            .box = Vec4(half, radius, quad.borderWidth),
            .slice = sliced ? SliceAt(local) : kWholeSlice,
            .finish = {1 / (1 + 2 * quad.softness), quad.texture ? 1 : 0}};
  }

  Vec4 SliceAt(Vec2 local) const {
    const Vec2 halfSweep = Direction(std::abs(quad.fill.sweep) / 2);
    return {Turn(local, Direction(quad.fill.start + quad.fill.sweep / 2)), halfSweep.y, halfSweep.x};
  }

  const OverlayQuad& quad;
  OverlayBatches& out;
  Vec2 half;
  float radius;
  Vec2 direction;
  bool sliced;
};

}  // namespace

OverlayBatches BatchOverlay(const Overlay& overlay) {
  OverlayBatches out;
  out.vertices.reserve(overlay.quads.size() * 6);
  for (const OverlayQuad& quad : overlay.quads) {
    if (IsVisible(quad)) QuadWriter(quad, out).Write();
  }
  return out;
}

}  // namespace kb
