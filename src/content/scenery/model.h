// Generated meshes paired with their materials: made once, and shown by any number of objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace kb {

class Object;
struct Still;

enum class Shadow { kCast, kNone };

class Model {
 public:
  void Add(std::string name, MeshData mesh, Material material, Shadow shadow = Shadow::kCast);
  /// For a mesh or a material that other models share.
  void Add(std::string name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
           Shadow shadow = Shadow::kCast);
  /// Gives `parent` a child for each part, under the part's name.
  void ShowOn(Object& parent) const;
  /// Adds its parts to a still.
  void PoseIn(Still& still, const Mat4& matrix = Mat4(1)) const;

 private:
  struct Part {
    std::string name;
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Shadow shadow;
  };

  std::vector<Part> parts;
};

Material Matt(Color color = kWhite);
Material Glossy(Color color, float gloss, float metallic = 0);
Material Textured(Bitmap picture);
/// Shows its own colours, whatever the light.
Material Unlit(Blend blend = Blend::kOpaque);

}  // namespace kb
