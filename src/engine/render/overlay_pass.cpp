/*
 * Uploads the overlay's triangles into one buffer and draws them batch by batch, in the order
 * BatchOverlay gave them, since later quads blend over earlier ones. The constructor records the
 * vertex layout once in the vertex array, and each draw only refills the same buffer.
 */
#include "engine/render/overlay_pass.h"

#include <cstddef>

#include "engine/render/overlay_batches.h"
#include "engine/render/vertex_layout.h"

namespace kb {

OverlayPass::OverlayPass(TextureCache& textures) : textures(textures) {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  DescribeFloats<OverlayVertex>(0, 2, offsetof(OverlayVertex, position));
  DescribeFloats<OverlayVertex>(1, 4, offsetof(OverlayVertex, color));
  DescribeFloats<OverlayVertex>(2, 4, offsetof(OverlayVertex, localAndUv));
  DescribeFloats<OverlayVertex>(3, 4, offsetof(OverlayVertex, box));
  DescribeFloats<OverlayVertex>(4, 4, offsetof(OverlayVertex, slice));
  DescribeFloats<OverlayVertex>(5, 2, offsetof(OverlayVertex, finish));
  glBindVertexArray(0);
}

RenderStats OverlayPass::Draw(const Overlay& overlay, glm::ivec2 size) {
  const auto [vertices, batches] = BatchOverlay(overlay);

  glViewport(0, 0, size.x, size.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour is scaled by the source's alpha, but alpha itself by one. A half-clear quad over a
  // clear target then stores 0.5; scaled by itself, it would store 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(OverlayVertex), vertices.data(), GL_STREAM_DRAW);

  for (const OverlayBatch& batch : batches) {
    const GlProgram& program = batch.flat ? flatProgram : shapeProgram;
    program.Use();
    // Uniforms belong to a program, so the size is set after each switch.
    program.Set("windowSize", Vec2(size));
    if (!batch.flat) textures.Bind(batch.texture);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
  }

  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return {.drawCalls = static_cast<int>(batches.size()), .triangles = static_cast<int>(vertices.size() / 3)};
}

}  // namespace kb
