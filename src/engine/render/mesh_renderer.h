// Shows a mesh where its object is.
#pragma once

#include <limits>
#include <memory>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace kb {

/// Renderers that share a mesh and a material are drawn in one call. A model of several materials is
/// several renderers.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Color tint{1, 1, 1, 1};  ///< Multiplies the material's colour without costing a draw call.
  bool castsShadows = true;
  /// Scenery, merged with its neighbours of the same material. It may still change, but each change
  /// merges them again.
  bool isStatic = false;
  /// Metres from the camera beyond which it is left out.
  float drawDistance = std::numeric_limits<float>::infinity();
};

}  // namespace kb
