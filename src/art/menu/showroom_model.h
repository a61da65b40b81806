// The menu's showroom: a dark hall whose windows look out on the bay. The car stands on the origin and is
// seen from -z. Everything is coloured by its vertices.
#pragma once

#include "engine/render/mesh_data.h"

namespace kb {

struct ShowroomModel {
  MeshData solid;
  MeshData glowing;  ///< Lamps and signs, to be drawn unlit.
};

ShowroomModel MakeShowroom();
/// With its pool of light painted on. Its alpha leaves room for a reflection.
MeshData MakeShowroomFloor();
/// What is seen through the windows.
MeshData MakeShowroomView();

}  // namespace kb
