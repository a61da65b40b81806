// Where an agent may go, and the shortest way from one such place to another.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace kb {

struct NavPlan {
  /// A box that stands in the way, however high it is.
  struct Obstacle {
    Vec3 centre, size;
    Degrees yaw = 0;
  };

  std::vector<Vec3> ground;  ///< Three corners for each triangle, clockwise from above.
  std::vector<Obstacle> obstacles;
  float clearance = 1;  ///< m kept from every edge and obstacle.
  float cellSize = 1;   ///< m; halving it takes four times as long to bake.
};

/// It may be baked on any thread, and then serves one thread at a time.
class NavMesh {
 public:
  /// Throws std::runtime_error when the plan leaves nowhere to go.
  explicit NavMesh(const NavPlan& plan);
  ~NavMesh();

  /// Whether `point` is on the mesh or in the clearance round it.
  bool Reaches(Vec3 point) const;
  /// The first corner more than `beyond` metres away on the shortest way, or its end. A goal that is off the
  /// mesh or walled in is approached as nearly as can be. Empty when `from` is not reached.
  std::optional<Vec3> NextCorner(Vec3 from, Vec3 goal, float beyond = 0) const;

 private:
  struct Baked;
  std::unique_ptr<Baked> baked;
};

}  // namespace kb
