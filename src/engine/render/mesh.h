// Geometry that renderers share. It needs no GL context: it is uploaded when it is first drawn.
#pragma once

#include <cstdint>

#include "engine/render/mesh_data.h"

namespace kb {

class Mesh {
 public:
  explicit Mesh(MeshData data = {});

  /// Replaces the geometry. Cheap enough to call every frame for skid marks or a dented body.
  void SetData(MeshData newData);

  const MeshData& Data() const { return data; }
  const Bounds& LocalBounds() const { return bounds; }
  /// Changes with the geometry, and is never the same for two meshes.
  std::uint64_t Revision() const { return revision; }

 private:
  MeshData data;
  Bounds bounds;
  std::uint64_t revision = 0;
};

}  // namespace kb
