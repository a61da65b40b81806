// Terrain from a picture: a vertex for each pixel, a metre apart, as high as the pixel is red.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace kb {

class Texture;

/// Gives the mesh to the MeshRenderer on its object.
class MeshFromHeightMap : public Component {
 public:
  std::shared_ptr<Texture> HeightMap;
  float MaxHeight = 30;         ///< Metres.
  bool RebuildTerrain = false;  ///< Set it to have the mesh built again.

  void BuildTerrain();

  void OnFirstFrame() override { BuildTerrain(); }
  void OnFrame() override;
};

}  // namespace kb
