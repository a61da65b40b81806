/*
 * Renders the depth of the shadow casters through the sun's projection into a square texture. The
 * constructor allocates that texture and leaves it bound on its own unit, where the surface pass
 * samples it; Draw clears and refills it for a view.
 */
#include "engine/render/shadow_pass.h"

namespace kb {

ShadowPass::ShadowPass(MeshCache& meshes, TextureCache& textures) : meshes(meshes), textures(textures) {
  glActiveTexture(GL_TEXTURE0 + kMapUnit);
  glBindTexture(GL_TEXTURE_2D, map);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Lookups return the result of a depth comparison. Without this, ES 3.0 counts a depth texture
  // with linear filtering as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // Later binds must not replace the map on its unit.
  glActiveTexture(GL_TEXTURE0);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
}

RenderStats ShadowPass::Draw(const std::vector<Drawable>& drawables, const View& view) {
  const Frustum volume(view.shadow.viewProjection);
  std::vector<DrawItem> casters;
  for (const Drawable& drawable : drawables) {
    // The volume is the sun's, not the camera's, since something out of view can still throw a
    // shadow into it.
    if (drawable.castsShadows && !drawable.material->decal && volume.Touches(drawable.bounds) &&
        drawable.IsShownTo(view.eye, view.layerMask)) {
      casters.push_back({&drawable});
    }
  }

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more on steep faces, so that lit faces do not
  // shadow themselves.
  glPolygonOffset(1.2f, 2);

  RenderStats stats;
  for (const DrawCall& call : GroupFreely(std::move(casters))) {
    const Material& material = *call.first->material;
    // Holes must let light through, so only cutouts need their texture here.
    const bool hasHoles = material.blend == Blend::kCutout;
    const GlProgram& program = hasHoles ? cutoutProgram : solidProgram;
    program.Use();
    program.Set("uSunViewProjection", view.shadow.viewProjection);
    if (hasHoles) {
      program.Set("uTiling", Vec4(material.tiling, material.offset));
      textures.Bind(material.texture);
    }
    stats += meshes.Draw(call);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  return stats;
}

}  // namespace kb
