// The off-screen picture that cameras draw into. Private to the renderer.
#pragma once

#include "engine/render/gl_object.h"
#include "engine/render/gl_program.h"
#include "engine/render/renderer.h"

namespace kb {

class Canvas {
 public:
  explicit Canvas(glm::ivec2 size);

  glm::ivec2 Size() const { return size; }
  /// Makes it the framebuffer that is drawn into.
  void Bind() const;
  /// Makes its colours alone the framebuffer, and its depth the texture of a unit.
  void BindToReadDepth(int unit) const;
  /// Makes its colours the texture of the first unit.
  void BindPicture() const;

 private:
  glm::ivec2 size;
  GlTexture color, depth;
  GlFramebuffer framebuffer, colorOnly;
};

}  // namespace kb
