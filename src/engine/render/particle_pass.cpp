/*
 * Turns live particles and lens flares into squares in the camera's space and draws them in runs
 * that share a texture. Systems are appended from the farthest to the nearest, because blending
 * depends on order, and the flares follow them. The vertices collect in one list on the CPU, which
 * is uploaded once a frame for each camera view drawn. Since they are already in the camera's
 * space, the program is given only the projection.
 */
#include "engine/render/particle_pass.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/bounds.h"
#include "engine/render/lens_flare.h"
#include "engine/render/particle_system.h"
#include "engine/render/vertex_layout.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

constexpr Vec3 kNightLight{0.25f, 0.29f, 0.4f};
constexpr float kFlareByDay = 0.45f;
// One step of an eight-bit channel; a square whose strength or alpha is below it is left out.
constexpr float kFaintest = 1 / 255.0f;

struct ParticleVertex {
  Vec3 position;  // In the camera's space.
  Vec2 uv;
  Vec4 color;  // Premultiplied.
};

// A stretch of vertices drawn with one texture. Runs lie end to end in the vertex list, so the end
// of the last one is where the next begins.
struct Run {
  std::shared_ptr<Texture> texture;
  int firstVertex = 0;
  int vertexCount = 0;
};

/// The higher the `sharpness`, the more of the light gathers in the middle.
std::shared_ptr<Texture> MakeDot(float sharpness) {
  constexpr int kSize = 64;
  Bitmap dot(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Maps pixel 0 to -1 and pixel 63 to 1, so the outermost pixels lie at least 1 from the
      // centre and get no alpha. The square's edge therefore never shows.
      const float fromCentre = glm::length(Vec2(x, y) / (kSize - 1.0f) * 2.0f - 1.0f);
      dot.Set(x, y,
              kWhite.WithAlpha((1 - glm::smoothstep(0.0f, 1.0f, fromCentre)) /
                               (1 + sharpness * fromCentre * fromCentre)));
    }
  }
  return std::make_shared<Texture>(std::move(dot), Sampling{.repeat = false, .mipmaps = false});
}

// Orders whole systems by the depth of their objects, not single particles. Depth grows away from
// the camera, so the greater comes first, and the stable sort keeps systems at equal depth in the
// order the world lists them.
std::vector<const ParticleSystem*> FarToNear(World& world, const ParticleView& view) {
  std::vector<const ParticleSystem*> systems;
  for (const ParticleSystem* system : world.Active<ParticleSystem>()) {
    if (!system->Particles().empty() && (view.layerMask >> system->Owner().layer & 1))
      systems.push_back(system);
  }
  std::ranges::stable_sort(systems, std::greater{}, [&](const ParticleSystem* system) {
    return (view.view * Vec4(system->Owner().Position(), 1)).z;
  });
  return systems;
}

// Premultiplies the colour to suit the blend in Draw, which adds the source and keeps 1 - alpha of
// what lies below. Half-opaque white becomes (0.5, 0.5, 0.5, 0.5) by day and hides half the
// background; if additive its alpha is 0, so the background stays whole and 0.5 is added.
Vec4 Shade(Color color, bool additive, float night) {
  const Vec3 rgb = Vec3(color.ToVec4()) * color.a;
  return additive ? Vec4(rgb, 0) : Vec4(rgb * Lerp(Vec3{1}, kNightLight, night), color.a);
}

// Adds two triangles. `right` and `up` run from the centre to the sides, so they are half the
// square's extent. The vertical texture coordinate is flipped: the upper left corner (-1, 1) gets
// (0, 0).
void AppendSquare(Vec3 centre, Vec2 right, Vec2 up, Vec4 shade, std::vector<ParticleVertex>& vertices) {
  constexpr Vec2 kCorners[] = {{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}};
  for (const Vec2& corner : kCorners) {
    const Vec2 offset = right * corner.x + up * corner.y;
    vertices.push_back({centre + Vec3(offset, 0), Vec2(corner.x, -corner.y) / 2.0f + 0.5f, shade});
  }
}

void AppendFlare(const LensFlare& flare, const ParticleView& view, std::vector<ParticleVertex>& vertices) {
  const Vec3 place = view.view * Vec4(flare.Owner().Position(), 1);
  const float radius = flare.size / 2;
  // The square is moved towards the eye by half the flare's size, so a lamp at least one full size
  // deep still leaves it in front of the camera.
  if (place.z < flare.size || (view.layerMask >> flare.Owner().layer & 1) == 0) return;
  const Vec3 toEye = -glm::normalize(place);
  // The cosine between the lamp's forward axis and the way to the eye. A directional flare is gone
  // when seen from the side, at 0, and full from 0.7, which is about 45 degrees.
  const float facing = glm::dot(Vec3(view.view * Vec4(flare.Owner().Forward(), 0)), toEye);
  const float strength = flare.brightness * (flare.directional ? glm::smoothstep(0.0f, 0.7f, facing) : 1) *
                         Lerp(kFlareByDay, 1.0f, view.night);
  if (strength < kFaintest) return;
  // It floats before its lamp, so that the surface round the lamp does not cut into it.
  AppendSquare(place + toEye * radius, {radius, 0}, {0, radius},
               Shade(flare.color.WithAlpha(flare.color.a * strength), true, 0), vertices);
}

