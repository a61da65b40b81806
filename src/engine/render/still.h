// A few meshes posed for a photograph in daylight, apart from any scene. See Texture::OfStill.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kb {

class Sky;

struct Still {
  struct Piece {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Mat4 matrix{1};
  };

  std::vector<Piece> pieces;
  Vec3 eye{0, 0, -1};
  Vec3 focus{0};
  Degrees fieldOfView = 20;        ///< Vertical.
  std::shared_ptr<const Sky> sky;  ///< For a landscape: its background, its light and its fog.
};

}  // namespace kb
