// The GPU's copies of meshes, and the one way to draw them. Private to the renderer's passes.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/gl_object.h"
#include "engine/render/renderer.h"

namespace kb {

class MeshCache {
 public:
  /// Draws with the program in use, which reads the attributes of instance.glsl, and returns the cost.
  RenderStats Draw(const DrawCall& call);
  /// Frees the copies of meshes that no longer exist.
  void Sweep();
  void Clear() { copies.clear(); }

 private:
  struct Instance {
    glm::mat3x4 rows;
    Color tint;
  };

  struct Copy {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    std::uint64_t revision = 0;
  };

  void Upload(const Mesh& mesh, Copy& copy) const;

  std::map<std::weak_ptr<const Mesh>, Copy, std::owner_less<>> copies;
  GlBuffer instanceBuffer;
  std::vector<Instance> instances;  ///< Kept only to reuse its memory.
};

}  // namespace kb
