// Draws the depth of the world as the sun sees it. Private to the renderer.
#pragma once

#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/render/view.h"

namespace kb {

class ShadowPass {
 public:
  /// The texture unit on which the map stays bound; no other pass uses it.
  static constexpr int kMapUnit = 2;

  ShadowPass(MeshCache& meshes, TextureCache& textures);

  /// Leaves its own framebuffer bound.
  RenderStats Draw(const std::vector<Drawable>& drawables, const View& view);

 private:
  MeshCache& meshes;
  TextureCache& textures;
  GlProgram solidProgram{"shadow"};
  GlProgram cutoutProgram{"shadow", "#define CUTOUT\n"};
  GlTexture map;
  GlFramebuffer framebuffer;
};

}  // namespace kb
