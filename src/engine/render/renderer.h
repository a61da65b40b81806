// Draws a world through its cameras, then the interface on top.
#pragma once

#include <memory>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

namespace kb {

class World;
struct Overlay;

/// What one frame cost, over all cameras and passes.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;

  void operator+=(const RenderStats& other) {
    drawCalls += other.drawCalls;
    triangles += other.triangles;
  }
};

/// Needs an OpenGL ES 3.0 context, current for as long as it lives. The window needs no depth buffer and no
/// multisampling. Throws std::runtime_error if a shader is missing or does not compile.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Fills the window, which is `size` pixels. The overlay is drawn even when there is no camera.
  void Draw(World& world, const Overlay& overlay, glm::ivec2 size);
  /// The picture last drawn. Call it before the window's buffers are swapped.
  Bitmap Capture() const;
  /// Waits until the picture is really drawn, so that it can be timed.
  void Finish() const;

  RenderStats stats;  ///< Of the last Draw.

 private:
  struct Passes;
  std::unique_ptr<Passes> passes;
  glm::ivec2 drawnSize{0};
};

}  // namespace kb
