/*
 * Builds Bullet shapes from geometry, then tells whether two overlap and where a ray or a sliding
 * convex solid first meets one. The constructor passes the geometry to `Builder`, which fills in
 * the solid and its offset, and a core if the solid is convex. The tests choose their method by
 * the kind of solid: distance for convex pairs, a walk over triangles for meshes and height
 * fields, exact arithmetic for a ray at a box, and Bullet's casts otherwise. They need a solid
 * that is not empty, and a pose to which the offset has already been added.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace kb::physics {
namespace {

// A half thickness of 0.5 leaves a core of 0.46. At 0.05 the skin would leave only 0.01, so half
// is kept instead, 0.025; the two rules meet at 0.08.
constexpr float kSkin = 0.04f;        // m between a solid and its core
constexpr float kHullMargin = 0.01f;  // m by which a hull is rounded outwards
// Applied to half sizes and radii, so the thinnest box is 2 mm through.
constexpr float kSmallest = 0.001f;   // m; Bullet cannot collide with a solid of no thickness

/// Half a thickness less the skin; a thin solid keeps half of itself.
float Skinned(float half) { return std::max(half - kSkin, half / 2); }

std::unique_ptr<btConvexShape> MakeBox(Vec3 half) {
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  // A box's margin lies inside its half extents, so lowering it sharpens the edges without
  // changing the size. The minimum keeps a margin that is already smaller.
  box->setMargin(std::min(box->getMargin(), kHullMargin));
  return box;
}

// `shaft` is the distance between the centres of the two caps, not the full height. With none
// left, the capsule is a sphere.
std::unique_ptr<btConvexShape> MakeCapsule(float radius, float shaft, Axis axis) {
  if (shaft <= 0) return std::make_unique<btSphereShape>(radius);
  if (axis == Axis::kX) return std::make_unique<btCapsuleShapeX>(radius, shaft);
  if (axis == Axis::kZ) return std::make_unique<btCapsuleShapeZ>(radius, shaft);
  return std::make_unique<btCapsuleShape>(radius, shaft);
}

std::unique_ptr<btConvexShape> MakeHull(const std::vector<Vec3>& points, Vec3 middle, Vec3 scale) {
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& point : points) hull->addPoint(ToBullet((point - middle) * scale), false);
  hull->setMargin(kHullMargin);
  // The points were added without updating the bounds, so this must come after the last point and
  // after the margin, which the bounds include.
  hull->recalcLocalAabb();
  return hull;
}

/// Fills a shape from whichever geometry it is given.
struct Builder {
  Shape& shape;
  Vec3 scale;
  bool mustBeConvex;

  void operator()(const BoxGeometry& box) const {
    // A negative scale mirrors, which a box cannot show, so only its size counts.
    const Vec3 half = glm::max(glm::abs(box.size * scale) / 2.0f, Vec3(kSmallest));
    shape.solid = MakeBox(half);
    shape.core = MakeBox({Skinned(half.x), Skinned(half.y), Skinned(half.z)});
  }

  void operator()(const CapsuleGeometry& capsule) const {
    const Vec3 size = glm::abs(scale);
    const int along = static_cast<int>(capsule.axis);
    const bool isSphere = capsule.height <= 2 * capsule.radius;
    // A capsule stays round, so the larger sideways scale wins: radius 0.5 and height 2 along y,
    // scaled by (1, 2, 3), give radius 1.5 and shaft 2 * 2 - 3 = 1. A sphere counts the scale
    // along its axis too, or stretching it that way would make it a capsule.
    const float across = std::max({size[(along + 1) % 3], size[(along + 2) % 3], isSphere ? size[along] : 0});
    const float radius = std::max(capsule.radius * across, kSmallest);
    const float shaft = capsule.height * size[along] - 2 * radius;
    shape.solid = MakeCapsule(radius, shaft, capsule.axis);
    shape.core = MakeCapsule(Skinned(radius), shaft, capsule.axis);
  }

  void operator()(const HullGeometry& hull) const {
    if (hull.points.empty()) return;
    Vec3 low = hull.points.front();
    Vec3 high = low;
    for (const Vec3& point : hull.points) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    const Vec3 middle = (low + high) / 2.0f;
    const Vec3 half = glm::max(glm::abs((high - middle) * scale), Vec3(kSmallest));
    // Shrinks about the middle, which is why the points are centred first. A half size of 0.5
    // gives 0.46 / 0.5 = 0.92. The floor on `half` keeps a flat hull from dividing by zero.
    const Vec3 shrink = Vec3(Skinned(half.x), Skinned(half.y), Skinned(half.z)) / half;
    shape.offset = ToBullet(middle * scale);
    shape.solid = MakeHull(hull.points, middle, scale);
    shape.core = MakeHull(hull.points, middle, scale * shrink);
  }

  void operator()(const std::shared_ptr<const CollisionMesh>& mesh) const {
    // The size is checked before the maximum is taken, since an empty list has none. One index out
    // of range rejects the whole mesh.
    if (!mesh || mesh->indices.size() < 3 || std::ranges::max(mesh->indices) >= mesh->positions.size())
      return;
    if (mustBeConvex) return (*this)(HullGeometry{mesh->positions});
    shape.triangles = std::make_unique<btTriangleMesh>();
    const auto corner = [&](size_t i) { return ToBullet(mesh->positions[mesh->indices[i]] * scale); };
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
      shape.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    // The triangles already carry the scale. `triangles` is declared before `solid`, so it is
    // destroyed after the shape that points at it.
    shape.solid = std::make_unique<btBvhTriangleMeshShape>(shape.triangles.get(), /*quantized=*/true);
  }

  void operator()(const std::shared_ptr<const HeightField>& field) const {
    // A height field has no hull to fall back on, so a shape that must be convex stays empty.
    if (mustBeConvex || !field || field->columns < 2 || field->rows < 2) return;
    if (std::ssize(field->heights) != field->columns * field->rows) return;
    const auto [low, high] = std::ranges::minmax(field->heights);
    const Vec3 cell = Vec3(field->spacing.x, 1, field->spacing.y) * scale;
    shape.field = field;
    shape.solid = std::make_unique<btHeightfieldTerrainShape>(
        field->columns, field->rows, field->heights.data(), low, high, /*upAxis=*/1, /*flipQuadEdges=*/false);
    // Stretches the unit grid and the heights together. Five columns 2 m apart span 8 m, so the
    // offset below is 4 m along x.
    shape.solid->setLocalScaling(ToBullet(cell));
    // Bullet centres a height field on its bounds.
    shape.offset = ToBullet(Vec3(field->columns - 1, low + high, field->rows - 1) * cell / 2.0f);
  }
};

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                   const btTransform& poseB) {
  // The distance is between the shapes without their margins, and there is none when those intersect.
  btGjkEpaSolver2::sResults gap;
  if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), gap)) {
    // No distance also comes back when the search fails, and that does not count as an overlap.
    return gap.status == btGjkEpaSolver2::sResults::Penetrating;
  }
  // Touching counts. A sphere is a bare point here with its radius as margin, so two of radius 1
  // overlap up to 2 m apart.
  return gap.distance <= a.getMargin() + b.getMargin();
}

