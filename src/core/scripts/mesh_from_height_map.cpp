/*
 * Builds a grid mesh from the red channel of a picture, once at the first frame and again when
 * `RebuildTerrain` is set.
 */
#include "core/scripts/mesh_from_height_map.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace kb {

void MeshFromHeightMap::OnFrame() {
  // The flag is cleared as it is read, so one request causes one build.
  if (std::exchange(RebuildTerrain, false)) BuildTerrain();
}

void MeshFromHeightMap::BuildTerrain() {
  if (!HeightMap) return;
  const Bitmap& map = HeightMap->Pixels();
  const Vec3 origin{Owner().Position().x - map.width / 2.f, 0, Owner().Position().z - map.height / 2.f};
  MeshData terrain;
  for (int row = 0; row < map.height; ++row) {
    for (int column = 0; column < map.width; ++column) {
      terrain.vertices.push_back({.position = origin + Vec3(row, MaxHeight * map.Get(column, row).r, column),
                                  .uv = Vec2(column, row) / static_cast<float>(map.width)});
      // Pixels in the last row or column have no further neighbour to form a square with.
      if (row + 1 == map.height || column + 1 == map.width) continue;
      // In a map 4 wide, row 1 and column 2 give `here` 6 and `next` 10: triangles 10, 6, 11 and
      // 6, 7, 11.
      const std::uint32_t here = column + row * map.width, next = here + map.width;
      terrain.indices.insert(terrain.indices.end(), {next, here, next + 1, here, here + 1, next + 1});
    }
  }
  terrain.RecalculateNormals();
  if (MeshRenderer* renderer = Wired(Ref(Owner().Get<MeshRenderer>())))
    renderer->mesh = std::make_shared<Mesh>(std::move(terrain));
}

}  // namespace kb
