/*
 * Decides which drawables a view shows and draws them with shaders built for just the features
 * they need. PlanSurfaces culls, gives each drawable a set of feature bits and a sorting distance,
 * and groups the results into calls. SurfacePass::Draw then goes through a list of calls, where
 * Apply finds or compiles the program for the bits and sets uniforms, textures and blending before
 * the mesh is drawn.
 */
#include "engine/render/surface_pass.h"

#include <fmt/format.h>

#include <utility>

#include "engine/render/shadow_pass.h"
#include "engine/scene/object.h"

namespace kb {
namespace {

// The bits together are the key of a program, so a new feature can multiply the number of programs
// compiled.
enum Feature : unsigned {
  kTexture = 1 << 0,
  kEmissionTexture = 1 << 1,
  kCutout = 1 << 2,
  kUnlit = 1 << 3,
  kGlossy = 1 << 4,
  kShadows = 1 << 5,
  kFirstLamp = 1 << 6,
  kAllLamps = 1 << 7,
  kOverlay = 1 << 8,
};

// Each text follows "#define", so it may carry a value. Both lamp features define LAMPS, so a
// drawable may have only one of them; LampsOn sees to that.
constexpr std::pair<Feature, const char*> kFeatureNames[] = {
    {kTexture, "TEXTURE"},   {kEmissionTexture, "EMISSION_TEXTURE"},
    {kCutout, "CUTOUT"},     {kUnlit, "UNLIT"},
    {kGlossy, "GLOSSY"},     {kShadows, "SHADOWS"},
    {kFirstLamp, "LAMPS 1"}, {kAllLamps, "LAMPS kMaxLamps"},
    {kOverlay, "OVERLAY"}};

// Unit 2 lies between these and belongs to the shadow map.
constexpr int kEmissionUnit = 1;
constexpr int kOverlayUnit = 3;

std::string DefinesFor(unsigned features) {
  std::string defines;
  for (const auto& [feature, name] : kFeatureNames) {
    if (features & feature) defines += fmt::format("#define {}\n", name);
  }
  return defines;
}

/// Out of doors there is mostly one lamp, the player's beam, and it would be a waste to work out six.
unsigned LampsOn(const Bounds& bounds, const View& view) {
  // Runs from the last lamp to the first. Any lamp after the first that reaches the bounds calls
  // for all of them, even if the first does not reach; the single-lamp shader is left for when
  // lamp 0 alone does. With no lamps the loop ends at once.
  for (size_t i = view.lamps.size(); i-- > 0;) {
    const Light& lamp = *view.lamps[i];
    if (bounds.DistanceTo(lamp.Owner().Position()) < lamp.range) return i == 0 ? kFirstLamp : kAllLamps;
  }
  return 0;
}

unsigned FeaturesOf(const Drawable& drawable, const View& view) {
  const Material& material = *drawable.material;
  unsigned features = 0;
  if (material.texture) features |= kTexture;
  if (material.emissionTexture && material.Emitted() != Vec3{0}) features |= kEmissionTexture;
  if (material.overlay) features |= kOverlay;
  if (material.blend == Blend::kCutout) features |= kCutout;
  // Leaves before gloss, shadows and lamps are looked at, so unlit materials need fewer programs.
  if (material.unlit) return features | kUnlit;

  if (material.gloss > 0 || material.metallic > 0) features |= kGlossy;
  // A shadow distance of 0 turns this off everywhere, as no distance is less than 0.
  if (drawable.bounds.DistanceTo(view.eye) < view.shadow.distance) features |= kShadows;
  return features | LampsOn(drawable.bounds, view);
}

}  // namespace

SurfaceCalls PlanSurfaces(const std::vector<Drawable>& drawables, const View& view) {
  std::vector<DrawItem> solid, seeThrough;
  for (const Drawable& drawable : drawables) {
    if (!view.frustum.Touches(drawable.bounds) || !drawable.IsShownTo(view.eye, view.layerMask)) continue;
    // An infinite draw distance means the drawable sets no limit of its own, so the view's usual
    // one applies.
    if (std::isinf(drawable.drawDistance) && drawable.bounds.DistanceTo(view.eye) > view.usualDrawDistance)
      continue;
    const unsigned features = FeaturesOf(drawable, view);
    const float distance = glm::distance(drawable.bounds.Centre(), view.eye);
    if (drawable.material->IsSeeThrough()) {
      // Negated so that far comes before near: 30 metres away sorts as -30, ahead of -10.
      seeThrough.push_back({&drawable, features, -distance});
    } else {
      // Near and small before far and large, so that hidden pixels of the ground are never shaded.
      solid.push_back({&drawable, features, distance + glm::length(drawable.bounds.Size()) / 2});
    }
  }
  // The depth test settles what hides what among solid surfaces, so they may be regrouped.
  // Blending depends on the order, so see-through ones must keep theirs.
  SurfaceCalls calls{GroupFreely(std::move(solid)), GroupInOrder(std::move(seeThrough))};
  if (view.projection[0].x < 0) {  // In a mirror every face winds the other way.
    // Toggled rather than set, because a call that was already mirrored comes out right again in a
    // mirror.
    for (DrawCall& call : calls.solid) call.mirrored = !call.mirrored;
    for (DrawCall& call : calls.seeThrough) call.mirrored = !call.mirrored;
  }
  return calls;
}

RenderStats SurfacePass::Draw(const std::vector<DrawCall>& calls) {
  RenderStats stats;
  // Pulls decals towards the eye so that they win over the surface they lie on. Apply switches the
  // offset on for decals alone; the values are set here because the shadow pass uses others.
  glPolygonOffset(-1, -4);
  for (const DrawCall& call : calls) {
    Apply(*call.first->material, call.features);
    stats += meshes.Draw(call);
  }
  // Undoes what the last Apply may have left on. With depth writes off, a later glClear would not
  // clear the depth either.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  return stats;
}

const GlProgram& SurfacePass::ProgramFor(unsigned features) {
  // Moves a program set aside back into use without compiling it again. If there is none, the
  // handle is empty and the next line compiles one.
  if (auto spare = spares.extract(features)) programs.insert(std::move(spare));
  if (!programs.contains(features)) programs.try_emplace(features, "surface", DefinesFor(features));
  return programs.at(features);
}

// Sets all of this state for every call, since the call before may have had a decal or a
// see-through material.
void SurfacePass::Apply(const Material& material, unsigned features) {
  const GlProgram& program = ProgramFor(features);
  const bool additive = material.blend == Blend::kAdditive;
  program.Use();
  program.Set("uColor", material.Tint());
  program.Set("uTiling", Vec4(material.tiling, material.offset));
  program.Set("uEmission", material.Emitted());
  program.Set("uGloss", glm::clamp(material.gloss, 0.0f, 1.0f));
  program.Set("uMetallic", glm::clamp(material.metallic, 0.0f, 1.0f));
  program.Set("uFogShare", material.fog ? 1.0f : 0.0f);
  program.Set("uAdditive", additive ? 1.0f : 0.0f);
  program.Set("uOpaque", material.IsSeeThrough() ? 0.0f : 1.0f);
  program.Set("uShadowMap", ShadowPass::kMapUnit);
  program.Set("uEmissionTexture", kEmissionUnit);
  if (features & kOverlay) {
    program.Set("uOverlay", kOverlayUnit);
    program.Set("uOverlayColor", material.overlayColor.ToVec4());
    textures.Bind(material.overlay, kOverlayUnit);
  }
  if (features & kEmissionTexture) textures.Bind(material.emissionTexture, kEmissionUnit);
  if (features & kTexture) textures.Bind(material.texture);

  SetEnabled(GL_POLYGON_OFFSET_FILL, material.decal);
  SetEnabled(GL_BLEND, material.IsSeeThrough());
  // See-through surfaces are still hidden by solid ones, but must not hide what is drawn after
  // them.
  glDepthMask(!material.IsSeeThrough());
  // Alpha has factors of its own so that it builds up as coverage, even for additive materials:
  // 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace kb
