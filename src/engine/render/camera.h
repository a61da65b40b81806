// A view of the world, along its object's forward axis.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kb {

/// What a camera shows where there is nothing to see.
enum class Background {
  kSky,    ///< The scene's Sky, or the background colour if it has none.
  kColor,  ///< The background colour, which may be transparent in a render texture.
  kKeep,   ///< Whatever cameras earlier in the order drew.
};

class Camera : public Component {
 public:
  float fieldOfView = 60;      ///< Vertical, in degrees.
  float orthographicSize = 0;  ///< Half the view's height in metres; 0 is a perspective view.
  float nearClip = 0.3f;       ///< Metres.
  float farClip = 600;         ///< Metres.
  int order = 0;               ///< Higher is drawn later. Render textures are drawn before the screen.
  std::uint32_t layerMask = ~0u;
  Background background = Background::kSky;
  Color backgroundColor{0.078f, 0.102f, 0.149f, 1};
  bool shadows = true;
  bool mirrored = false;            ///< Swaps left and right in a perspective view.
  std::shared_ptr<Texture> target;  ///< From Texture::RenderTarget; empty draws to the screen.
  bool ambientOcclusion = false;    ///< Darkens creases and corners.

  // These three act on the whole screen, and are taken from the first camera that draws to it.
  float motionBlur = 0;  ///< 0..1: streaks towards the edges, for speed.
  float blur = 0;        ///< Radius, in pixels of a screen 720 high. About 12 suits a menu's backdrop.
  bool frozen = false;   ///< The picture stands still, and the scene is no longer drawn.

  /// Ignores the object's scale.
  Mat4 ViewMatrix() const;
  /// It reaches to the far clip, or to `leastDepth` metres if that is further.
  Mat4 ProjectionMatrix(float aspect, float leastDepth = 0) const;
  /// Where a point shows, from (0, 0) at the bottom left to (1, 1); empty if it is behind the camera.
  std::optional<Vec2> WorldToViewport(Vec3 point, float aspect) const;
};

}  // namespace kb
