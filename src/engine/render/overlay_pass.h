// Draws the overlay. Private to the renderer.
#pragma once

#include "engine/render/gl_object.h"
#include "engine/render/gl_program.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace kb {

class OverlayPass {
 public:
  explicit OverlayPass(TextureCache& textures);

  /// Blends over the bound framebuffer, which is `size` pixels, and returns what that cost. Leaves
  /// blending, culling and the depth test off.
  RenderStats Draw(const Overlay& overlay, glm::ivec2 size);

 private:
  TextureCache& textures;
  GlProgram shapeProgram{"overlay"};
  GlProgram flatProgram{"overlay", "#define FLAT\n"};
  GlVertexArray vertexArray;
  GlBuffer vertexBuffer;
};

}  // namespace kb
