#include "engine/render/mesh.h"

#include <atomic>
#include <utility>

namespace kb {

Mesh::Mesh(MeshData data) {
  data.vertices.shrink_to_fit();
  data.indices.shrink_to_fit();
  SetData(std::move(data));
}

void Mesh::SetData(MeshData newData) {
  static std::atomic<std::uint64_t> lastRevision;  // Meshes are made on worker threads too.
  data = std::move(newData);
  bounds = data.ComputeBounds();
  revision = ++lastRevision;
}

}  // namespace kb
