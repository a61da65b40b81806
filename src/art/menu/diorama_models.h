// Small square models of the three modes, 13 m a side with their ground at height 0, to be seen from +x, -z.
// They are coloured by their vertices and hold no cars.
#pragma once

#include "art/building.h"

namespace kb {

/// Shops, and a ramp in the street that throws a car towards +x.
BuildingModel MakeStreetDiorama();
/// Four lanes along z through the desert, 2.6 m apart.
MeshData MakeHighwayDiorama();
/// Four bays 3 m apart on the +z side, the third of them marked.
MeshData MakeCarParkDiorama();

}  // namespace kb
