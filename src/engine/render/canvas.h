// The off-screen picture that cameras draw into, and its way out with smoothed edges. Private to the
// renderer.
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
  /// Draws it over the whole of a framebuffer of the same size, with the program "smooth". GL keeps the
  /// bottom row first and a Texture the top row, so for one of those it is turned over.
  RenderStats CopyTo(GLuint destination, const GlProgram& smoothing, bool turnOver) const;

 private:
  glm::ivec2 size;
  GlTexture color;
  GlRenderbuffer depth;
  GlFramebuffer framebuffer;
};

}  // namespace kb
