// One camera's look at one frame: where it is, what it can see and what light there is.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/sky.h"

namespace kb {

inline constexpr int kMaxLamps = 6;
inline constexpr int kShadowMapSize = 1536;  ///< Texels along each side.

/// The box of the world that the sun's shadow map covers.
struct ShadowVolume {
  Mat4 viewProjection{1};
  float texel = 0;     ///< Metres.
  float distance = 0;  ///< Metres from the eye at which shadows have faded out; 0 when there are none.
};

/// A box round the ground ahead. It keeps its size and moves by whole texels, so that the edges of shadows
/// do not crawl as the camera moves and turns.
ShadowVolume FitShadowVolume(Vec3 eye, Vec3 forward, Vec3 toSun, float distance);

struct Still;

struct View {
  /// `sky` is null in a scene that has none.
  View(const Camera& camera, float aspect, const Sky* sky, const std::vector<Light*>& lights);
  /// With no shadows or lamps. Unless it has a sky, it is lit from over the viewer's shoulder.
  View(const Still& still, float aspect);

  Vec3 eye;
  Mat4 worldToView;
  Mat4 projection;
  Frustum frustum;
  std::uint32_t layerMask;
  /// Metres, for drawables with none of their own, when the frustum reaches past the far clip.
  float usualDrawDistance = std::numeric_limits<float>::infinity();
  Daylight daylight;
  float fogStart = 0;  ///< Metres.
  float fogPerMetre = 0;
  ShadowVolume shadow;
  std::vector<const Light*> lamps;  ///< The nearest kMaxLamps, those that reach furthest first.
};

/// A View as the shaders read it: the block of view.glsl, which says what each member holds.
struct ViewUniforms {
  explicit ViewUniforms(const View& view);

  Mat4 viewProjection, worldToShadow;
  Vec4 eye, toSun, sun, skyAmbient, groundAmbient, zenith, horizon, fog, shadow;
  std::array<Vec4, kMaxLamps> lampPlace{}, lampColor{}, lampCone{};
};

}  // namespace kb
