// What a frame has to draw, and how it is grouped into draw calls. No GL is involved.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kb {

/// One mesh in one place: a renderer, or many static ones merged.
struct Drawable {
  std::shared_ptr<const Mesh> mesh;
  const Material* material = nullptr;  ///< Valid for the frame.
  Mat4 matrix{1};
  Color tint;
  Bounds bounds;  ///< In the world.
  float drawDistance = 0;
  int layer = 0;
  bool castsShadows = false;

  bool IsShownTo(Vec3 eye, std::uint32_t layerMask) const {
    return (layerMask >> layer & 1) != 0 && bounds.DistanceTo(eye) <= drawDistance;
  }
};

/// A drawable that a pass has chosen.
struct DrawItem {
  const Drawable* drawable = nullptr;
  unsigned features = 0;  ///< The pass's choice of shader.
  float depth = 0;        ///< Lower is drawn first.
};

/// Instances that are drawn together.
struct DrawCall {
  const Drawable* first = nullptr;  ///< Has the mesh and the material of them all.
  unsigned features = 0;
  bool mirrored = false;
  std::vector<const Drawable*> instances;
};

/// As few calls as can be, each in the place of its lowest depth.
std::vector<DrawCall> GroupFreely(std::vector<DrawItem> items);
/// Strictly in order of depth, as blending needs: only neighbours share a call.
std::vector<DrawCall> GroupInOrder(std::vector<DrawItem> items);

}  // namespace kb
