// Turns an overlay into triangles, grouped into as few draw calls as its order allows.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/overlay.h"

namespace kb {

/// What overlay.vert reads. Lengths are in pixels.
struct OverlayVertex {
  Vec2 position;
  Vec4 color;
  Vec4 localAndUv;  ///< The place in the unturned quad, from its centre; then the texture coordinates.
  Vec4 box;         ///< Half width, half height, corner radius, border width.
  Vec4 slice;       ///< The place as seen along the fill's middle; sine and cosine of half its sweep.
  Vec2 finish;      ///< 1 / the width of the edge's fade; 1 if textured, else 0.
};

struct OverlayBatch {
  bool flat = false;  ///< Nothing but colour, which a far cheaper shader can fill.
  std::shared_ptr<Texture> texture;
  int firstVertex = 0;
  int vertexCount = 0;
};

struct OverlayBatches {
  std::vector<OverlayVertex> vertices;  ///< Three a triangle, already clipped.
  std::vector<OverlayBatch> batches;
};

OverlayBatches BatchOverlay(const Overlay& overlay);

}  // namespace kb
