// The parking menu's setting: the top deck of a car park, over the roofs of a town. The turntable is on the
// origin and is seen from -z. Everything is coloured by its vertices.
#pragma once

#include "art/menu/showroom_model.h"

namespace kb {

/// The parapet, the lamps and the stair tower.
ShowroomModel MakeRoofDeck();
/// With its bays painted on. Its alpha leaves room for a reflection.
MeshData MakeRoofDeckFloor();
MeshData MakeRoofDeckSkyline();

}  // namespace kb
