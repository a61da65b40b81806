/*
 * Paints two layers over a canvas whose depth is already filled: projected pictures and ambient
 * occlusion. Each entry point compiles its program on first use, then holds an OverDepth guard
 * that gives the shader the depth as a texture and, when it ends, makes the canvas whole again.
 * Projectors are filtered before that, so with none in view neither the program nor the
 * framebuffer is touched.
 */
#include "engine/render/depth_pass.h"

#include "engine/scene/object.h"

namespace kb {
namespace {

constexpr int kDepthUnit = 1;
constexpr float kProjectorRange = 80;  // Metres from the eye.

/// While it lives, what is drawn blends over the canvas's colours and can read its depth.
class OverDepth {
 public:
  OverDepth(const Canvas& canvas, const GlProgram& program) : canvas(canvas) {
    // Depth that is being sampled must not also be attached to the framebuffer drawn into, hence
    // the binding with colours alone. The program must be in use before its uniforms are set.
    canvas.BindToReadDepth(kDepthUnit);
    program.Use();
    program.Set("uDepth", kDepthUnit);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source is added whole and the canvas is scaled by 1 - alpha: alpha 0 only adds light,
    // alpha 1 replaces what was there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  ~OverDepth() {
    // The depth texture is let go before the canvas takes it back as its depth buffer. Culling
    // stays off; MeshCache::Draw sets it for each call.
    glActiveTexture(GL_TEXTURE0 + kDepthUnit);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    canvas.Bind();
  }

 private:
  const Canvas& canvas;
};

/// The box round the cube from -1 to 1 under a projective transform; empty if part of it is behind the eye.
std::optional<Bounds> BoundsOfCube(const Mat4& transform) {
  Bounds bounds;
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the signs: i = 5 gives the corner (1, -1, 1).
    const Vec4 corner = transform * Vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    // Dividing by a w of zero or less would blow the corner up or flip it to the wrong side.
    if (corner.w <= 0) return std::nullopt;
    bounds.Include(Vec3(corner) / corner.w);
  }
  return bounds;
}

bool IsSeen(const Projector& projector, const View& view) {
  if (!projector.material || (view.layerMask >> projector.Owner().layer & 1) == 0) return false;
  // The inverse carries the cube of picture space back into the world, which gives the box of all
  // that the projector can reach.
  const auto bounds = BoundsOfCube(glm::inverse(projector.WorldToPicture()));
  return bounds && view.frustum.Touches(*bounds) && bounds->DistanceTo(view.eye) < kProjectorRange;
}

}  // namespace

RenderStats DepthPass::Project(const std::vector<Projector*>& projectors, const View& view,
                               const Canvas& canvas) {
  std::vector<const Projector*> seen(projectors.begin(), projectors.end());
  std::erase_if(seen, [&](const Projector* projector) { return !IsSeen(*projector, view); });
  if (seen.empty()) return {};

  const GlProgram& program = projecting ? *projecting : projecting.emplace("project");
  const OverDepth overDepth(canvas, program);
  // In doubles: far from the origin, floats would make the picture tremble.
  const glm::dmat4 screenToWorld = glm::inverse(glm::dmat4(view.projection) * glm::dmat4(view.worldToView));
  for (const Projector* projector : seen) {
    const glm::dmat4 screenToPicture = glm::dmat4(projector->WorldToPicture()) * screenToWorld;
    // Limits drawing to the part of the screen the projector covers. If a corner is behind the eye
    // there is no usable box, so the whole screen, -1 to 1, is taken.
    const Bounds area = BoundsOfCube(glm::inverse(screenToPicture)).value_or(Bounds{Vec3{-1}, Vec3{1}});
    const Material& material = *projector->material;
    program.Set("uArea", glm::clamp(Vec4(Vec2(area.min), Vec2(area.max)), -1.0f, 1.0f));
    program.Set("uScreenToPicture", Mat4(screenToPicture));
    // Zero marks an orthographic projector; otherwise a far clip of 50 gives 0.02.
    program.Set("uSpreads", projector->orthographicSize > 0 ? 0.0f : 1 / projector->farClip);
    program.Set("uColor", material.Tint());
    program.Set("uCovers", material.blend == Blend::kAdditive ? 0.0f : 1.0f);
    textures.Bind(material.texture);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
  const int count = static_cast<int>(seen.size());
  return {.drawCalls = count, .triangles = 2 * count};
}

RenderStats DepthPass::Occlude(const View& view, const Canvas& canvas) {
  const GlProgram& program = occluding ? *occluding : occluding.emplace("occlusion");
  const OverDepth overDepth(canvas, program);
  const Mat4& lens = view.projection;
  // Indices are column first, so lens[3][2] is the third row of the last column.
  program.Set("uLens", Vec4(lens[0][0], lens[1][1], lens[2][2], lens[3][2]));
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return {.drawCalls = 1, .triangles = 1};
}

}  // namespace kb
