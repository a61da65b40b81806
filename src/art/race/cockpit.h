// The inside of the race car, as its driver sees it. Lengths are metres from the driver's eye.
#pragma once

#include "engine/render/mesh_data.h"

namespace kb::race {

/// Where a round part sits. It is modelled about the origin, facing -z, and then leans back by `lean`.
struct Mount {
  Vec3 position;
  Degrees lean;
};

struct Cockpit {
  static constexpr Vec3 kEye{-0.2f, 1.5f, 0};  ///< From the ground under the car's centre.
  static constexpr Mount kWheel{{0, -0.385f, 0.58f}, 22};
  static constexpr Mount kSpeedDial{{-0.071f, -0.345f, 0.76f}, 22};
  static constexpr Mount kRevolutionDial{{0.071f, -0.345f, 0.76f}, 22};

  MeshData bonnet;  ///< White, for the car's paint.
  MeshData trim;    ///< Coloured by its vertices, like all that follow.
  MeshData lights;  ///< Dial faces and displays, which shine by themselves.
  MeshData wheel;
  MeshData needle;  ///< Points up.
};

/// `accent` colours the stitching and the stripe of the wheel. A needle swings `halfSweep` to either side.
Cockpit MakeCockpit(Color accent, Degrees halfSweep);

}  // namespace kb::race
