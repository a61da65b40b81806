// Turns a piece of the parking kit into an object: its model, its collider and its rules.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "parking/level/kit.h"

namespace kb::Parking {

/// The materials that every level shares.
std::shared_ptr<Material> KitMaterial();  ///< Matt, and coloured by vertices.
std::shared_ptr<Material> AsphaltMaterial();

struct PieceOptions {
  int ordinal = 0;    ///< Among the pieces of its kind: picks its model and its colour.
  bool solid = true;  ///< Off for what stands out of the car's reach.
  bool night = false;
};

/// A roof deck has no model of its own: the level builds it with its ramps.
Object& BuildPiece(Object& parent, const Piece& piece, const PieceOptions& options);

}  // namespace kb::Parking
