// Draws meshes with their materials, lit and fogged. Private to the renderer.
#pragma once

#include <map>
#include <vector>

#include "engine/render/gl_program.h"
#include "engine/render/mesh_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/render/view.h"

namespace kb {

/// The draw calls of one view. The sky goes between the two lists.
struct SurfaceCalls {
  std::vector<DrawCall> solid;
  std::vector<DrawCall> seeThrough;
};

/// Culls, picks the cheapest shader that will do for each drawable, and sorts.
SurfaceCalls PlanSurfaces(const std::vector<Drawable>& drawables, const View& view);

class SurfacePass {
 public:
  SurfacePass(MeshCache& meshes, TextureCache& textures) : meshes(meshes), textures(textures) {}

  /// Needs the view's uniform block to be bound. Leaves blending off and depth writes on.
  RenderStats Draw(const std::vector<DrawCall>& calls);

  /// A program takes over a megabyte. Those that are not drawn with between these two calls are dropped.
  void SetProgramsAside() { spares.merge(programs); }
  void DropSparePrograms() {
    if (!programs.empty()) spares.clear();  // A loading screen, which draws no surface, drops nothing.
  }

 private:
  const GlProgram& ProgramFor(unsigned features);
  void Apply(const Material& material, unsigned features);

  MeshCache& meshes;
  TextureCache& textures;
  std::map<unsigned, GlProgram> programs;  ///< By features; each is compiled when first needed.
  std::map<unsigned, GlProgram> spares;
};

}  // namespace kb
