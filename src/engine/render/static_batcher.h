// Turns renderers into drawables, merging static scenery so that it takes few draw calls.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh_renderer.h"

namespace kb {

class StaticBatcher {
 public:
  /// Call it every frame. Only batches whose members have changed are merged again.
  std::vector<Drawable> Gather(const std::vector<MeshRenderer*>& renderers);

 private:
  /// What the members of a batch have in common. Batches are kept to a cell so that they can be culled.
  struct Key {
    int cellX, cellZ;
    std::uintptr_t material;
    int layer;
    bool castsShadows;
    float drawDistance;

    auto operator<=>(const Key&) const = default;
  };

  /// All that a member's share of the merged mesh depends on.
  struct Member {
    const Mesh* mesh;
    std::uint64_t revision;
    Mat4 matrix;
    Color tint;

    bool operator==(const Member&) const = default;
  };

  struct Batch {
    std::vector<Member> members;  ///< Of this frame.
    std::vector<Member> merged;   ///< Of the frame in which `mesh` was made.
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    size_t place = 0;  ///< Among this frame's drawables.
  };

  static Key KeyOf(const MeshRenderer& renderer);
  static void Merge(Batch& batch);

  std::map<Key, Batch> batches;
};

}  // namespace kb
