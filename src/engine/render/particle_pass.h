// Draws particles and flares as squares that face the camera. Private to the renderer.
#pragma once

#include <cstdint>

#include "engine/render/gl_object.h"
#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace kb {

struct ParticleView {
  Mat4 view{1};
  Mat4 projection{1};
  std::uint32_t layerMask = ~0u;
  float night = 0;  ///< 0 by day, 1 in the dark, when smoke and dust are dimmed.
};

class ParticlePass {
 public:
  explicit ParticlePass(TextureCache& textures);

  /// Blends sRGB colours over the bound framebuffer, tested against its depth, and returns what that cost.
  /// Leaves blending and culling off, and the depth test and depth writes on.
  RenderStats Draw(World& world, const ParticleView& view);

 private:
  TextureCache& textures;
  std::shared_ptr<Texture> softDot, glow;
  GlProgram program{"particle"};
  GlVertexArray vertexArray;
  GlBuffer vertexBuffer;
};

}  // namespace kb
