// The models of the parking kit. Each stands on the origin and is coloured by its vertices; those that join
// up into a line run along z, and those that have a front face -z.
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/random.h"
#include "engine/render/mesh_data.h"

namespace kb::parking_art {

/// A part that a piece does not have is empty.
struct PieceModel {
  MeshData solid;
  MeshData moving;           ///< The part of a hurdle that gets out of the way, in its closed place.
  MeshData glazing;          ///< Mapped onto the facade sheet.
  MeshData glowing;          ///< Bulbs and lanterns.
  MeshData paint;            ///< Flat on the ground.
  std::optional<Vec3> lamp;  ///< Where it sheds light from at night.
};

/// The piece of that name in assets/parking/kit.json; nothing for one that has no model of its own.
PieceModel MakePiece(std::string_view name, int variant);

/// Each topic's file lists its own.
struct PieceMaker {
  std::string_view name;
  PieceModel (*make)(int variant);
};
std::vector<PieceMaker> ObstacleMakers();
std::vector<PieceMaker> MarkingMakers();
std::vector<PieceMaker> SceneryMakers();

/// Adds a box that stands on `foot`.
void AddBlock(MeshData& mesh, Vec3 size, Vec3 foot, Color color);

// The bay to park in. Both are white.
MeshData MakeSlotMarking();
/// Hangs over it, pointing down at the origin.
MeshData MakeSlotPointer();

}  // namespace kb::parking_art
