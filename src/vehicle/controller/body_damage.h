// Dents in a car's body, and their gradual repair.
#pragma once

#include <vector>

#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

class BodyDamage {
 public:
  bool useDamage = true;
  /// Left empty, it becomes every mesh of the car but the wheels'. A shared mesh is copied at its first dent.
  std::vector<Ref<MeshRenderer>> deformableMeshFilters;
  float randomizeVertices = 1;      ///< How crumpled a dent is.
  float damageRadius = 0.5f;        ///< m around a contact.
  float maximumDamage = 0.5f;       ///< m that a vertex may move; 0 is no limit.
  float minimumCollisionForce = 5;  ///< m/s below which a hit is ignored.
  float damageMultiplier = 1;
  float minimumVertDistanceForDamagedMesh = 0.002f;  ///< m within which a vertex counts as repaired.
  bool repaired = true;
  bool repairNow = false;  ///< Starts the repair, which clears it.

 protected:
  /// Dents the body of `car` if the hit is hard and square enough.
  void Dent(const Object& car, const Collision& collision);
  /// One frame of the repair.
  void Damage();

 private:
  struct DentedMesh {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Mesh> original;
  };

  void DeformMesh(MeshRenderer& renderer, const Collision& collision, Vec3 push);

  std::vector<DentedMesh> originalMeshData;
};

}  // namespace kb
