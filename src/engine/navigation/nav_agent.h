// Finding the way through a scene. An agent only advises: something else moves its object.
#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace kb {

/// Gives the scene its navigation mesh, in the world's space.
class NavSurface : public Component {
 public:
  explicit NavSurface(std::shared_ptr<const NavMesh> mesh) : mesh(std::move(mesh)) {}

  std::shared_ptr<const NavMesh> mesh;
};

class NavAgent : public Component {
 public:
  float radius = 1;  ///< m; a corner that near counts as passed.
  float speed = 1;   ///< m/s

  bool IsOnNavMesh() const;
  /// Finds the way from where it now stands.
  void SetDestination(Vec3 destination);
  /// Level, towards the next corner of the way last found; zero before there is one.
  Vec3 DesiredVelocity() const;

  void OnFirstFrame() override;

 private:
  std::shared_ptr<const NavMesh> mesh;
  std::optional<Vec3> corner;
};

}  // namespace kb