bool TrianglesOverlap(const btConvexShape& convex, const btTransform& poseInMesh,
                      const btConcaveShape& mesh) {
  struct Search : btTriangleCallback {
    Search(const btConvexShape& convex, const btTransform& pose) : convex(convex), pose(pose) {}
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      triangle.setMargin(0);
      // The walk over the triangles cannot be stopped early, so once one is found the rest skip
      // the costly test.
      found = found || ConvexOverlap(convex, pose, triangle, btTransform::getIdentity());
    }
    const btConvexShape& convex;
    const btTransform& pose;
    bool found = false;
  } search(convex, poseInMesh);
  btVector3 low, high;
  convex.getAabb(poseInMesh, low, high);
  mesh.processAllTriangles(&search, low, high);
  return search.found;
}

/// Bullet's general ray test is iterative, and on a box the size of a road it errs by more than a wheel can
/// bear. This one is exact.
std::optional<ShapeHit> CastRayAtBox(const btVector3& from, const btVector3& to, const btBoxShape& box,
                                     const btTransform& pose) {
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 start = pose.invXform(from);
  // Multiplying from the left turns the vector into the box's axes. It keeps its length, so
  // fractions hold in both spaces.
  const btVector3 travel = (to - from) * pose.getBasis();
  float enters = 0;
  float leaves = 1;
  std::optional<btVector3> normal;
  for (int axis = 0; axis < 3; ++axis) {
    if (travel[axis] == 0) {
      if (std::abs(start[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float side = travel[axis] > 0 ? -1 : 1;
    const float nearFace = (side * half[axis] - start[axis]) / travel[axis];
    leaves = std::min(leaves, (-side * half[axis] - start[axis]) / travel[axis]);
    // A near face behind the start sets no normal, so a ray that begins inside the box hits
    // nothing. With half 1, start -3 and travel 4, it enters at (-1 + 3) / 4 = 0.5 and leaves at
    // 1.
    if (nearFace < enters) continue;
    enters = nearFace;
    normal = side * pose.getBasis().getColumn(axis);
  }
  if (!normal || enters > leaves) return std::nullopt;
  return ShapeHit{enters, from.lerp(to, enters), *normal};
}

/// Bullet's casts want an object to name in their result; ours have no use for it.
btCollisionObject* Anonymous() {
  static btCollisionObject object;
  return &object;
}

}  // namespace

Shape::Shape(const Geometry& geometry, Vec3 scale, bool mustBeConvex) {
  std::visit(Builder{*this, scale, mustBeConvex}, geometry);
}

const btConvexShape* Shape::Convex() const {
  // Reads `solid` unchecked, so it must not be empty.
  return solid->isConvex() ? static_cast<const btConvexShape*>(solid.get()) : nullptr;
}

bool Overlap(const Shape& a, const btTransform& poseA, const Shape& b, const btTransform& poseB) {
  // Swaps the two so that the convex one comes first. Two shapes that are both not convex never
  // overlap.
  if (!a.Convex()) return b.Convex() && Overlap(b, poseB, a, poseA);
  if (b.Convex()) return ConvexOverlap(*a.Convex(), poseA, *b.Convex(), poseB);
  // The convex shape is brought into the mesh's space, which spares turning every triangle.
  return TrianglesOverlap(*a.Convex(), poseB.inverseTimes(poseA),
                          static_cast<const btConcaveShape&>(*b.solid));
}

std::optional<ShapeHit> CastRay(const btVector3& from, const btVector3& to, const Shape& target,
                                const btTransform& targetPose) {
  if (target.solid->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return CastRayAtBox(from, to, static_cast<const btBoxShape&>(*target.solid), targetPose);
  }
  btCollisionWorld::ClosestRayResultCallback result(from, to);
  const btMatrix3x3& unturned = btMatrix3x3::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), Anonymous(),
                                  target.solid.get(), targetPose, result);
  if (!result.hasHit()) return std::nullopt;
  return ShapeHit{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld.normalized()};
}

std::optional<ShapeHit> CastShape(const btConvexShape& moving, const btTransform& pose,
                                  const btVector3& motion, const Shape& target,
                                  const btTransform& targetPose) {
  // Both ends share one basis, so the sweep is a pure slide and the fraction is a share of
  // `motion`.
  const btTransform end(pose.getBasis(), pose.getOrigin() + motion);
  btCollisionWorld::ClosestConvexResultCallback result(pose.getOrigin(), end.getOrigin());
  btCollisionWorld::objectQuerySingle(&moving, pose, end, Anonymous(), target.solid.get(), targetPose, result,
                                      /*allowedPenetration=*/0);
  if (!result.hasHit()) return std::nullopt;
  return ShapeHit{result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld};
}

}  // namespace kb::physics
