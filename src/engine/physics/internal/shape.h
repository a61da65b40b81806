// A geometry at one scale, in the form Bullet collides with, and the tests between two such shapes.
#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <optional>

#include "engine/physics/geometry.h"
#include "engine/physics/internal/bullet.h"

namespace kb::physics {

struct Shape {
  /// `mustBeConvex` turns a mesh into its hull. Unusable geometry leaves `solid` empty.
  Shape(const Geometry& geometry, Vec3 scale, bool mustBeConvex);

  /// Null for meshes and height fields.
  const btConvexShape* Convex() const;

  // Bullet's shapes only point at their data.
  std::unique_ptr<btTriangleMesh> triangles;
  std::shared_ptr<const HeightField> field;

  std::unique_ptr<btCollisionShape> solid;
  /// A convex solid shrunk by a thin skin. Resting contact never reaches it, so only real obstacles stop
  /// its sweep.
  std::unique_ptr<btConvexShape> core;
  btVector3 offset = kZero;  ///< Of the solid's origin from the geometry's.
};

bool Overlap(const Shape& a, const btTransform& poseA, const Shape& b, const btTransform& poseB);

struct ShapeHit {
  float fraction = 1;  ///< Of the way travelled.
  btVector3 point = kZero;
  btVector3 normal = kZero;  ///< Out of the target.
};

std::optional<ShapeHit> CastRay(const btVector3& from, const btVector3& to, const Shape& target,
                                const btTransform& targetPose);

/// Slides `moving` from `pose` by `motion`, without turning it.
std::optional<ShapeHit> CastShape(const btConvexShape& moving, const btTransform& pose,
                                  const btVector3& motion, const Shape& target,
                                  const btTransform& targetPose);

}  // namespace kb::physics
