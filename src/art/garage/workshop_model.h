// The garage's room, from assets/garage/workshop.json. The car on show stands on the origin, its nose to +z.
//
// The light of the room's many lamps is worked into the vertex colours, so all of it is drawn unlit.
#pragma once

#include <vector>

#include "engine/render/mesh_data.h"

namespace kb::workshop {

inline constexpr Vec3 kRoomSize{18, 7.5f, 22};  ///< Metres.

/// A side of the room with all that stands along it, so that what is behind the camera can be left out.
struct Side {
  MeshData bricks;
  MeshData furniture;
  MeshData pictures;  ///< On the sheet of wall pictures.
};

struct Room {
  std::vector<Side> sides;
  MeshData floor;    ///< Concrete.
  MeshData bay;      ///< The tiles under the car, and the floor's painted lines.
  MeshData shadows;  ///< Contact shadows, under and behind the furniture.
  MeshData glow;     ///< Added light: haloes, and the windows' sheen on the floor.
  std::vector<Mat4> fans;
  std::vector<Mat4> liftedCars;
  std::vector<Mat4> balancedWheels;  ///< Hubs, with the axle along x.
  std::vector<Mat4> standingWheels;  ///< Hubs, with the axle along x.
};

Room MakeRoom();

}  // namespace kb::workshop