void AppendSquares(const ParticleSystem& system, const ParticleView& view,
                   std::vector<ParticleVertex>& vertices) {
  const ParticleSettings& settings = system.settings;
  const Mat4 toCamera = settings.worldSpace ? view.view : view.view * system.Owner().Matrix();
  // Measures the x axis alone, so an object scaled unevenly sizes its particles by its x scale.
  const float scale = glm::length(Vec3(toCamera[0]));
  const Frustum frustum(view.projection);

  for (const Particle& particle : system.Particles()) {
    const Vec3 centre = toCamera * Vec4(particle.position, 1);
    const float radius = SizeOf(particle, settings) * scale / 2;
    // The zero keeps the camera's position out of a velocity. Depth is dropped, so a particle
    // flying straight at the camera is not stretched.
    const Vec2 streak = Vec2(toCamera * Vec4(particle.velocity, 0)) * settings.streak;
    const float stretch = glm::length(streak);
    // Half the square's diagonal plus the whole stretch, which covers the square at any angle,
    // even after it is lengthened and shifted back below.
    const float reach = radius * std::sqrt(2.0f) + stretch;
    if (radius <= 0 || !frustum.Touches({centre - reach, centre + reach})) continue;

    // One that the camera is about to enter fades, or it would blank the screen and then pop.
    Color color = ColorOf(particle, settings);
    // At a radius of 0.5 the factor is 0 at a depth of 0.5, one half at 1 and 1 at 1.5. The radius
    // is above zero here, so the range is never empty.
    color.a *= InverseLerp(radius, 3 * radius, centre.z);
    if (color.a < kFaintest) continue;

    const float angle = glm::radians(particle.angle);
    // A stretched particle lies along its motion, and its own angle counts only when there is no
    // stretch.
    const Vec2 along = stretch > 0 ? streak / stretch : Vec2(std::cos(angle), std::sin(angle));
    const Vec2 right = along * (radius + stretch / 2);
    const Vec2 up = Vec2(-along.y, along.x) * radius;
    // Moving the centre back by half the streak leaves the front edge one radius ahead of the
    // particle, with all the added length trailing behind.
    AppendSquare(centre - Vec3(streak / 2.0f, 0), right, up, Shade(color, settings.additive, view.night),
                 vertices);
  }
}

}  // namespace

ParticlePass::ParticlePass(TextureCache& textures)
    : textures(textures), softDot(MakeDot(0)), glow(MakeDot(14)) {
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  DescribeFloats<ParticleVertex>(0, 3, offsetof(ParticleVertex, position));
  DescribeFloats<ParticleVertex>(1, 2, offsetof(ParticleVertex, uv));
  DescribeFloats<ParticleVertex>(2, 4, offsetof(ParticleVertex, color));
  glBindVertexArray(0);
}

RenderStats ParticlePass::Draw(World& world, const ParticleView& view) {
  std::vector<ParticleVertex> vertices;
  std::vector<Run> runs;
  // Makes a run of the vertices added since the last one, or lengthens that run if the texture is
  // the same: 6 and then 12 vertices with one texture make a single run of 18. It must be called
  // before vertices for another texture are added.
  const auto closeRun = [&](const std::shared_ptr<Texture>& texture) {
    const int first = runs.empty() ? 0 : runs.back().firstVertex + runs.back().vertexCount;
    const int count = static_cast<int>(vertices.size()) - first;
    if (count == 0) return;
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, first});
    runs.back().vertexCount += count;
  };
  for (const ParticleSystem* system : FarToNear(world, view)) {
    AppendSquares(*system, view, vertices);
    closeRun(system->settings.texture ? system->settings.texture : softDot);
  }
  for (const LensFlare* flare : world.Active<LensFlare>()) AppendFlare(*flare, view, vertices);
  closeRun(glow);

  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // Squares are hidden by nearer surfaces but write no depth, or the clear corners of one would
  // cut holes in those drawn after it.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program.Use();
  program.Set("projection", view.projection);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(ParticleVertex), vertices.data(), GL_STREAM_DRAW);
  for (const Run& run : runs) {
    textures.Bind(run.texture);
    glDrawArrays(GL_TRIANGLES, run.firstVertex, run.vertexCount);
  }

  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return {.drawCalls = static_cast<int>(runs.size()), .triangles = static_cast<int>(vertices.size() / 3)};
}

}  // namespace kb
