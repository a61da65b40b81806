/*
 * Keeps vertex and index buffers for each mesh and draws groups of instances from them. A draw
 * finds or makes the mesh's copy, uploads it again if its revision has moved on, then refills the
 * one instance buffer that all copies share. The keys are weak pointers, so the cache does not
 * keep a mesh alive.
 */
#include "engine/render/mesh_cache.h"

#include <cstddef>

namespace kb {
namespace {

enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kFirstOfInstance };

void Describe(GLuint attribute, int floats, size_t stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& values, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, values.size() * sizeof(T), values.data(), usage);
}

}  // namespace

RenderStats MeshCache::Draw(const DrawCall& call) {
  const Mesh& mesh = *call.first->mesh;
  Copy& copy = copies[call.first->mesh];
  glBindVertexArray(copy.vertexArray);
  // The vertex array must be bound first, as it records the index buffer and attributes set by
  // Upload. A new copy has revision 0, which no mesh has, so it is uploaded.
  if (copy.revision != mesh.Revision()) Upload(mesh, copy);

  instances.clear();
  for (const Drawable* drawable : call.instances) {
    // Transposing turns rows into columns, and the conversion drops the fourth, which is (0, 0, 0,
    // 1) for an affine matrix: 12 floats go up, not 16.
    instances.push_back({glm::mat3x4(glm::transpose(drawable->matrix)), drawable->tint});
  }
  Fill(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);

  SetEnabled(GL_CULL_FACE, !call.first->material->doubleSided);
  // Meshes are wound clockwise from the front; mirroring makes that anticlockwise.
  glFrontFace(call.mirrored ? GL_CCW : GL_CW);
  const int count = static_cast<int>(instances.size());
  glDrawElementsInstanced(GL_TRIANGLES, mesh.Data().indices.size(), GL_UNSIGNED_INT, nullptr, count);
  glBindVertexArray(0);
  return {.drawCalls = 1, .triangles = mesh.Data().TriangleCount() * count};
}

void MeshCache::Sweep() {
  // Keys are ordered by owner, not by address, so the order holds even after a mesh has expired.
  std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

void MeshCache::Upload(const Mesh& mesh, Copy& copy) const {
  // A second upload shows that the mesh changes, so from then on its storage is hinted as dynamic.
  const GLenum usage = copy.revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  copy.revision = mesh.Revision();
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Data().indices, usage);
  Fill(GL_ARRAY_BUFFER, copy.vertices, mesh.Data().vertices, usage);
  Describe(kPosition, 3, sizeof(Vertex), offsetof(Vertex, position));
  Describe(kNormal, 3, sizeof(Vertex), offsetof(Vertex, normal));
  Describe(kUv, 2, sizeof(Vertex), offsetof(Vertex, uv));
  Describe(kColor, 4, sizeof(Vertex), offsetof(Vertex, color));

  // Attribute pointers take whichever array buffer is bound when they are set. Later refills keep
  // the same buffer name, so these stay valid.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
    Describe(kFirstOfInstance + i, 4, sizeof(Instance), i * sizeof(Vec4));
    glVertexAttribDivisor(kFirstOfInstance + i, 1);
  }
}

}  // namespace kb
