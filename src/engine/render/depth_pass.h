// What is painted over the solid surfaces once their depth is known: projected pictures and ambient
// occlusion. Private to the renderer.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/projector.h"
#include "engine/render/texture_cache.h"
#include "engine/render/view.h"

namespace kb {

class DepthPass {
 public:
  explicit DepthPass(TextureCache& textures) : textures(textures) {}

  /// Each leaves the canvas bound, with the depth test on and blending off.
  RenderStats Project(const std::vector<Projector*>& projectors, const View& view, const Canvas& canvas);
  RenderStats Occlude(const View& view, const Canvas& canvas);

 private:
  TextureCache& textures;
  std::optional<GlProgram> projecting, occluding;  ///< Compiled when first needed.
};

}  // namespace kb
