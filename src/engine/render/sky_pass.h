// Fills what no mesh has covered with sky, sun, clouds and stars. Private to the renderer.
#pragma once

#include <memory>

#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/render/view.h"

namespace kb {

class SkyPass {
 public:
  explicit SkyPass(TextureCache& textures) : textures(textures) {}

  /// Needs the view's uniform block to be bound.
  RenderStats Draw(const Sky& sky, const View& view);

 private:
  TextureCache& textures;
  GlProgram program{"sky"};
  std::shared_ptr<Texture> clouds;  ///< Made when the first sky is drawn.
};

}  // namespace kb
