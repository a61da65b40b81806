/*
 * Makes one frame's list of drawables, replacing static meshes that share a cell, a material and a
 * few settings with one merged mesh. Gather sorts renderers into batches by key, then compares
 * each batch with the members its mesh was last made from, and calls Merge where they differ. The
 * batches live on between frames, which is what saves the work.
 */
#include "engine/render/static_batcher.h"

#include "engine/scene/object.h"

namespace kb {
namespace {

constexpr float kCellSize = 64;  // Metres.
// A larger mesh is worth a call of its own, and copies of it would cost too much memory.
constexpr size_t kMostVerticesMerged = 1000;

// See-through meshes stay apart because they have to be sorted by distance one by one.
bool CanBeMerged(const MeshRenderer& renderer) {
  return renderer.isStatic && !renderer.material->IsSeeThrough() &&
         renderer.mesh->Data().vertices.size() <= kMostVerticesMerged;
}

Drawable DrawableOf(const MeshRenderer& renderer) {
  const Object& object = renderer.Owner();
  return {.mesh = renderer.mesh,
          .material = renderer.material.get(),
          .matrix = object.Matrix(),
          .tint = renderer.tint,
          .bounds = renderer.mesh->LocalBounds().Transformed(object.Matrix()),
          .drawDistance = renderer.drawDistance,
          .layer = object.layer,
          .castsShadows = renderer.castsShadows && !renderer.material->IsSeeThrough()};
}

}  // namespace

std::vector<Drawable> StaticBatcher::Gather(const std::vector<MeshRenderer*>& renderers) {
  std::vector<Drawable> drawables;
  // Clears the members but keeps the merged meshes, to be compared with below.
  for (auto& [key, batch] : batches) batch.members.clear();

  for (const MeshRenderer* renderer : renderers) {
    if (!renderer->mesh || !renderer->material || renderer->mesh->Data().indices.empty()) continue;
    if (!CanBeMerged(*renderer)) {
      drawables.push_back(DrawableOf(*renderer));
      continue;
    }
    Batch& batch = batches[KeyOf(*renderer)];
    if (batch.members.empty()) {
      // The first member goes in as an ordinary drawable and marks the place. If no other joins
      // it, that drawable stands; otherwise it is overwritten below.
      batch.place = drawables.size();
      drawables.push_back(DrawableOf(*renderer));
    }
    const Mesh& mesh = *renderer->mesh;
    batch.members.push_back({&mesh, mesh.Revision(), renderer->Owner().Matrix(), renderer->tint});
  }

  std::erase_if(batches, [](const auto& entry) { return entry.second.members.empty(); });
  for (auto& [key, batch] : batches) {
    if (batch.members.size() == 1) continue;  // Left as it is, it can still be instanced.
    // The comparison covers order too, so the same renderers listed differently are merged again.
    // An edited mesh shows up through its revision.
    if (batch.members != batch.merged) Merge(batch);
    Drawable& drawable = drawables[batch.place];
    drawable.mesh = batch.mesh;
    // Merge has already applied each member's matrix and tint to the vertices; using them here
    // again would move and colour the mesh twice.
    drawable.matrix = Mat4{1};
    drawable.tint = kWhite;
    drawable.bounds = batch.mesh->LocalBounds();
  }
  return drawables;
}

StaticBatcher::Key StaticBatcher::KeyOf(const MeshRenderer& renderer) {
  const Vec3 centre = renderer.Owner().TransformPoint(renderer.mesh->LocalBounds().Centre());
  // Rounds down rather than towards zero, so x = -10 falls in cell -1 and x = 10 in cell 0. Height
  // is left out of the key.
  const glm::ivec3 cell = glm::floor(centre / kCellSize);
  return {.cellX = cell.x,
          .cellZ = cell.z,
          .material = reinterpret_cast<std::uintptr_t>(renderer.material.get()),
          .layer = renderer.Owner().layer,
          .castsShadows = renderer.castsShadows,
          .drawDistance = renderer.drawDistance};
}

void StaticBatcher::Merge(Batch& batch) {
  MeshData data;
  for (const Member& member : batch.members) data.Append(member.mesh->Data(), member.matrix, member.tint);
  batch.mesh->SetData(std::move(data));
  batch.merged = batch.members;
}

}  // namespace kb
