/*
 * Keeps meshes paired with materials, and shows the pairs as children of an object or as pieces of
 * a still. Both ways pass on the stored shared pointers, so one mesh serves many cars. The free
 * functions make common kinds of material, leaving the fields they don't set at their defaults.
 */
#include "content/scenery/model.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/still.h"
#include "engine/scene/object.h"

namespace kb {

void Model::Add(std::string name, MeshData mesh, Material material, Shadow shadow) {
  Add(std::move(name), std::make_shared<Mesh>(std::move(mesh)),
      std::make_shared<Material>(std::move(material)), shadow);
}

void Model::Add(std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                Shadow shadow) {
  // A part without triangles is dropped, so a car with no spoiler gets no such child, and the
  // parts after it move up one place.
  if (mesh->Data().indices.empty()) return;
  parts.push_back({std::move(name), std::move(mesh), std::move(material), shadow});
}

void Model::PoseIn(Still& still, const Mat4& matrix) const {
  for (const Part& part : parts) still.pieces.push_back({part.mesh, part.material, matrix});
}

void Model::ShowOn(Object& parent) const {
  for (const Part& part : parts) {
    parent.AddChild(part.name).Add<MeshRenderer>(part.mesh, part.material).castsShadows =
        part.shadow == Shadow::kCast;
  }
}

Material Matt(Color color) { return Glossy(color, 0); }

Material Glossy(Color color, float gloss, float metallic) {
  Material material;
  material.color = color;
  material.gloss = gloss;
  material.metallic = metallic;
  return material;
}

Material Unlit(Blend blend) {
  Material material;
  material.unlit = true;
  material.blend = blend;
  return material;
}

Material Textured(Bitmap picture) {
  Material material;
  material.texture = std::make_shared<Texture>(std::move(picture));
  return material;
}

}  // namespace kb
