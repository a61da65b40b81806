// The way from a canvas to the window or a texture: smoothed edges, motion blur and blur. Private to the
// renderer.
#pragma once

#include <optional>

#include "engine/render/canvas.h"
#include "engine/render/gl_program.h"

namespace kb {

class ScreenPass {
 public:
  /// Each draws `source` over the whole of the bound framebuffer.
  /// GL keeps the bottom row first and a Texture the top row, so for one of those it is turned over.
  RenderStats Smooth(const Canvas& source, bool turnOver = false);
  /// Streaks the edges of the picture away from its middle; `amount` is 0..1.
  RenderStats Streak(const Canvas& source, float amount);
  /// `radius` is in the source's pixels.
  RenderStats Blur(const Canvas& source, float radius);
  RenderStats Stretch(const Canvas& source);

 private:
  /// Compiles the effect when it is first needed, and puts it in use.
  const GlProgram& Begin(const char* effect, const Canvas& source, bool turnOver = false);

  std::map<std::string, GlProgram> programs;
};

}  // namespace kb
