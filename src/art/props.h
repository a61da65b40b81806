// Street furniture and landscape. Each stands on the origin, faces -z and is coloured by its vertices.
#pragma once

#include "engine/math/random.h"
#include "engine/render/mesh_data.h"

namespace kb {

/// About 5 m tall, with a crown of faceted clumps.
MeshData MakeTree(Random& random);
/// About 7 m tall.
MeshData MakePalm(Random& random);
MeshData MakeStreetLamp();
MeshData MakeBench();
/// A tub of flowering shrubs.
MeshData MakePlanter(Random& random);
/// These run along +z.
MeshData MakeRailing(float length);
MeshData MakeKerbStone(float length, float height);
MeshData MakeSailingBoat();
/// A faceted mound of radius 1 and about that height, from `foot` up to `peak` in colour.
MeshData MakeHill(Random& random, Color foot, Color peak);

}  // namespace kb
