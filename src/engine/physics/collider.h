// Components that give an object a solid shape, or a volume that notices what enters it.
//
// A collider belongs to the nearest enabled RigidBody on or above its object. Without one it stands still
// unless its object is moved, and costs nothing while it does.
#pragma once

#include <memory>
#include <string>

#include "engine/physics/geometry.h"
#include "engine/scene/component.h"

namespace kb {

class Object;
class RigidBody;
namespace physics {
struct Fixture;
class Simulation;
}  // namespace physics

/// Two surfaces in contact use the mean of their values.
struct PhysicsMaterial {
  std::string name;
  float friction = 0.6f;
  float bounce = 0;  ///< The share of the closing speed that is given back.
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// A trigger stops nothing. It reports one enter and one exit for each body, however many colliders that
  /// has and however fast it passes; a trigger on a body also reports colliders without one.
  bool isTrigger = false;
  std::shared_ptr<PhysicsMaterial> material;  ///< None is the default material.

  /// Fields are read by the first step or cast after enabling. Call this when they are changed later.
  void Rebuild();

  /// The body it belongs to, or null.
  RigidBody* Body() const;

  /// Adds a collider of the same kind, shape, material and switch to `object`.
  virtual Collider& CopyOnto(Object& object) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnMoved() override;

 private:
  friend class physics::Simulation;

  virtual Geometry Solid() const = 0;
  virtual Vec3 Centre() const { return Vec3(0); }

  uint64_t id = 0;      ///< New each time it is enabled.
  bool queued = false;  ///< The simulation has yet to catch up with a change.
  std::unique_ptr<physics::Fixture> fixture;

 protected:
  Collider& CopySettingsTo(Collider& copy) const;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0)) : size(size), center(center) {}

  Vec3 size;
  Vec3 center;

  Collider& CopyOnto(Object& object) const override;

 private:
  Geometry Solid() const override { return BoxGeometry{size}; }
  Vec3 Centre() const override { return center; }
};

/// Takes the largest of its object's three scales.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0)) : radius(radius), center(center) {}

  float radius;
  Vec3 center;

  Collider& CopyOnto(Object& object) const override;

 private:
  Geometry Solid() const override { return CapsuleGeometry{radius}; }
  Vec3 Centre() const override { return center; }
};

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0))
      : radius(radius), height(height), center(center) {}

  float radius;
  float height;  ///< From tip to tip.
  Vec3 center;
  Axis axis = Axis::kY;

  Collider& CopyOnto(Object& object) const override;

 private:
  Geometry Solid() const override { return CapsuleGeometry{radius, height, axis}; }
  Vec3 Centre() const override { return center; }
};

/// The convex hull of some points.
class ConvexCollider : public Collider {
 public:
  explicit ConvexCollider(std::vector<Vec3> points = {}) : points(std::move(points)) {}

  std::vector<Vec3> points;

  Collider& CopyOnto(Object& object) const override;

 private:
  Geometry Solid() const override { return HullGeometry{points}; }
};

/// As a trigger or on a body, it is the mesh's convex hull.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const CollisionMesh> mesh = nullptr) : mesh(std::move(mesh)) {}
  MeshCollider(std::vector<Vec3> positions, std::vector<uint32_t> indices)
      : mesh(std::make_shared<CollisionMesh>(CollisionMesh{std::move(positions), std::move(indices)})) {}

  std::shared_ptr<const CollisionMesh> mesh;

  Collider& CopyOnto(Object& object) const override;

 private:
  Geometry Solid() const override { return mesh; }
};

/// Terrain. It can be neither a trigger nor part of a body.
class HeightFieldCollider : public Collider {
 public:
  explicit HeightFieldCollider(std::shared_ptr<const HeightField> field = nullptr)
      : field(std::move(field)) {}

  std::shared_ptr<const HeightField> field;

  Collider& CopyOnto(Object& object) const override;

 private:
  Geometry Solid() const override { return field; }
};

}  // namespace kb
