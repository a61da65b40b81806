// A seaside street that runs along +z: shops on its right; a promenade, the bay and hills on its left.
// It is dressed to be seen from near the origin, looking up the street.
#pragma once

#include "engine/render/mesh_data.h"

namespace kb {

/// One mesh for each material.
struct Seafront {
  static constexpr float kKerbX = 4.6f;  ///< Metres from the centre line to either kerb.

  MeshData road;      ///< Mapped for MakeAsphalt.
  MeshData markings;  ///< In the road's own plane.
  MeshData pavement;  ///< Mapped for MakePavement.
  MeshData glazing;   ///< Mapped for MakeFacadeSheet.
  MeshData nearby;    ///< Buildings and furniture close enough for their shadows to show.
  MeshData distant;
  MeshData sea;
};

Seafront MakeSeafront();

}  // namespace kb
