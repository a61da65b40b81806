/*
 * Draws the sky with a single triangle, turning screen positions into world directions with a
 * matrix built from the view. The clouds come from a tiling noise map, made on the first draw and
 * kept for later ones.
 */
#include "engine/render/sky_pass.h"

#include <stb_perlin.h>

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace kb {
namespace {

constexpr int kCloudMapSize = 384;
constexpr int kCloudsAcross = 6;
constexpr int kCloudOctaves = 5;

/// Tiles over 0..1. The finer octaves are folded, which gives the outlines their puffs.
float CloudDensity(Vec2 place) {
  float density = 0.42f;
  float weight = 0.5f;
  for (int octave = 0; octave < kCloudOctaves; ++octave) {
    // Doubles with each octave: 6, 12, 24, 48, 96. Wrapping the noise at the same period makes the
    // map's opposite edges meet.
    const int period = kCloudsAcross << octave;
    const float noise =
        stb_perlin_noise3_wrap_nonpow2(place.x * period, place.y * period, 0.37f, period, period, 0, octave);
    density += weight * (octave < 2 ? noise : std::abs(noise) * 1.4f);
    weight *= 0.46f;
  }
  return density;
}

std::shared_ptr<Texture> MakeCloudMap() {
  Bitmap map(kCloudMapSize, kCloudMapSize);
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x)
      map.Set(x, y, {CloudDensity(Vec2(x, y) / Vec2(kCloudMapSize)), 0, 0, 1});
  }
  return std::make_shared<Texture>(std::move(map), Sampling{.repeat = true, .mipmaps = false});
}

}  // namespace

RenderStats SkyPass::Draw(const Sky& sky, const View& view) {
  if (!clouds) clouds = MakeCloudMap();
  // The transpose of a rotation is its inverse. Cutting down to 3x3 drops the eye's position, so
  // the sky stays put as the camera moves.
  const Mat4 viewToWorld = glm::transpose(glm::mat3(view.worldToView));
  const Vec3 spread{1 / view.projection[0].x, 1 / view.projection[1].y, 1};

  program.Use();
  program.Set("uScreenToDirection", glm::scale(viewToWorld, spread));
  program.Set("uCloudColor", view.daylight.cloud);
  // More cover lowers the threshold: 0 gives 0.85, 1 gives 0.2 and the default 0.45 about 0.56.
  program.Set("uCloudThreshold", glm::mix(0.85f, 0.2f, sky.cloudCover));
  textures.Bind(clouds);
  glDisable(GL_CULL_FACE);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return {.drawCalls = 1, .triangles = 1};
}

}  // namespace kb
