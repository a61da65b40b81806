// A picture for materials and the interface. It needs no GL context: it is uploaded when it is first drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/math.h"
#include "engine/render/bitmap.h"

namespace kb {

struct Still;

/// How a texture is read between and beyond its pixels.
struct Sampling {
  bool repeat = true;   ///< Otherwise the edge pixels stretch outwards.
  bool mipmaps = true;  ///< Stops shimmer in the distance; wasted on pictures shown at their own size.
};

class Texture {
 public:
  explicit Texture(Bitmap pixels, Sampling sampling = {});

  /// A texture for a Camera to draw into, transparent until one does. Like any other, its top row is v = 0.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  /// A picture for the interface, with a transparent background. `pose` runs, and its still is drawn, once:
  /// when the picture is first on screen.
  static std::shared_ptr<Texture> OfStill(int width, int height, std::function<Still()> pose);
  /// For the renderer: the pose that is still to be drawn, if any. It is handed over only once.
  std::function<Still()> TakePose();

  /// For changing pixels in place: the texture is uploaded again before it is next drawn.
  Bitmap& EditPixels();

  /// A render target has none: what is drawn into it stays on the GPU.
  const Bitmap& Pixels() const { return pixels; }
  bool IsRenderTarget() const { return pixels.pixels.empty(); }
  glm::ivec2 Size() const { return IsRenderTarget() ? targetSize : glm::ivec2(pixels.width, pixels.height); }
  Sampling GetSampling() const { return sampling; }
  /// Changes with the pixels.
  std::uint64_t Revision() const { return revision; }

 private:
  Bitmap pixels;
  glm::ivec2 targetSize{0};
  Sampling sampling;
  std::uint64_t revision = 1;
  std::function<Still()> pose;
};

}  // namespace kb
